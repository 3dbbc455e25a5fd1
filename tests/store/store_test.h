/*
 * Gives the store tests a started game with every sale unlocked and no coins, along with short
 * ways to reach a pack and to pay for it.
 */
#pragma once

#include "engine/storage/prefs.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "store/iap/iap_controller.h"
#include "store/sale_packs/pack_controller.h"
#include "support/log_capture.h"
#include "support/reward_test.h"

namespace pelmora {

// The started game on an empty scene, at a level where every sale is on offer.
class StoreTest : public RewardTest {
 protected:
  void SetUp() override {
    // The game has to be running before the profile is changed, and the offers are worked out last
    // because they depend on the level.
    RewardTest::SetUp();
    UseProfile::SetCurrentLevel(40);
    UseProfile::SetCoin(0);
    Packs().InitState();
  }

  static IapController& Store() { return IapController::Get(); }
  static PackController& Packs() { return PackController::Get(); }
  // The kind must be in the list, since the result of the search is used unchecked. After a test
  // sets a pack's type to None, it can't be found here again.
  static IAPPack& Pack(TypePackIAP kind) {
    return *std::ranges::find(IAPDatabase::Shipped().lstPacksInapp, kind, &IAPPack::type);
  }
  static SalePackDataModel& Model(TypePackIAP kind) {
    return *std::ranges::find(SalePackDatabase::Shipped().packs, kind, &SalePackDataModel::typePackIAP);
  }

  // Pays on the open sheet and collects the goods, so it fits only purchases that show a reward
  // box.
  void Pay() { Play("tap PurchaseSheet/buyBtn\n tap RewardIAPBox/claimBtn\n until hidden RewardIAPBox"); }
  void Buy(TypePackIAP kind) {
    Store().BuyProduct(kind);
    Pay();
  }
};

}  // namespace pelmora
