/*
 * Offers a player who has lost the chance to go on for coins or a video. Setup resets the look and
 * the video offer; Show then sets the texts and price for the reason given. Both ways of paying
 * end in ReviveHandle, which revives the level and closes the box. Refusing takes two steps: the
 * first shows what would be missed, the second leads to the lose popup. Videos are limited by a
 * count and the moment it was used up, and OnFrame counts down the wait until it starts again.
 */
#include "shell/popups/level/revive_box.h"

#include "engine/core/log.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/notices/event_bus.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/ads_placement.h"
#include "foundation/util/keys/path_popups.h"
#include "foundation/util/time_manager.h"
#include "services/segments/segment_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/level/item_you_miss_ui.h"
#include "shell/popups/level/level_adverts.h"
#include "shell/popups/level/lose_box.h"
#include "shell/widgets/coin_top_ui.h"
#include "shell/widgets/health_top_ui.h"

namespace pelmora {
namespace {

constexpr int kTimeIsUp = 1;
constexpr float kSwapTime = 0.2f;

// A remote section without steps leaves the built-in ones.
ReviveData::ReviveDataModel PriceStep(const ReviveData::ReviveDataConfig& config, int turn) {
  if (const auto step = config.StepFor(turn)) return *step;
  // Throws when the built-in section has no step for this turn either, so that section must cover
  // each turn that can come.
  return SegmentController::BuiltInSegment().reviveData.config->StepFor(turn).value();
}

}  // namespace

ReviveBox& ReviveBox::Setup() {
  auto& box = ObtainBox<ReviveBox>(PathPopups::REVIVE_BOX);
  box.Show();
  box.InitState();
  return box;
}

void ReviveBox::Init() {
  // The other methods read prices and limits through this, so it must be set before they run.
  reviveData = CurrentSegment().reviveData.config;
  ui.livesCounter.ready(*this);
  ui.coinCounter.ready(*this);
  ui.reviveByCoinBtn->clicked.Listen({this, &ReviveBox::OnClickReviveByCoin});
  ui.reviveVideoBtn->clicked.Listen({this, [this] {
                                       WatchVideo(AdsPlacement::VideoReward::REVIVE_VIDEO, *ui.reviveVideoBtn,
                                                  {this, &ReviveBox::OnVideoWatched});
                                     }});
  for (const Ref<Button>& button : ui.close1Btn) button->clicked.Listen({this, &ReviveBox::OnClickClose1});
  for (const Ref<Button>& button : ui.close2Btn) button->clicked.Listen({this, &ReviveBox::OnClickClose2});
}

void ReviveBox::InitState() {
  for (const Ref<Button>& button : ui.close1Btn) button->SetActive(true);
  for (const Ref<Button>& button : ui.close2Btn) button->SetActive(false);
  // A fade left running from the last showing would overwrite the alpha set next, so it is ended
  // first. The same goes for the other group.
  ui.iconReviveGruop->KillTweens();
  ui.iconReviveGruop->SetAlpha(1);
  ui.youMissGruop->KillTweens();
  ui.youMissGruop->SetAlpha(0);
  ui.missedRow->Clear();
  InitVideoOffer();
}

void ReviveBox::Show(int type, std::vector<RewardRandom> missed, bool isLoseExtral, const std::string& doneTile) {
  // The revive box's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("SetCompleteTile");
  ui.completeTile->SetText(doneTile);
  // An empty text means there is no progress to tell of.
  ui.progress->SetActive(!doneTile.empty());

  // The turn moves on with each showing, whether or not the player pays, so the next offer uses
  // the next step.
  const ReviveData::ReviveDataModel step = PriceStep(*reviveData, numTurnedRevie++);
  // Any other type is treated as running out of space or as isLoseExtral.
  const bool isTimeUp = type == kTimeIsUp;
  if (isTimeUp) {
    ui.titlePopupTxt->SetText(Localize("s_title_time_is_up"));
    ui.reviveTxt->SetText(Localize("s_add_seconds", step.timeAddedRevive));
    ui.clockVideoObj->SetText(Localize("s_add_seconds", reviveData->timeAddedReviveVideo));
  } else {
    ui.titlePopupTxt->SetText(Localize(isLoseExtral ? "s_title_lose_extral" : "s_title_out_of_space"));
    ui.reviveTxt->SetText(Localize(isLoseExtral ? "s_keep_playing" : "s_clear_bar"));
  }
  // The tile board ends every full bar with isLoseExtral; only a bird level's bomb is an obstacle.
  const bool isObstacle = !isTimeUp && isLoseExtral && GameController::PlaysBirdLevels();
  ui.rescuePicture->SetActive(!isObstacle);
  ui.obstaclePicture->SetActive(isObstacle);
  ui.hintTxt->SetText(Localize(isObstacle ? "s_revive_lose_extral" : "s_revive_hint"));
  // The video button says what the coin button says.
  if (!isTimeUp) ui.clearBarVideoObj->SetText(Localize(isLoseExtral ? "s_keep_playing" : "s_clear_bar"));
  ui.clockVideoObj->SetActive(isTimeUp);
  ui.clearBarVideoObj->SetActive(!isTimeUp);
  // Kept in a field so that the click charges exactly the price on the button.
  priceCoinRevive = isTimeUp ? step.numCoinReviveAddTime : step.numCoinReviveOutSpace;
  ui.priceReviveTxt->SetText(std::to_string(priceCoinRevive));

  // Held back until the first refusal, when OnClickClose1 shows it.
  rewardMiss = std::move(missed);
  Show();
}

void ReviveBox::OnClickReviveByCoin() {
  // Nothing is charged, and the box is not closed here, so the offer still stands.
  if (UseProfile::Coin() < priceCoinRevive) return EventBus::Post(EventID::OPEN_SHOP);
  UseProfile::SetCoin(UseProfile::Coin() - priceCoinRevive);
  ReviveHandle();
}

void ReviveBox::ReviveHandle() {
  GameController::ThisRun().level.revive();
  Close();
}

void ReviveBox::InitVideoOffer() {
  // Cleared before the early return, so that OnFrame stays idle while the video offer is off.
  isCoolDownVideo = false;
  ui.reviveVideoObj->SetActive(reviveData->isOnVideoRevive);
  if (!reviveData->isOnVideoRevive) return;

  // Take a limit of 3 and a wait of 600 seconds. Opened 200 seconds after the third video, the box
  // has 400 left to count down. Opened after 600 or more, it sets the count back to 0 and offers 3
  // again.
  if (CurrentTurnSuggetReviveVideo() >= reviveData->cappingWatchVideoRevive) {
    const int64_t waited = TimeManager::CaculateTime(LastTimeOverSuggetVideoRevive(), Clock::Now());
    timerCoolDown = static_cast<double>(reviveData->spacingWatchVideoRevive - waited);
    isCoolDownVideo = timerCoolDown > 0;
    if (!isCoolDownVideo) SetCurrentTurnSuggetReviveVideo(0);
  }
  if (isCoolDownVideo) return ShowCoolDown();
  ActiveBtnReviveVideo();
}

void ReviveBox::ActiveBtnReviveVideo() {
  const int turnsLeft = reviveData->cappingWatchVideoRevive - CurrentTurnSuggetReviveVideo();
  // With a limit of 0 there are no turns even after a reset, and the button stays dead.
  ui.reviveVideoBtn->SetInteractable(turnsLeft > 0);
  ui.turnLeftVideoObj->SetActive(true);
  ui.numTurnLeftVideo->SetText(std::to_string(turnsLeft));
  ui.timeResetCappingVideo->SetActive(false);
}

void ReviveBox::ShowCoolDown() {
  ui.reviveVideoBtn->SetInteractable(false);
  ui.turnLeftVideoObj->SetActive(false);
  ui.timeResetCappingVideo->SetActive(true);
  // The fraction is cut off, not rounded: 59.9 seconds are shown as 59.
  ui.timeResetCappingVideo->SetText(
      Localize("s_refresh_in", TimeManager::ShowTime2(static_cast<int64_t>(timerCoolDown))));
}

void ReviveBox::OnFrame() {
  if (!isCoolDownVideo) return;
  timerCoolDown -= FrameTime::ExactDelta(TimeKind::Real);
  if (timerCoolDown > 0) return ShowCoolDown();
  isCoolDownVideo = false;
  // Must come before ActiveBtnReviveVideo, which works out the turns left from this count and
  // would otherwise find none.
  SetCurrentTurnSuggetReviveVideo(0);
  ActiveBtnReviveVideo();
}

void ReviveBox::OnVideoWatched() {
  const int used = CurrentTurnSuggetReviveVideo() + 1;
  SetCurrentTurnSuggetReviveVideo(used);
  // Only the video that uses up the limit sets the moment, so the wait runs from the last one and
  // not the first.
  if (used >= reviveData->cappingWatchVideoRevive) SetLastTimeOverSuggetVideoRevive(Clock::Now());
  ui.numTurnLeftVideo->SetText(std::to_string(reviveData->cappingWatchVideoRevive - used));
  ReviveHandle();
}

void ReviveBox::OnClickClose1() {
  // The final buttons stand where the first ones stood, so they wait: a double tap must not give up.
  const Action allowFinalStep{this, [this] {
                                for (const Ref<Button>& button : ui.close2Btn) button->SetInteractable(true);
                              }};
  ui.iconReviveGruop->Tween().Fade(0, kSwapTime);
  // The end of this fade, 0.2 seconds on, is what makes the final buttons work.
  ui.youMissGruop->Tween().Fade(1, kSwapTime).Then(allowFinalStep);
  ui.missedRow->Show(rewardMiss);
  for (const Ref<Button>& button : ui.close1Btn) button->SetActive(false);
  for (const Ref<Button>& button : ui.close2Btn) {
    button->SetActive(true);
    button->SetInteractable(false);
  }
}

void ReviveBox::OnClickClose2() {
  // The box stays open through the advert, because GiveUpFrom does nothing for a closed one and
  // does the closing itself.
  AfterInterstitial(InterstitialRules().showAfterDefeat, AdsPlacement::Interstitials::LEVEL_CAMPAIN_FAIL,
                    {this, [this] { LoseBox::GiveUpFrom(*this); }});
}

}  // namespace pelmora
