/*
 * Runs the popup that waits for lives to come back. InitState works out the wait, OnFrame counts
 * it down, and both use CoolDownDone to set the buttons and texts and, at the end, to refill the
 * lives. Coins or a video can cut the wait short. Those two paths store the lives first and then
 * announce them.
 */
#include "shell/popups/level/out_of_health_box.h"

#include <algorithm>

#include "engine/graphics/label.h"
#include "engine/notices/event_bus.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/reward_random.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/ads_placement.h"
#include "foundation/util/keys/path_popups.h"
#include "foundation/util/saturating.h"
#include "foundation/util/time_manager.h"
#include "services/segments/segment_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/popups/level/level_adverts.h"

namespace pelmora {
namespace {

const CoreGameData::HealthConfig& HealthRules() { return CurrentSegment().coreGameData.config->healthConfig; }

// Gives the number of lives added. Those above the cap were gifts, and stay.
int RefillLives() {
  const int before = UseProfile::Health();
  // With a cap of 5, 2 lives become 5 and the result is 3. With 7 lives nothing changes and the
  // result is 0.
  const int after = std::max(before, GiftDatabase::DefaultHealth());
  UseProfile::SetHealth(after);
  UseProfile::SetIsRefillHealth(false);
  return after - before;
}

// Call it once the new number is stored, so that whoever hears the event reads the right one.
void AnnounceLives(const Button& source, int added) {
  FlyUpReward(source.GetNode().WorldPosition(), {GiftType::Health, added});
  PlaySound("claim");
  EventBus::Post(EventID::HEALTH_CHANGE);
}

}  // namespace

OutOfHealthBox& OutOfHealthBox::Setup() {
  auto& box = ObtainBox<OutOfHealthBox>(PathPopups::OUT_OF_HEALTH_BOX);
  box.Show();
  box.InitState();
  return box;
}

void OutOfHealthBox::Init() {
  ui.closeBtn->clicked.Listen({this, &OutOfHealthBox::Close});
  ui.refillBtn->clicked.Listen({this, &OutOfHealthBox::OnClickAddHealthByCoin});
  // No action is given for a missing video, so the notice is all that happens then and the popup
  // stays open.
  ui.watchVideoAddHealthBtn->clicked.Listen({this, [this] {
                                               WatchVideo(AdsPlacement::VideoReward::ADD_HEALTH,
                                                          *ui.watchVideoAddHealthBtn,
                                                          {this, &OutOfHealthBox::OnVideoWatched});
                                             }});
}

void OutOfHealthBox::InitState() {
  ui.videoObj->SetActive(CurrentSegment().adsData.config->reward.isRewardedGetMoreLivesEnabled);
  ui.watchVideoAddHealthBtn->SetActive(HealthRules().isAddHealthVideo);
  // A stored moment of 10:00 and a wait of 1800 seconds make the refill due at 10:30.
  const DateTime refillMoment = UseProfile::TimeLastOverHealth().AddSeconds(HealthRules().timeReFillHealth);
  const DateTime now = Clock::Now();
  coolDownRefill = static_cast<double>(TimeManager::CaculateTime(refillMoment, now));
  // At the exact moment itself this is still false; the countdown then starts at zero and OnFrame
  // ends it.
  CoolDownDone(now > refillMoment);
}

void OutOfHealthBox::CoolDownDone(bool isDone) {
  isCooldowning = !isDone;
  // Comes before the lives are read below, so the text shows them refilled.
  if (isDone) RefillLives();
  ui.refillBtn->SetInteractable(!isDone);
  ui.watchVideoAddHealthBtn->SetInteractable(!isDone);
  ui.currentHealthTxt->SetText(std::to_string(UseProfile::Health()));
  ShowTimeLeft();
}

void OutOfHealthBox::ShowTimeLeft() {
  // Depends on isCooldowning, which CoolDownDone must therefore set before it calls this.
  ui.coolDownRefillTxt->SetText(isCooldowning ? TimeManager::ShowTime2(static_cast<int64_t>(coolDownRefill))
                                              : Localize("s_full"));
}

void OutOfHealthBox::OnFrame() {
  if (!isCooldowning) return;
  coolDownRefill -= FrameTime::ExactDelta(TimeKind::Real);
  // Happens once per wait, as CoolDownDone clears the flag that lets later frames get this far.
  if (coolDownRefill <= 0) return CoolDownDone(true);
  ShowTimeLeft();
}

void OutOfHealthBox::OnClickAddHealthByCoin() {
  const int price = HealthRules().priceCoinReFillHeath;
  if (UseProfile::Coin() < price) {
    // Nothing is charged here, and the popup still closes to make way for the shop.
    EventBus::Post(EventID::OPEN_SHOP);
  } else {
    UseProfile::SetCoin(UseProfile::Coin() - price);
    // The refill runs while the arguments are worked out, so before anything is announced.
    AnnounceLives(*ui.refillBtn, RefillLives());
  }
  Close();
}

void OutOfHealthBox::OnVideoWatched() {
  const int added = HealthRules().addHeathVideo;
  // A sum too large for the type is held at its limit, and a negative setting can't take the lives
  // below zero. The cap does not apply: 4 lives and 2 more make 6, even with a cap of 5.
  UseProfile::SetHealth(std::max(SaturatingAdd(UseProfile::Health(), added), 0));
  if (UseProfile::Health() >= GiftDatabase::DefaultHealth()) UseProfile::SetIsRefillHealth(false);
  Close();
  AnnounceLives(*ui.watchVideoAddHealthBtn, added);
}

}  // namespace pelmora
