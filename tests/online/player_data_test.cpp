/*
 * Checks that a record built by default copies the claimed steps of the royal pass out of the
 * saves, and that SetLocalData writes its flags back over them. The free and the paid side keep
 * separate flags: step 2 claimed on the free side stays unclaimed on the paid one.
 */
#include "online/player_data.h"

#include "events/royal_pass/royal_pass_challenge.h"
#include "support/services_test.h"

namespace pelmora {
namespace {

using PlayerDataTest = ServicesTest;

TEST_F(PlayerDataTest, TheRoyalPassClaimsOfBothSidesGoIntoTheRecordAndBackIntoTheSaves) {
  constexpr bool kFree = RoyalPassChallenge::kFreeSide;
  constexpr bool kPaid = RoyalPassChallenge::kPaidSide;
  RoyalPassChallenge::SetClaimedReward(2, kFree, true);
  RoyalPassChallenge::SetClaimedReward(30, kPaid, true);

  PlayerData record;
  ASSERT_EQ(record.isClaimFreeRoyalPass.size(), PlayerData::kRoyalPassSteps);
  EXPECT_TRUE(record.isClaimFreeRoyalPass[2]);
  EXPECT_FALSE(record.isClaimFreeRoyalPass[3]);
  EXPECT_TRUE(record.isClaimIAPRoyalPass[30]);
  EXPECT_FALSE(record.isClaimIAPRoyalPass[2]);

  // A cleared flag has to undo the saved claim, so the write back carries false as well as true.
  record.isClaimFreeRoyalPass[2] = false;
  record.isClaimIAPRoyalPass[0] = true;
  record.SetLocalData();
  EXPECT_FALSE(RoyalPassChallenge::IsClaimedReward(2, kFree));
  EXPECT_TRUE(RoyalPassChallenge::IsClaimedReward(0, kPaid));
  EXPECT_TRUE(RoyalPassChallenge::IsClaimedReward(30, kPaid));
}

}  // namespace
}  // namespace pelmora
