// The profile's coins, lives and boosters.
#include <algorithm>

#include "engine/core/text.h"
#include "engine/time/clock.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/profile_services.h"
#include "foundation/profile/use_profile.h"
#include "foundation/profile/v_prefs.h"
#include "foundation/util/game_event.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/keys/remote_config_keys.h"
#include "foundation/util/saturating.h"

namespace pelmora {
namespace {

// Whatever the remote configuration says.
constexpr int kGreatestStartAmount = 1'000'000;

// The type's name becomes part of the key, so a change in what `EnumName` gives would leave the
// amounts stored under the old key behind.
std::string KeyOf(std::string_view prefix, GiftType type) { return std::string(prefix) + EnumName(type); }

// With no fallback, the first read of an absent end stores yesterday, which counts as already
// over.
Stored<DateTime> UnlimitedEnd(GiftType type) {
  return Stored<DateTime>(KeyOf(StringHelper::TIME_END_UNLIMITED_ITEM, type));
}

Stored<int> VideoTurns(GiftType type) {
  return Stored<int>(KeyOf(StringHelper::CURRENT_TURN_SUGGET_VIDEO_BUY_ITEM, type));
}

Stored<DateTime> VideoCapTime(GiftType type) {
  return Stored<DateTime>(KeyOf(StringHelper::LAST_TIME_OVER_SUGGET_VIDEO_BUY_ITEM, type));
}

}  // namespace

// The default is looked up even when coins are stored, and `at` throws if the table has no entry
// for coins.
int UseProfile::Coin() { return VPrefs::GetInt(StringHelper::COIN, GiftDatabase::DefaultItem().at(GiftType::Coin)); }

void UseProfile::SetCoin(int value) {
  // The amount is stored before anyone is told, so a listener that reads `Coin()` gets the new
  // one.
  SetCoinSync(value);
  ThisRun().evtCoinChange.Post();
  GameUtils::RaiseMessage(GameEvent::HomeMessages::GoldMessage::Instance());
}

void UseProfile::SetCoinSync(int value) { VPrefs::SetInt(StringHelper::COIN, value); }

// Unlimited lives give the cap and leave the stored number alone. Otherwise a number above zero is
// returned as it is, and only zero or less leads to the refill check. With a refill time of 1800
// seconds and lives lost at 10:00:00, a read at 10:30:00 still gives the stored number, and one
// just after it stores and gives the cap.
int UseProfile::Health() {
  const int cap = GiftDatabase::DefaultHealth();
  if (IsUnlimitedHealth()) return cap;
  const int stored = VPrefs::GetInt(StringHelper::HEALTH, cap);
  if (stored > 0) return stored;

  // Both the function and its answer may be missing. Lives then stay as stored and a later read
  // tries again.
  const auto refillSeconds = ProfileServices::Get().refillSeconds;
  const std::optional<int> seconds = refillSeconds ? refillSeconds() : std::nullopt;
  if (!seconds || Clock::Now() <= TimeLastOverHealth().AddSeconds(*seconds)) return stored;
  // Written past `SetHealth`, so that a read raises no `evtCoinChange`, whose listeners may well
  // read lives again.
  VPrefs::SetInt(StringHelper::HEALTH, cap);
  // Lets `StartRefillClock` note a new time when lives next run out.
  SetIsRefillHealth(false);
  return cap;
}

int UseProfile::StoredHealth() {
  return IsUnlimitedHealth() ? GiftDatabase::DefaultHealth()
                             : VPrefs::GetInt(StringHelper::HEALTH, GiftDatabase::DefaultHealth());
}

// With a cap of 5, 3 lives become 5 and 8 stay 8.
void UseProfile::FillHealth() { SetHealth(std::max(StoredHealth(), GiftDatabase::DefaultHealth())); }

void UseProfile::SetHealth(int value) {
  if (IsUnlimitedHealth()) return;
  VPrefs::SetInt(StringHelper::HEALTH, value);
  ThisRun().evtCoinChange.Post();
}

bool UseProfile::IsUnlimitedHealth() { return TimeEndUnlimitedHealth() > Clock::Now(); }

void UseProfile::AddTimeEndUnlimitedHealth(int seconds) {
  // An end in the past is moved up to now first, or the added time would be partly or wholly spent
  // already. Adding 600 seconds to an end an hour ago gives ten minutes from now, and to one with
  // 300 seconds left gives 900.
  if (TimeEndUnlimitedHealth() < Clock::Now()) SetTimeEndUnlimitedHealth(Clock::Now());
  SetTimeEndUnlimitedHealth(TimeEndUnlimitedHealth().AddSeconds(seconds));
}

void UseProfile::StartRefillClock() {
  if (IsRefillHealth()) return;
  SetTimeLastOverHealth(Clock::Now());
  SetIsRefillHealth(true);
}

// A stored amount wins, then the remote one, then the table's, then `fallback`. The starting
// amount is not stored by reading it, so it follows the remote configuration until the first
// `SetItem`. The clamp applies to the starting amount alone: a remote -4 reads as 0.
int UseProfile::GetNumItem(GiftType type, int fallback) {
  const std::map<GiftType, int>& amounts = GiftDatabase::DefaultItem();
  const int defaultAmount = amounts.contains(type) ? amounts.at(type) : fallback;
  const auto remoteInt = ProfileServices::Get().remoteInt;
  const int startAmount =
      remoteInt ? remoteInt(Format(RemoteConfigKeys::DEFAULT_NUM_ITEM, type), defaultAmount) : defaultAmount;
  return VPrefs::GetInt(KeyOf(StringHelper::NUM_ITEM, type), std::clamp(startAmount, 0, kGreatestStartAmount));
}

void UseProfile::SetItem(GiftType type, int amount) { VPrefs::SetInt(KeyOf(StringHelper::NUM_ITEM, type), amount); }

void UseProfile::AddItem(GiftType type, int amount) {
  // A gift, with a positive amount, is still added while the booster is unlimited.
  if (amount < 0 && IsUnlimitedItem(type)) return;
  SetItem(type, SaturatingAdd(GetNumItem(type), amount));
}

bool UseProfile::IsUseItem(GiftType type) {
  // Clears before the read below, so the same call already answers false.
  if (!IsUnlimitedItem(type) && GetNumItem(type) <= 0) UseItem(type, false);
  return VPrefs::GetInt(KeyOf(StringHelper::USE_ITEM, type)) != 0;
}

void UseProfile::UseItem(GiftType type, bool isOn) { Stored<bool>(KeyOf(StringHelper::USE_ITEM, type)).Set(isOn); }

bool UseProfile::IsUnlimitedItem(GiftType type) {
  // This compares positions in the enum, so a type inserted between these two becomes counted as
  // well, and reordering them changes the set.
  const bool isAlwaysCounted = type >= GiftType::ReturnItem && type <= GiftType::IceItem;
  return !isAlwaysCounted && GetTimeEndUnlimitedItem(type) > Clock::Now();
}

DateTime UseProfile::GetTimeEndUnlimitedItem(GiftType type) { return UnlimitedEnd(type).Get(); }

void UseProfile::SetTimeEndUnlimitedItem(GiftType type, int64_t binaryDate) {
  UnlimitedEnd(type).Set(DateTime::FromBinary(binaryDate));
}

void UseProfile::AddTimeEndUnlimitedItem(GiftType type, int seconds) {
  // Counts from the later of the present end and now, so time left is kept and time past is not
  // made up for.
  UnlimitedEnd(type).Set(std::max(GetTimeEndUnlimitedItem(type), Clock::Now()).AddSeconds(seconds));
}

int UseProfile::GetCurrentTurnSuggetBuyItemVideo(GiftType type) { return VideoTurns(type).Get(); }

void UseProfile::SetTurnSuggetBuyItemVideo(GiftType type, int turns) { VideoTurns(type).Set(turns); }

void UseProfile::AddTurnSuggetBuyItemVideo(GiftType type, int turns) {
  VideoTurns(type).Set(SaturatingAdd(VideoTurns(type).Get(), turns));
}

DateTime UseProfile::GetLastTimeOverSuggetVideoBuyItem(GiftType type) { return VideoCapTime(type).Get(); }

void UseProfile::SetLastTimeOverSuggetVideoBuyItem(GiftType type, DateTime time) { VideoCapTime(type).Set(time); }

}  // namespace pelmora
