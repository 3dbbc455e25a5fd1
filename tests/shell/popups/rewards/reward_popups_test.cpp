/*
 * Plays the two reward popups built on Show and Claim through scripted taps and waits, then
 * compares row texts, floating amounts, the coin balance and the number of claim actions run. A
 * showing takes its rewards, an action to run on the claim and, for the normal and chest popups,
 * an offer to multiply the rewards after a video. The boxes come from Setup() and are shown again
 * within one test, so much of what is checked is that nothing of an earlier showing leaks into the
 * next.
 */
#include "foundation/profile/use_profile.h"
#include "shell/popups/rewards/multiplier_offer.h"
#include "shell/popups/rewards/popup_reward_base.h"
#include "shell/popups/rewards/v_popup_reward_chest.h"
#include "shell/popups/rewards/v_popup_reward_normal.h"
#include "support/reward_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

class RewardPopups : public RewardTest {
 protected:
  int claims = 0;
  // Owner::Forever() ties the action to no node, so it still runs when the popup that holds it has
  // closed.
  Action countClaim{Owner::Forever(), [this] { ++claims; }};
  std::vector<RewardRandom> fiftyCoins{{GiftType::Coin, 50}};
};

TEST_F(RewardPopups, TheListShowsOnlyTheLatestRewardsAndIsClaimedOncePerShowing) {
  auto& box = PopupRewardBase::Setup();
  box.Show({{.type = GiftType::Coin, .amount = 30},
            {.type = GiftType::RemoveAds},
            {.type = GiftType::Health, .amount = 7200, .isUnlimited = true}},
           countClaim);
  // An unlimited amount is a time in seconds: 7200 / 3600 gives "2h". RemoveAds has no amount, and
  // its row keeps an empty text.
  EXPECT_THAT(Texts(box, "valueTxt"), ElementsAre("30", "", "2h"));
  Play("tap PopupRewardBase/claimBtn");
  // The tap has already claimed, so this direct call must leave the count at 1.
  box.Claim();
  EXPECT_EQ(claims, 1);

  // Shown again while it is still closing, then closed without a tap.
  box.Show({{.type = GiftType::Coin, .amount = 5}}, countClaim);
  EXPECT_THAT(Texts(box, "valueTxt"), ElementsAre("5"));
  // Showing the box again arms a new claim but does not run it. Only the Close() below takes the
  // count to 2, since closing without a tap also claims.
  EXPECT_EQ(claims, 1);
  box.Close();
  Pass(1);
  EXPECT_EQ(claims, 2);
}

TEST_F(RewardPopups, AClaimActionMayShowTheSamePopupAgain) {
  // This runs as the claim action of the first showing, so the box is shown anew from inside its
  // own claim. Only the second showing carries countClaim, which is why one claim is expected
  // after two taps.
  const auto showNext = [this] { VPopupRewardNormal::Setup().Show({{GiftType::Coin, 7}}, Reason::none, countClaim); };
  VPopupRewardNormal::Setup().Show(fiftyCoins, Reason::none, {Owner::Forever(), showNext});
  Play("tap VPopupRewardNormal/claimBtn\n wait 1\n tap VPopupRewardNormal/claimBtn");
  EXPECT_THAT(FloatingAmounts(), ElementsAre("+50", "+7"));
  EXPECT_EQ(claims, 1);
}

TEST_F(RewardPopups, DecliningTheOfferIsPossibleAfterASecondAndGrantsNothing) {
  const int coins = UseProfile::Coin();
  VPopupRewardNormal::Setup().Show(fiftyCoins, Reason::daily_login, countClaim, true, 3);
  Play(R"(wait 0.9
          expect text VPopupRewardNormal/claimVideoBtn/label Claim ×3
          expect hidden VPopupRewardNormal/claimBtn
          expect hidden claimNoThankBtn
          tap claimNoThankBtn
          wait 1)");
  EXPECT_THAT(FloatingAmounts(), ElementsAre("+50"));
  EXPECT_EQ(claims, 1);
  // The claim action ran and "+50" floated up, yet the balance is as before: the popup shows the
  // base reward and leaves the granting of it to others.
  EXPECT_EQ(UseProfile::Coin(), coins);
}

TEST_F(RewardPopups, AVideoGrantsTheRestOnceAndNeverTakesAnythingBack) {
  // The total is 50 times the multiplier, but never under 50. With 3 it is 150 and the video adds
  // 100; with -2 a plain product would be -100 and would take 150 coins away.
  for (const auto& [multiplier, total] : {std::pair{3, 150}, {1, 50}, {0, 50}, {-2, 50}}) {
    SCOPED_TRACE(multiplier);
    const int coins = UseProfile::Coin();
    auto& box = VPopupRewardChest::Setup();
    box.Show(TypeChest::DailyLoginChest, fiftyCoins, Reason::daily_login, true, multiplier);
    Play("until visible claimVideoBtn\n expect hidden tabToClaimBtn");
    Play("tap claimVideoBtn\n until visible TestAdvert\n until hidden TestAdvert");
    // The video has already granted the rest, so this second call must add nothing.
    box.GetNode().GetInChildren<MultiplierOffer>()->GrantRest();
    EXPECT_EQ(UseProfile::Coin(), coins + total - 50);

    Play("wait 1.5\n expect hidden claimNoThankBtn\n tap tabToClaimBtn");
    EXPECT_THAT(FloatingAmounts(), ElementsAre("+" + std::to_string(total)));
    Pass(1);
  }
}

TEST_F(RewardPopups, AMultipliedRowCountsUpAndBringsBackTheClaimButton) {
  // Times are multiplied like coins: 1800 seconds doubled are 3600, which the row shows as "1h",
  // beside 50 coins doubled to 100.
  auto& box = VPopupRewardNormal::Setup().Show({{GiftType::Coin, 50}, {GiftType::Health, 1800, 0, true}}, Reason::none,
                                               countClaim, true, 2);
  Play("tap claimVideoBtn\n until visible TestAdvert\n until hidden TestAdvert");
  Pass(1.5);
  EXPECT_THAT(Texts(box, "valueTxt"), ElementsAre("100", "1h"));
  Play("expect hidden claimVideoBtn\n tap VPopupRewardNormal/claimBtn");
  EXPECT_THAT(FloatingAmounts(), ElementsAre("+100", "1h"));
}

TEST_F(RewardPopups, WithNoRewardThereIsNoOfferNorAClaimButStillAWayOut) {
  // The offer is asked for with a multiplier of 2, but there is nothing to multiply. The button
  // then serves only to leave, and its hint says so.
  VPopupRewardChest::Setup().Show(TypeChest::StoryChest, {}, Reason::none, true, 2);
  Play("until visible tabToClaimBtn\n expect text tabToClaimBtn/hint Tap to continue");
  Play("tap tabToClaimBtn\n until hidden VPopupRewardChest");
  // The same box, with something in it, asks for the claim again.
  VPopupRewardChest::Setup().Show(TypeChest::StoryChest, fiftyCoins, Reason::none, false, 1);
  Play("until visible tabToClaimBtn\n expect text tabToClaimBtn/hint Tap to claim\n tap tabToClaimBtn");
  // The action is empty as well as the list, and the claim button must still close the popup.
  VPopupRewardNormal::Setup().Show({}, Reason::none, {}, true, 2);
  Play("tap VPopupRewardNormal/claimBtn\n until hidden VPopupRewardNormal");
}

}  // namespace
}  // namespace pelmora
