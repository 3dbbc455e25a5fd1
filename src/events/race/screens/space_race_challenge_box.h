#pragma once

#include <vector>

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class CanvasGroup;
class Label;
class SpaceRaceElement;

// The race, with a lane for each member. Opened by the home queue, it cannot be left until the ships have landed.
class SpaceRaceChallengeBox : public BaseBox {
 public:
  struct Links {
    std::vector<Ref<SpaceRaceElement>> elementsRace;
    Link<Button> continueBtn;
    // In the continue button's place once there is no level to race, so that the bottom of the box is never empty.
    Link<Button> okBtn;
    Link<Button> closeBtn;
    Link<Button> closeBGBtn;
    Link<Label> timeLeftText;
    Link<Button> tutBtn;
    Link<CanvasGroup> playCanvasG;
    Link<Label> stateTxt;
  };

  SpaceRaceChallengeBox(const BoxFrame& frame, Links ui) : BaseBox(frame), ui(std::move(ui)) {}

  static SpaceRaceChallengeBox& Setup(bool isPostEventPopupClose);

  // Builds the lanes from the ranking. They stay as they are until the next call, whatever becomes of the race.
  void InitRaceMemeber();
  void ShowRaceOver() const;

  // For the lanes.
  void ActiveInteractBtnClose() const { SetCanClose(true); }
  void OnMeFinishRace() const;
  void ActiveContinueBtn() const;

 private:
  void Init() override;
  void InitState() const;
  void OnFrame() override;
  void SetCanClose(bool canClose) const;
  void ShowWayOn(bool isRacing) const;
  void OnClickContinueRace();

  Links ui;
};

}  // namespace pelmora
