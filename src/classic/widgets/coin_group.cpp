/*
 * Holds the coin counter, the count-downs and the small motions that draw the eye to icons. The
 * coin counter redraws whenever OnChangeCoin is posted. A real count-down is set by
 * InitCountDownTimeGroup, runs from StartCountDownTime, and is moved on by Advance until it
 * reports END. The fake one keeps no count of its own and works out its text from the time since
 * the program's start.
 */
#include "classic/widgets/coin_group.h"

#include <cmath>

#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/scenes/menu_manager.h"
#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/time/frame_time.h"

namespace pelmora::classic {
namespace {

constexpr float kTextStep = 0.1f;
constexpr float kBounce = 0.3f;
constexpr float kBounceTime = 0.2f;

}  // namespace

void CoinGroup::OnFirstFrame() {
  FrontEndConfigs::ThisRun().OnChangeCoin.Listen({this, &CoinGroup::ShowCoin});
  // The signal tells of changes only, so the present amount is shown here.
  ShowCoin();
}

void CoinGroup::ShowCoin() {
  Node& label = txtCoin->GetNode();
  // A change during a bounce would otherwise punch from a half-swollen scale, so the old tween is
  // ended and the scale set back to 1 first.
  label.KillTweens();
  txtCoin->SetText(std::to_string(FrontEndConfigs::ThisRun().currCoin));
  label.SetScale(1);
  label.Tween().Punch(kBounce, kBounceTime).Ease(Ease::InOutBack);
}

void Menu_CoinGroup::OnCreate() {
  btnAddCoin->OnPointerClickCallBack_Completed.Listen({this, [] {
                                                         if (MenuManager::Instance())
                                                           MenuManager::Instance()->OpenShopCoin();
                                                       }});
}

std::string CountDownText(float seconds) {
  const int hours = static_cast<int>(std::floor(seconds / 3600));
  // Fractions are dropped: 3725.5 seconds give 1 hour and a rest of 125, shown as "01:02:05".
  const int rest = static_cast<int>(std::floor(seconds - static_cast<float>(hours) * 3600));
  return fmt::format("{:02}:{:02}:{:02}", hours, rest / 60, rest % 60);
}

void CountDownTimeGroup::InitCountDownTimeGroup(float seconds) {
  // initTime keeps the full length, by which ShowTime divides for the image's fill. The count does
  // not start here.
  initTime = countTime = seconds;
  ShowTime();
}

void CountDownTimeGroup::StartCountDownTime() {
  isStartCountTime = true;
  lastCountDownTime = countTime;
}

void CountDownTimeGroup::OnFrame() { Advance(FrameTime::Delta()); }

void CountDownTimeGroup::Advance(float seconds) {
  if (!isStartCountTime) return;
  countTime -= seconds;
  // The text is rewritten only after 0.1 seconds have been counted, while an image is refilled at
  // each frame.
  if (UseText() && lastCountDownTime - countTime >= kTextStep) {
    lastCountDownTime = countTime;
    ShowTime();
  }
  if (UseImage()) ShowTime();
  if (countTime <= 0) {
    // Set to 0 before the last showing, as a long frame may have carried the count below it.
    countTime = 0;
    ShowTime();
    // Stopped before the callback, so that a callback which starts a new count is not undone by
    // this stop.
    StopCountDownTime();
    CountDownTimeGroup_Callback(FrontEndConfigs::COUNTDOWN_TIME_TYPE::END);
  }
}

void CountDownTimeGroup::ShowTime() const {
  if (timeTxt) timeTxt->SetText(CountDownText(countTime));
  // A quarter of the time left, such as 7.5 of 30 seconds, fills 0.25. A length of 0 shows an
  // empty image instead of dividing by it.
  if (timeImg) timeImg->SetFillAmount(initTime > 0 ? countTime / initTime : 0);
}

int CountDownTimeGroupFake::ShownSeconds(double secondsSinceStart) {
  // After 10.5 seconds this gives 171589. From the moment less than one whole second is left, the
  // full 171600 is shown and stays.
  const int left = static_cast<int>(std::floor(TIME_START - secondsSinceStart));
  return left <= 0 ? TIME_START : left;
}

void CountDownTimeGroupFake::Show() {
  lastShown = FrameTime::Elapsed(TimeKind::Real);
  txtTime->SetText(FrontEndConfigs::FormatTime(ShownSeconds(lastShown)));
}

void CountDownTimeGroupFake::OnFrame() {
  if (FrameTime::Elapsed(TimeKind::Real) - lastShown >= 1) Show();
}

void IconButtonEffect::OnFirstFrame() {
  view->ShowBehavior.onCallback_Completed.Listen({this, &IconButtonEffect::Play});
}

void IconButtonEffect::Play() {
  Node& icon = *iconEffect;
  Sequence effect(this);
  // Five legs of 0.4 seconds fill the first 2 seconds, so the wobble and the punch at 2 begin as
  // the pulsing ends.
  effect.Insert(0, icon.Tween().Scale(1.1f, 0.4f).Ease(Ease::Linear).Loops(5, Loop::Yoyo));
  effect.Insert(2, icon.Tween().Wobble(20, 1).Ease(Ease::OutQuart));
  effect.Insert(2, icon.Tween().Punch(0.1f, 1).Ease(Ease::OutQuart));
  effect.Loops(kEndless, Loop::Yoyo);
}

void IconNotification::ShowAnimation() {
  // Ends the earlier twitch, so that a repeated call does not leave two sequences pulling at the
  // same scale.
  sequence.Kill();
  // Drawn once per call, so badges twitch out of step with each other while each one repeats its
  // own timing.
  const float at = Random::Range(0.2f, 2.0f);
  const float length = Random::Range(1.0f, 1.5f);
  Node& badge = GetNode();
  Sequence twitch(this);
  twitch.Insert(at, badge.Tween().Punch(0.2f, length));
  // Starts when the punch ends. Doubling makes the number of yoyo legs even, which brings the
  // badge back to the scale it began from.
  twitch.Insert(
      at + length,
      badge.Tween().Scale(badge.Scale() * 1.2f, 0.2f).Ease(Ease::Linear).Loops(2 * Random::Range(3, 6), Loop::Yoyo));
  twitch.Loops(kEndless, Loop::Restart);
  sequence = twitch;
}

void TestMove::OnFirstFrame() { GetNode().Tween().Move({}, 0.5f).Delay(1).Ease(Ease::OutQuad); }

void TestMoveParent::OnFirstFrame() {
  // The target is taken from where the node stands at its first frame, not at the end of the
  // delay.
  GetNode().Tween().Move(GetNode().Position() + Vec2(2, 0), 0.2f).Delay(1).Ease(Ease::OutQuad);
}

}  // namespace pelmora::classic
