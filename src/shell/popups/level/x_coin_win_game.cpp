/*
 * Moves an arrow over multiplier zones and, once a video has been watched, pays the difference
 * between the multiplied coins and the plain ones. StartArrow takes the coins and callbacks, then
 * OnFrame drives the arrow, and each step refreshes the labels and shownZone. StopArrow freezes
 * the arrow and asks for the video: success leads to Pay, failure sets the arrow moving again.
 */
#include "shell/popups/level/x_coin_win_game.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/gift_database.h"
#include "foundation/util/helper_actions.h"
#include "foundation/util/keys/ads_placement.h"
#include "shell/popups/level/level_adverts.h"

namespace pelmora {
namespace {

constexpr float kNoThanksDelay = 1.5f;
constexpr float kNoThanksFadeTime = 0.35f;
constexpr float kCountTime = 0.75f;

// Multiplies in 64 bits and caps the result, as the product can pass the range of int:
// 1,500,000,000 coins in a zone of 2 give 2,147,483,647.
int Multiplied(int coins, const XCoinObj& zone) {
  return static_cast<int>(std::min<int64_t>(int64_t{coins} * zone.valueX, std::numeric_limits<int>::max()));
}

}  // namespace

bool XCoinWinGame::CountWin(int spacing) {
  int& isWinSpace = ThisRun().isWinSpace;
  // With a spacing of 2 the counter runs from -1 to 0, 1, 2 and back to 0, so wins 1, 4 and 7
  // return true. With a spacing of 0 every win does.
  isWinSpace = isWinSpace < 0 || isWinSpace >= spacing ? 0 : isWinSpace + 1;
  return isWinSpace == 0;
}

void XCoinWinGame::Init() {
  ui.stopArrowBtn->clicked.Listen({this, &XCoinWinGame::StopArrow});
  ui.claimNoThankBtn->clicked.Listen({this, &XCoinWinGame::OnClickClaimNoThanks});
  ui.claimNoThankCG->SetAlpha(0);
}

void XCoinWinGame::SetActiveBody(bool isActive) {
  ui.bodyXReward->SetActive(isActive);
  ui.stopArrowBtn->SetActive(isActive);
  ui.claimNoThankBtn->SetActive(isActive);
}

void XCoinWinGame::StartArrow(int coins, Action onDone, Action onNoThanks) {
  firstCoinValue = coins;
  actionXCoinDone = std::move(onDone);
  actionClaimNoThanks = std::move(onNoThanks);
  isMove = true;
  directionArrow = 1;
  ui.arrowObj->SetX(track.posStart);
  ShowZoneUnderArrow();

  ui.claimNoThankBtn->SetActive(false);
  showBtnClaimIE.Stop();
  showBtnClaimIE = StartRoutine(Helper::StartAction({this, &XCoinWinGame::ShowNoThanks}, kNoThanksDelay));
}

void XCoinWinGame::ShowNoThanks() {
  ui.claimNoThankBtn->SetActive(true);
  ui.claimNoThankCG->Tween().Fade(1, kNoThanksFadeTime);
}

void XCoinWinGame::OnFrame() {
  if (!isEnd) MoveArrow();
}

void XCoinWinGame::MoveArrow() {
  if (!isMove) return;
  const float x = ui.arrowObj->Position().x + directionArrow * track.speedArrow * FrameTime::Delta();
  ui.arrowObj->SetX(x);
  // The direction is set, not flipped, so an arrow carried past an end keeps heading back even if
  // its next step still leaves it outside.
  if (x >= track.posEnd) directionArrow = -1;
  if (x <= track.posStart) directionArrow = 1;
  ShowZoneUnderArrow();
}

// Where zones share a border, the earlier in the list wins: with 0 to 100 and 100 to 200, an arrow
// at 100 gets the first.
const XCoinObj* XCoinWinGame::GetArrpwPoint() const {
  const float x = ui.arrowObj->Position().x;
  const auto zone =
      std::ranges::find_if(track.xCoinObjs, [x](const XCoinObj& z) { return z.posStart <= x && x <= z.posEnd; });
  return zone == track.xCoinObjs.end() ? nullptr : &*zone;
}

void XCoinWinGame::ShowZoneUnderArrow() {
  const XCoinObj* const zone = GetArrpwPoint();
  if (!zone) return;
  // Points into track.xCoinObjs, so that list must not change during the offer. In a gap between
  // zones the previous zone and its amount stay.
  shownZone = zone;
  ui.coinTxt->SetText(std::to_string(Multiplied(firstCoinValue, *zone)));
  ui.coinVideoTxt->SetText(ui.coinTxt->Text());
}

void XCoinWinGame::StopArrow() {
  // The popup is still coming in, and no amount is on offer yet.
  if (!shownZone) return;
  isMove = false;
  WatchVideo(AdsPlacement::VideoReward::X_COIN_WIN_LEVEL, *ui.stopArrowBtn, {this, &XCoinWinGame::Pay},
             {this, [this] { isMove = true; }});
}

void XCoinWinGame::Pay() {
  if (std::exchange(isEnd, true)) return;
  // For example, 50 coins in a zone of 3 make 150, and the claim below adds 100.
  const int total = Multiplied(firstCoinValue, *shownZone);
  // The win has already paid the coins once.
  GiftDatabase::Claim(GiftType::Coin, total - firstCoinValue, Reason::x_coin_end_level);
  // A delay still running would bring the refusal button back after SetActiveBody has hidden it.
  showBtnClaimIE.Stop();
  SetActiveBody(false);
  ui.fxRewardXCoin->SetActive(true);
  PlaySound("reward");
  Tweens::Value(this, 0, 1, kCountTime, [this, total](float share) {
    ui.coinTxt->SetText(std::to_string(std::lround(std::lerp<double>(firstCoinValue, total, share))));
  });
  actionXCoinDone();
}

}  // namespace pelmora
