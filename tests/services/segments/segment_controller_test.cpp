#include "services/segments/segment_controller.h"

#include "engine/storage/assets.h"
#include "support/log_capture.h"
#include "support/services_test.h"

namespace pelmora {
namespace {

class SegmentTest : public ServicesTest {
 protected:
  LogCapture log;
};

// Every member of `written` must come back the same, or its name or type is misspelt.
void ExpectWithin(const Json& written, const Json& read, const std::string& path) {
  for (const auto& [name, value] : written.Members()) ExpectWithin(value, read[name], path + "." + name);
  for (size_t i = 0; i < written.Items().size(); ++i) ExpectWithin(written[i], read[i], fmt::format("{}[{}]", path, i));
  if (written.IsNumber()) {
    EXPECT_EQ(written.AsFloat(), read.AsFloat(NAN)) << path;
  } else if (!written.IsObject() && !written.IsArray()) {
    EXPECT_EQ(written.Dump(), read.Dump()) << path;
  }
}

void ExpectUsable(const RewardGroup& group) {
  using enum GiftType;
  EXPECT_FALSE(group.rewardData.empty());
  for (const RewardRandom& reward : group.rewardData) {
    if (reward.typeItem >= RoyalChestFree_1 && reward.typeItem <= RoyalChestIAP_6) continue;
    EXPECT_THAT(reward.typeItem, testing::AnyOf(Coin, Health, ReturnItem, MangetItem, FanItem, IceItem, AddSlotItem,
                                                X2WeeklyChallgeneItem, GoldName));
    EXPECT_EQ(reward.isUnlimited, reward.typeItem == Health || reward.typeItem == X2WeeklyChallgeneItem);
    EXPECT_GT(reward.amount, 0);
  }
}

TEST_F(SegmentTest, EveryValueOfTheShippedFileReachesAField) {
  const Json file = Assets::ReadJson("data/segments.json");
  for (const BaseDataSegemnt* section : CurrentSegment().Sections()) {
    const std::string key(section->RemoteKey());
    ASSERT_TRUE(file[0].Has(key)) << key;
    ExpectWithin(file[0][key], Json::Parse(section->ToJsonConfig()).value_or(Json()), key);
  }
}

TEST_F(SegmentTest, TheShippedRewardsCanAllBeCreditedAndUsed) {
  const SegmentData& segment = CurrentSegment();
  std::ranges::for_each(segment.coreGameData.config->starChestConfig.rewards, ExpectUsable);
  std::ranges::for_each(segment.coreGameData.config->levelChestConfig.rewards, ExpectUsable);
  std::ranges::for_each(segment.saleVideoData.config->videoGirl.rewards, ExpectUsable);
  for (const ChallengeType type : EnumValues<ChallengeType>()) {
    const auto challenge = segment.challengeData.GetChallengeConfig(type);
    EXPECT_GE(challenge->rewards.size(), 3u);
    EXPECT_GT(challenge->GetNumItemSpawn(), 0);
    std::ranges::for_each(challenge->rewards, ExpectUsable);
  }
}

TEST_F(SegmentTest, NoChestFillsBeforeItUnlocks) {
  constexpr int kMostStarsALevel = 3;
  const CoreGameData::CoreGameConfig& core = *CurrentSegment().coreGameData.config;
  EXPECT_LE(core.levelChestConfig.unlockLevel, core.levelChestConfig.levelSpacing);
  EXPECT_LT((core.starChestConfig.unlockLevel - 2) * kMostStarsALevel, core.starChestConfig.startRequirement);
}

TEST_F(SegmentTest, ARemoteSectionReplacesItsRecordWholeAndAnUnusableOneLeavesIt) {
  SegmentData& segment = CurrentSegment();
  const auto core = segment.coreGameData.config;
  const auto story = segment.storySegmentData.config;
  const auto keptPass = segment.challengeData.GetChallengeConfig(ChallengeType::RoyalPass);
  Activate({{"notifications_config", R"({"comeBackSeconds": 60})"},
            {"challenge_config", R"({"royalPass": {"level_unlock": 2}})"},
            {"core_game_config_segment", "[]"},
            {"current_segment", "3"}});
  EXPECT_TRUE(segment.notificationData.config->isActive) << "not before Init";

  SegmentController::Init();
  EXPECT_EQ(segment.notificationData.ToJsonConfig(), R"({"isActive":false,"comeBackSeconds":60})");
  EXPECT_EQ(segment.challengeData.GetChallengeConfig(ChallengeType::RoyalPass)->level_unlock, 2);
  EXPECT_FALSE(keptPass->rewards.empty()) << "a record that was kept lives on";
  EXPECT_EQ(segment.coreGameData.config, core);
  EXPECT_EQ(segment.storySegmentData.config, story);
  EXPECT_EQ(SegmentController::CurrentSegment(), 3);
}

TEST_F(SegmentTest, ARemoteSectionWithANumberOutOfRangeLeavesTheBuiltInOne) {
  SegmentData& segment = CurrentSegment();
  const auto core = segment.coreGameData.config;
  const auto notifications = segment.notificationData.config;
  const auto revive = segment.reviveData.config;
  Activate({{"core_game_config_segment", R"({"bootsConfig": {"undo": {"price": -100}, "manget": {"price": -1}}})"},
            {"notifications_config", R"({"comeBackSeconds": 2147483647})"},
            {"revive_config_segment", R"({"reviveData": [{"numCoinReviveOutSpace": -1}]})"}});

  SegmentController::Init();
  EXPECT_EQ(segment.coreGameData.config, core);
  EXPECT_EQ(segment.notificationData.config, notifications);
  EXPECT_EQ(segment.reviveData.config, revive);
  EXPECT_EQ(log.Count("holds a number out of range"), 3);
}

// Any value but 0 and 1 keeps the level as the first scene, so -1 there is no slip.
TEST_F(SegmentTest, MinusOnePassesOnlyWhereItMeansSomething) {
  Activate({{"core_game_config_segment", R"({"loadGameConfig": {"typeSenceFirstOnOpenGame": -1}})"}});
  SegmentController::Init();
  EXPECT_EQ(CurrentSegment().coreGameData.config->loadGameConfig.typeSenceFirstOnOpenGame, -1);
}

TEST_F(SegmentTest, EachSegmentGetsItsOwnCopy) {
  std::vector<SegmentData>& segments = SegmentController::Segments();
  segments.emplace_back(Json());
  Activate({{"ads_config", R"({"interstitials": {"minimumLevel": 8}})"}});
  SegmentController::Init();
  segments.front().adsData.config->interstitials.minimumLevel = 1;
  EXPECT_EQ(segments.back().adsData.config->interstitials.minimumLevel, 8);
}

TEST_F(SegmentTest, EmptyListsGiveNothing) {
  EXPECT_THAT(DrawRewards({{}, {{{GiftType::Coin, 5}}}}), testing::ElementsAre(RewardRandom(GiftType::Coin, 5)));
  EXPECT_EQ(ChallengeSegemtData::ChallengeConfigData().GetNumItemSpawn(), 0);
  EXPECT_FALSE(SaleSegemntData::SaleDataConfig().Extra(0));
  EXPECT_FALSE(ReviveData::ReviveDataConfig().StepFor(0));

  const ReviveData::ReviveDataConfig revive{.reviveData = {{.timeAddedRevive = 1}, {.timeAddedRevive = 2}}};
  EXPECT_EQ(revive.StepFor(5).value_or(ReviveData::ReviveDataModel()).timeAddedRevive, 2);
}

TEST_F(SegmentTest, PacksOfOneFamilyShareAnEntry) {
  using enum TypePackIAP;
  const SaleSegemntData& sales = CurrentSegment().saleData;
  const SaleSegemntData::SaleConfig& all = *sales.config;
  const std::pair<TypePackIAP, const SaleSegemntData::SaleDataConfig*> cases[] = {
      {BigRemoveAdsPack, &all.bigRemoveAdsPack}, {CoinShopPack_1, &all.saleCoinPack},
      {CoinShopPack_6, &all.saleCoinPack},       {WeeklySale, &all.weekendSalePack},
      {PickOne_1, &all.pickOneChoicePack},       {PickOne_7, &all.pickOneChoicePack},
      {ExtralBundle, &all.beginerPack}};
  for (const auto& [type, entry] : cases) EXPECT_EQ(sales.GetSaleConfig(type).get(), entry) << EnumName(type);
}

}  // namespace
}  // namespace pelmora
