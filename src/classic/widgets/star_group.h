#pragma once

#include <vector>

#include "classic/front_end_configs.h"
#include "engine/scene/node.h"
#include "engine/time/frame_time.h"

namespace pelmora {
class Image;
class Label;
}  // namespace pelmora

namespace pelmora::classic {

class KQUIButton;

// The star meter of a level: full at first, it drains while no match is made and each match tops it up. A star that
// goes dark stays dark.
class StarGroup : public Component {
 public:
  struct Links {
    std::vector<Ref<Image>> listStars;
    Link<Image> imgProgress;
  };

  static constexpr float SCORE_MAX = 100;
  static constexpr float kBarWidth = 573;

  explicit StarGroup(Links ui) : ui(std::move(ui)) {}

  void InitStarGroup(const ConfigLevelGame& config);
  // A revive changes none of the stars shown, so the group has nothing to set again.
  void Revive_InitStarGroup() {}
  void AddScore();
  int GetCurrStar() const { return currStar; }
  float Score() const { return score; }

  // One frame's worth of the meter, for a frame of `seconds`.
  void Advance(float seconds);

 private:
  void OnFrame() override { Advance(FrameTime::Delta()); }
  void UpdateScore();
  void UpdateStar();
  void ChangeStar();

  Links ui;
  int currStar = 3;
  bool isCountDownTime = false;
  ConfigLevelGame configLevelGame;
  float countDownTimeA = 0;
  float score = SCORE_MAX;
};

// Whether a tutorial of the first four levels holds the meter.
bool IsTutorialPending();

// The menu's chest: it fills with the stars of won levels and opens once full.
class StarChestButton : public Component {
 public:
  struct Links {
    Link<KQUIButton> btnChest;
    Link<Label> txtChest;
    Link<Image> imgChest;
  };

  explicit StarChestButton(const Links& ui) : ui(ui) {}

  void Init_Button();
  void SetAnimation();
  void TouchChest();

 private:
  void OnFirstFrame() override;

  Links ui;
};

}  // namespace pelmora::classic
