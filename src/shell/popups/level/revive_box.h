#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/profile/reward_random.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"
#include "services/segments/revive_data.h"
#include "shell/popups/base_box.h"
#include "shell/popups/box_part.h"

namespace pelmora {

class Button;
class Label;
class RewardRow;

// The popup of a full bar: play on for coins or a video, or give up in two steps.
class ReviveBox : public BaseBox {
 public:
  struct Links {
    BoxPart livesCounter;
    BoxPart coinCounter;
    Link<Label> titlePopupTxt;
    Link<CanvasGroup> iconReviveGruop;
    Link<Label> completeTile;
    Link<CanvasGroup> youMissGruop;
    Link<RewardRow> missedRow;
    Link<Button> reviveByCoinBtn;
    Link<Label> reviveTxt;
    Link<Label> priceReviveTxt;
    Link<Node> reviveVideoObj;
    Link<Button> reviveVideoBtn;
    Link<Node> turnLeftVideoObj;
    Link<Label> numTurnLeftVideo;
    Link<Label> timeResetCappingVideo;
    // What a video gives: room in the bar, or time.
    Link<Label> clearBarVideoObj;
    Link<Label> clockVideoObj;
    // The buttons of the first step of giving up, and of the second.
    std::vector<Ref<Button>> close1Btn;
    std::vector<Ref<Button>> close2Btn;
    // The tiles lifted out of the bar, or the obstacle that ended the level, with the hint beneath.
    Link<Node> rescuePicture;
    // The count of tiles done; a level without tiles has none to show.
    Link<Node> progress;
    Link<Node> obstaclePicture;
    Link<Label> hintTxt;
  };

  // The videos watched since the last reset, and when they last reached their cap.
  PELMORA_STORED(int, CurrentTurnSuggetReviveVideo, StringHelper::CURRENT_TURN_SUGGET_VIDEO_REVIVE);
  PELMORA_STORED(DateTime, LastTimeOverSuggetVideoRevive, StringHelper::LAST_TIME_OVER_SUGGET_VIDEO_REVIVE);

  ReviveBox(const BoxFrame& frame, Links ui) : BaseBox(frame), ui(std::move(ui)) {}

  static ReviveBox& Setup();
  using BaseBox::Show;
  // Type 0 is a full bar and type 1 a time-out. Each showing raises the price by a step.
  void Show(int type, std::vector<RewardRandom> missed, bool isLoseExtral, const std::string& doneTile);

 private:
  void Init() override;
  void InitState();
  void OnFrame() override;

  void OnClickReviveByCoin();
  void ReviveHandle();

  void InitVideoOffer();
  void ActiveBtnReviveVideo();
  void ShowCoolDown();
  void OnVideoWatched();

  void OnClickClose1();
  void OnClickClose2();

  Links ui;
  std::shared_ptr<const ReviveData::ReviveDataConfig> reviveData;
  std::vector<RewardRandom> rewardMiss;
  int numTurnedRevie = 0;
  int priceCoinRevive = 0;
  bool isCoolDownVideo = false;
  double timerCoolDown = 0;
};

}  // namespace pelmora
