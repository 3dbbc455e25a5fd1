#include "events/weekly/item_x2_weekly_ui.h"

#include "engine/graphics/label.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/time_manager.h"

namespace pelmora {

void ItemX2WeeklyUI::InitState() {
  constexpr GiftType kBooster = GiftType::X2WeeklyChallgeneItem;
  const bool isRunning = UseProfile::IsUnlimitedItem(kBooster);
  SetActive(isRunning);
  if (!isRunning) return;
  const TimeSpan left = UseProfile::GetTimeEndUnlimitedItem(kBooster) - Clock::Now();
  timeCoolDownTxt->SetText(TimeManager::ShowTime2(left.WholeSeconds()));
}

}  // namespace pelmora
