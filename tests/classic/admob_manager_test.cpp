/*
 * Checks that a request to show an advert is answered once, and with the right result. Each test
 * passes numbered callbacks that append to one list, then steps frames so that the answers arrive.
 * The loaded, rewarded and closed handlers are called by hand, in place of an advert network.
 */
#include "classic/services/admob_manager.h"

#include "classic/front_end_configs.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace pelmora::classic {
namespace {

using State = AdmobManager::ADS_CALLBACK_STATE;

class AdmobManagerTest : public EngineTest {
 protected:
  // What each request heard, by the order of the requests.
  AdmobManager::AdsCallback Hear(int request) {
    // The callback holds the fixture by pointer and has no owner to end it, so it must not be
    // called after the test.
    return {Owner::Forever(), [this, request](State state) { heard.emplace_back(request, state); }};
  }

  AdmobManager& ads = Node::MakeRoot("ads").Add<AdmobManager>();
  std::vector<std::pair<int, State>> heard;
};

// Nothing can be shown, so each request is told no, once, and a later request is never answered in its place.
TEST_F(AdmobManagerTest, EveryShowRequestIsAnsweredOnce) {
  EXPECT_FALSE(ads.isRewardAds_Avaiable());
  EXPECT_FALSE(ads.isInterstititalAds_Avaiable());
  ads.ShowRewardAd_CallBack(Hear(1), "", 0);
  ads.ShowRewardAd_CallBack(Hear(2), "", 0);
  ads.ShowInterstitialAd_CallBack(Hear(3));
  // Answers come on a later frame, never inside the call that asked.
  EXPECT_TRUE(heard.empty());
  Step(3);
  EXPECT_THAT(heard, testing::UnorderedElementsAre(std::pair(1, State::FAIL), std::pair(2, State::FAIL),
                                                   std::pair(3, State::FAIL)));
}

TEST_F(AdmobManagerTest, AWiredAdvertAnswersByWhetherItsRewardWasEarned) {
  ads.HoldRewardedAd();
  ads.HandleRewardedAdLoaded();
  ASSERT_TRUE(ads.isRewardAds_Avaiable());
  ads.ShowRewardAd_CallBack(Hear(1), "", 0);
  // The reward must be reported before the close, since closing settles the answer; the second
  // advert closes without one and fails.
  ads.HandleRewardedAdRewarded("coins", 1);
  ads.HandleRewardedAdClosed();
  ads.HandleRewardedAdLoaded();
  ads.ShowRewardAd_CallBack(Hear(2), "", 0);
  ads.HandleRewardedAdClosed();
  // The second request has its answer by now, so this late failure must add nothing.
  ads.HandleRewardedAdFailedToShow("late");
  Step(3);
  EXPECT_THAT(heard, testing::ElementsAre(std::pair(1, State::SUCCESS), std::pair(2, State::FAIL)));
  EXPECT_EQ(ads.TimeLastShowReward(), FrontEndConfigs::GetTimeStamp());
}

TEST_F(AdmobManagerTest, WithAdvertsRemovedTheBannerIsLeftAsItIs) {
  ads.Request_Banner();
  ASSERT_TRUE(ads.HasBannerView());
  FrontEndConfigs::SetRemoveAd();
  ads.Request_Banner();
  EXPECT_TRUE(ads.HasBannerView());
  EXPECT_EQ(ads.BannersMade(), 1);
  EXPECT_FALSE(ads.isInterstititalAds_Avaiable());
}

}  // namespace
}  // namespace pelmora::classic
