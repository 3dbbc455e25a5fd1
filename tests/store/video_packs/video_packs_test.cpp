/*
 * Checks when the video pack is suggested, how showings at home use it up, and what a watched
 * video grants. The fixture sets the pack's delay, loss threshold and the player's level, so that
 * each condition can be moved alone. Tests then work through the controller and the pack, or tap
 * through the real boxes, and read the results back from the profile.
 */
#include "birds/level.h"
#include "foundation/profile/use_profile.h"
#include "services/segments/segment_controller.h"
#include "store/video_packs/sale_video_controller.h"
#include "support/reward_test.h"

namespace pelmora {
namespace {

using enum GiftType;

class VideoPacksTest : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    Entry().time_delay_show = 100;
    // The losses in a day from which the pack is suggested: 1 is too few, 2 is enough.
    Entry().parmaExtral = {2};
    UseProfile::SetCurrentLevel(Entry().level_unlock);
  }

  static SaleVideoData::VideoDataConfig& Entry() { return CurrentSegment().saleVideoData.config->videoGirl; }
  static SaleVideoController& Packs() { return SaleVideoController::Get(); }
  static PackVideoBase& Pack() { return *Packs().GetPack(TypePackVideo::VideoGirl); }
};

TEST_F(VideoPacksTest, IsSuggestedAfterLossesOrToAWinnerWithoutABooster) {
  UseProfile::SetNumberLoseLevelInDay(1);
  EXPECT_FALSE(Pack().IsCanShowSugget());
  UseProfile::SetNumberLoseLevelInDay(2);
  EXPECT_TRUE(Pack().IsCanShowSugget());
  Entry().parmaExtral.clear();
  EXPECT_FALSE(Pack().IsCanShowSugget());

  // With the list empty, losses no longer count, however many there are. An empty booster is not
  // enough by itself either; the level must also have been won.
  UseProfile::SetItem(IceItem, 0);
  EXPECT_FALSE(Pack().IsCanShowSugget());
  Level::SetHasBeenWinLevel(true);
  EXPECT_TRUE(Pack().IsCanShowSugget());
  Pack().Model()->SetTimeShowHomeNow();
  Play("clock +99");
  EXPECT_FALSE(Pack().IsCanShowSugget());
  // The delay of 100 is inclusive: refused at 99, allowed at exactly 100.
  Play("clock +1");
  EXPECT_TRUE(Pack().IsCanShowSugget());
}

TEST_F(VideoPacksTest, TwoShowingsAtHomeUseItUpUntilTheNextDay) {
  UseProfile::SetNumberLoseLevelInDay(2);
  // The first showing leaves the pack on offer, and the second takes it off.
  for (const bool staysOnOffer : {true, false}) {
    Pack().OnShowPopupSuggetHome();
    Packs().CheckSalePack();
    EXPECT_EQ(Packs().HasPackSale(), staysOnOffer);
  }
  EXPECT_EQ(UseProfile::NumberLoseLevelInDay(), 0);
  Packs().ResetDataNewDay();
  EXPECT_TRUE(Pack().CheckActive());
}

TEST_F(VideoPacksTest, AHomeButtonOpensItWithoutCounting) {
  // This edits shared data and is not undone. Each test runs in a process of its own, so no other
  // test sees it.
  PackVideoDatabase::Shipped().packs.back().isCanShowIconHome = true;
  Packs().InitState();
  CurrentSegment().challengeData.config = std::make_shared<decltype(ChallengeSegemtData::config)::element_type>();
  Play("include ads/_skip_story_lessons.play");
  Scenes::Load("HomeScene");
  Play("tap SaleButton/showBtn\n tap VideoGirlBox/noThankBtn");
  EXPECT_EQ(Pack().Model()->NumOfPurchased(), 0);
}

TEST_F(VideoPacksTest, APackWithoutAModelIsNeverOffered) {
  PackVideoDatabase::Shipped().packs.clear();
  Packs().Init();
  Packs().ResetDataNewDay();
  Packs().CheckSalePack();
  EXPECT_FALSE(Packs().HasPackSale());
  // A level must still start when there is no pack to suggest.
  Play("level 40\n until state Playing");
}

TEST_F(VideoPacksTest, AWatchedVideoGrantsOnlyWhatTheLastOpeningListed) {
  Entry().rewards.resize(4);
  Entry().rewards[0].rewardData = {{Coin, 50}};
  Entry().rewards[1].rewardData = {{None, 7}};
  Entry().rewards[2].rewardData = {{Health, 900, 0, true}};
  const int coins = UseProfile::Coin();
  Pack().OnClickIconBtn();
  // The corner tap one second after opening is ignored, and so is the later one inside the box.
  // Only the second corner tap closes it.
  Play("wait 1\n tap 10 10\n wait 1.1\n expect visible VideoGirlBox\n tap 270 400\n wait 1");
  Play("expect visible VideoGirlBox\n tap 10 10\n wait 1\n expect hidden VideoGirlBox");

  // Opened a second time, so that rewards kept from the first opening would show up as 100 coins
  // instead of 50.
  Pack().OnClickIconBtn();
  Play("tap watchVideoBtn\n tap TestAdvert/closeBtn\n wait 1");
  // Closing the advert early grants nothing and leaves the box open for another try.
  EXPECT_EQ(UseProfile::Coin(), coins);
  Play("tap watchVideoBtn\n until hidden VideoGirlBox");
  EXPECT_EQ(UseProfile::Coin(), coins + 50);
  EXPECT_TRUE(UseProfile::IsUnlimitedHealth());
  EXPECT_THAT(FloatingAmounts(), testing::ElementsAre("+50"));
}

}  // namespace
}  // namespace pelmora
