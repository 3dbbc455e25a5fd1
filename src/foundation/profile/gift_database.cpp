/*
 * Grants and spends rewards, and looks up how they are shown. A claim first changes the player's
 * profile as the reward's type demands, then reports the movement through the profile's hook if
 * one is set. The catalogue is read at the first lookup and shared by the icon and template
 * lookups.
 */
#include "foundation/profile/gift_database.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/storage/assets.h"
#include "foundation/profile/profile_services.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/saturating.h"

namespace pelmora {
namespace {

constexpr int kHealthCap = 5;
constexpr int kRoyalHealthCap = 8;

std::map<GiftType, Gift> LoadGiftList() {
  std::map<GiftType, Gift> gifts;
  const Json catalogue = Assets::ReadJson("data/gifts.json");
  for (const auto& [name, entry] : catalogue.Members()) {
    // An entry whose name is not a gift type is skipped, and the rest of the catalogue still
    // loads.
    if (const std::optional<GiftType> type = ParseEnum<GiftType>(name)) gifts[*type] = FromJson<Gift>(entry);
  }
  return gifts;
}

// An unlimited amount extends the end time and leaves the count of lives alone. The event is
// posted in both cases.
void CreditHealth(int amount, bool isUnlimited) {
  if (isUnlimited) {
    UseProfile::AddTimeEndUnlimitedHealth(amount);
  } else {
    // The sum stops at the limits of int instead of overflowing.
    UseProfile::SetHealth(SaturatingAdd(UseProfile::Health(), amount));
  }
  // The rewards' trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("HEALTH_CHANGE {}", UseProfile::TimeEndUnlimitedHealth().ToIso());
  EventBus::Post(EventID::HEALTH_CHANGE);
}

void RemoveAds() {
  UseProfile::SetIsRemoveAds(true);
  // The advert wrapper takes its banner down.
  EventBus::Post(EventID::REMOVE_ADS);
}

void Credit(GiftType type, int amount, bool isUnlimited) {
  using enum GiftType;
  switch (type) {
    case Coin: return UseProfile::SetCoin(SaturatingAdd(UseProfile::Coin(), amount));
    case Health: return CreditHealth(amount, isUnlimited);
    // The qualified name is needed: inside this function the bare one means the enumerator, which
    // hides the function.
    case RemoveAds: return pelmora::RemoveAds();
    case ReturnItem:
    case MangetItem:
    case FanItem:
    case IceItem:
    case LightElectricItem:
    case AddTimeItem:
    case AddSlotItem: return GiftDatabase::AddItem(type, amount, isUnlimited);
    // This item is timed by nature, so the amount goes to its end time whatever the flag says.
    case X2WeeklyChallgeneItem: return UseProfile::AddTimeEndUnlimitedItem(type, amount);
    case GoldName: return UseProfile::SetIsActiveRoyalPack(true);
    default: return;
  }
}

}  // namespace

const Template* Gift::GetGiftAnim() const { return giftAnim.empty() ? nullptr : &Template::At(giftAnim); }

void GiftDatabase::Claim(GiftType type, int amount, Reason reason, bool isUnlimited) {
  Credit(type, amount, isUnlimited);
  // The lowest int has no positive counterpart, so it is first raised by one: -2147483648 is
  // reported as 2147483647, while -50 is simply 50. The sign travels separately, as source or
  // sink, and zero counts as a sink.
  const int magnitude = std::abs(std::max(amount, -std::numeric_limits<int>::max()));
  if (const auto resourceMoved = ProfileServices::Get().resourceMoved) {
    resourceMoved(type, amount > 0 ? ActionGiftType::Source : ActionGiftType::Sink, magnitude, EnumName(reason));
  }
}

void GiftDatabase::AddItem(GiftType type, int amount, bool isUnlimited) {
  if (isUnlimited) {
    UseProfile::AddTimeEndUnlimitedItem(type, amount);
  } else {
    UseProfile::AddItem(type, amount);
  }
}

const Gift* GiftDatabase::GetGift(GiftType type) {
  // Built once and not changed afterwards, so the pointers handed out stay valid between calls.
  static const std::map<GiftType, Gift> giftList = LoadGiftList();
  const auto found = giftList.find(type);
  return found == giftList.end() ? nullptr : &found->second;
}

std::string GiftDatabase::GetIconItem(GiftType type) {
  const Gift* const gift = GetGift(type);
  return gift ? gift->GetGiftSprite() : "";
}

const Template* GiftDatabase::GetAnimItem(GiftType type) {
  const Gift* const gift = GetGift(type);
  return gift ? gift->GetGiftAnim() : nullptr;
}

const std::map<GiftType, int>& GiftDatabase::DefaultItem() {
  using enum GiftType;
  // Health is the plain cap of 5 here, whether or not the royal pack is active.
  static const std::map<GiftType, int> amounts = {{Coin, 200},      {ReturnItem, 4},  {MangetItem, 4},
                                                  {FanItem, 4},     {IceItem, 4},     {LightElectricItem, 3},
                                                  {AddTimeItem, 3}, {AddSlotItem, 3}, {Health, kHealthCap}};
  return amounts;
}

int GiftDatabase::DefaultHealth() { return UseProfile::IsActiveRoyalPack() ? kRoyalHealthCap : kHealthCap; }

}  // namespace pelmora
