/*
 * Shows the lives in one of three states: unlimited, below the cap with a refill running, or full.
 * `UpdateValue` picks the state from the profile and sets the countdown, `OnFrame` runs it down in
 * real time, and at zero control returns to `UpdateValue`, which reads the profile again.
 */
#include "shell/widgets/health_top_ui.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/time/clock.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/time_manager.h"
#include "services/segments/segment_controller.h"
#include "shell/popups/level/out_of_health_box.h"

namespace pelmora {
namespace {

constexpr float kNoticeFadeTime = 0.5f;
constexpr float kNoticeStayTime = 2;

bool IsBelowCap() { return UseProfile::Health() < GiftDatabase::DefaultHealth(); }

}  // namespace

DateTime HealthTopUI::RefillMoment() {
  const int refillTime = CurrentSegment().coreGameData.config->healthConfig.timeReFillHealth;
  return UseProfile::TimeLastOverHealth().AddSeconds(refillTime);
}

// The moment itself does not count as passed: the lives are filled only once the clock is beyond
// it.
void HealthTopUI::RefillIfDue() {
  if (Clock::Now() <= RefillMoment()) return;
  UseProfile::FillHealth();
  UseProfile::SetIsRefillHealth(false);
}

int HealthTopUI::GetValue() const { return UseProfile::Health(); }

void HealthTopUI::AddingEvent() {
  for (const EventID id : {EventID::HEALTH_CHANGE, EventID::CHANGE_LANGUAGE}) {
    EventBus::Forget(id, this);
    EventBus::Listen(id, {this, [this] { UpdateValue(false); }});
  }
}

void HealthTopUI::UpdateValue(bool /*isEnable*/) {
  const bool isUnlimited = UseProfile::IsUnlimitedHealth();
  // Comes before the label and `isCooldowning` are set, so both already see the refilled lives.
  // Unlimited lives put the refill off.
  if (!isUnlimited && IsBelowCap()) RefillIfDue();
  ui.healthUnlimitedObj->SetActive(isUnlimited);
  ValueText().SetText(std::to_string(GetValue())).SetActive(!isUnlimited);

  // When this is false, `OnFrame` stays idle and the text remains at "full" until the next update.
  isCooldowning = isUnlimited || IsBelowCap();
  if (!isCooldowning) {
    ui.timeCoolDownTxt->SetText(Localize("s_full"));
    return;
  }
  const DateTime end = isUnlimited ? UseProfile::TimeEndUnlimitedHealth() : RefillMoment();
  coolDownTime = static_cast<double>(TimeManager::CaculateTime(Clock::Now(), end));
  ShowTime(isUnlimited ? coolDownTime + 1 : coolDownTime);
}

void HealthTopUI::OnFrame() {
  if (!isCooldowning) return;
  coolDownTime -= FrameTime::ExactDelta(TimeKind::Real);
  ShowTime(coolDownTime);
  // If the refill is not quite due yet, `isCooldowning` stays true and a later frame tries again.
  if (coolDownTime <= 0) UpdateValue(false);
}

void HealthTopUI::ShowTime(double seconds) const {
  ui.timeCoolDownTxt->SetText(TimeManager::ShowTime5(static_cast<int64_t>(seconds)));
}

void HealthTopUI::OnClick() {
  if (IsBelowCap() && !UseProfile::IsUnlimitedHealth()) {
    OutOfHealthBox::Setup().Show();
    return;
  }
  // Stops a notice still running, so that two sequences never fade the same group. One showing
  // takes 0.5 + 2 + 0.5 = 3 seconds.
  fullNotice.Kill();
  fullNotice = Sequence(this)
                   .Append(ui.fullHealthCG->Tween().Fade(1, kNoticeFadeTime))
                   .Interval(kNoticeStayTime)
                   .Append(ui.fullHealthCG->Tween().Fade(0, kNoticeFadeTime))
                   .RealTime();
}

}  // namespace pelmora
