/*
 * Builds a pack's store ids, keeps its bought flag in the saves and grants its contents. The flag
 * is stored under the product id, so a change to `shortID` or the package name would lose track of
 * earlier purchases.
 */
#include "store/iap/iap_pack.h"

#include "foundation/profile/gift_database.h"
#include "foundation/profile/stored.h"
#include "services/config/config.h"
#include "store/iap/reward_iap_box.h"

namespace pelmora {
namespace {

Stored<bool> BoughtFlag(const IAPPack& pack) {
  return Stored<bool>("Is_Buy_" + pack.ProductID(), false, Versioning::Uncounted);
}

}  // namespace

// A `shortID` of "coins" ends the id in ".coins.1", and the sale id below in ".coins.sale".
std::string IAPPack::ProductID() const { return fmt::format("{}.{}.1", Config::package_name, shortID); }

std::string IAPPack::ProductID_Origin() const { return fmt::format("{}.{}.{}", Config::package_name, shortID, SALE); }

int IAPPack::GetAmount(GiftType giftType) const {
  const auto found = itemsResult.find(giftType);
  return found == itemsResult.end() ? 0 : found->second.amount;
}

bool IAPPack::IsBought() const { return BoughtFlag(*this).Get(); }

void IAPPack::SetIsBought(bool value) { BoughtFlag(*this).Set(value); }

void IAPPack::Claim(bool isIapInited) {
  const bool isForVideo = typeBuy == TypeBuy::Video;
  std::vector<GiftRewardShow> rewards;
  // The contents are granted on every call; what is held back further down is the popup.
  for (const auto& [giftType, item] : itemsResult) {
    GiftDatabase::Claim(giftType, item.amount, isForVideo ? Reason::none : reasonBuy, item.isUnlimited);
    rewards.push_back({.type = giftType, .amount = item.amount, .isUnlimited = item.isUnlimited});
  }

  // Must be worked out before the flag is set below, or a first purchase of a non-consumable would
  // look like one already owned and show no popup.
  const bool isHandedBack =
      typeBuy == TypeBuy::Inapp && productType == ProductType::NonConsumable && (!isIapInited || IsBought());
  if (!isForVideo) SetIsBought(true);
  if (!isHandedBack) RewardIAPBox::Setup2(rewards.size() > 1, namePack).Show(rewards, actClaimDone);
}

}  // namespace pelmora
