/*
 * Checks the segment data: that the shipped file reaches its fields, that its values are usable,
 * and how remote sections replace the built-in records. The remote tests put values into the
 * remote configuration and call SegmentController::Init, which makes the segments take them over.
 * A section is taken whole or refused whole, so the tests compare either the record's pointer or
 * its JSON text before and after. Refusals are also counted in the captured log. ValuesInMemory
 * stands in for the service where thousands of values have to be tried.
 */
#include "services/segments/segment_controller.h"

#include "engine/storage/assets.h"
#include "platform/remote_config/remote_config.h"
#include "support/json_leaves.h"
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
  // Only what `written` holds is visited, so fields that the file leaves out and the record adds
  // do not fail.
  for (const auto& [name, value] : written.Members()) ExpectWithin(value, read[name], path + "." + name);
  for (size_t i = 0; i < written.Items().size(); ++i) ExpectWithin(written[i], read[i], fmt::format("{}[{}]", path, i));
  if (written.IsNumber()) {
    // Numbers are compared as floats, so that a different spelling of the same number passes. NAN
    // equals nothing, itself included, so a number that is absent or of another kind fails.
    EXPECT_EQ(written.AsFloat(), read.AsFloat(NAN)) << path;
  } else if (!written.IsObject() && !written.IsArray()) {
    EXPECT_EQ(written.Dump(), read.Dump()) << path;
  }
}

void ExpectUsable(const RewardGroup& group) {
  using enum GiftType;
  EXPECT_FALSE(group.rewardData.empty());
  for (const RewardRandom& reward : group.rewardData) {
    // Chests are told by their place in the enum, so the chest types have to stay together between
    // these two. They skip the checks of kind and amount below.
    if (reward.typeItem >= RoyalChestFree_1 && reward.typeItem <= RoyalChestIAP_6) continue;
    EXPECT_THAT(reward.typeItem, testing::AnyOf(Coin, Health, ReturnItem, MangetItem, FanItem, IceItem, AddSlotItem,
                                                X2WeeklyChallgeneItem, GoldName));
    // This holds both ways: the two timed gifts must be unlimited, and the others must not be.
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
  // With an unlock level of 5, for example, the left side is 3 times 3 stars, or 9, so the chest
  // would have to ask for at least 10.
  EXPECT_LT((core.starChestConfig.unlockLevel - 2) * kMostStarsALevel, core.starChestConfig.startRequirement);
}

TEST_F(SegmentTest, ARemoteSectionReplacesItsRecordWholeAndAnUnusableOneLeavesIt) {
  SegmentData& segment = CurrentSegment();
  // Equal pointers after Init show that the segment still holds the very same record, which equal
  // values alone could not show.
  const auto core = segment.coreGameData.config;
  const auto story = segment.storySegmentData.config;
  const auto keptPass = segment.challengeData.GetChallengeConfig(ChallengeType::RoyalPass);
  // The four values cover different cases: a section with a member left out, one with a single
  // nested member, one that is a list where an object belongs, and a plain number. The story
  // section is not served at all.
  Activate({{"notifications_config", R"({"comeBackSeconds": 60})"},
            {"challenge_config", R"({"royalPass": {"level_unlock": 2}})"},
            {"core_game_config_segment", "[]"},
            {"current_segment", "3"}});
  EXPECT_TRUE(segment.notificationData.config->isActive) << "not before Init";

  SegmentController::Init();
  // The built-in record was active, as checked above. The served section names only the delay, so
  // isActive falls back to false: members of the old record are not merged in.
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
  // The core section holds two bad prices, to show that one refusal covers a section. The
  // notification delay is the largest 32-bit int, so it fits its type and must still be refused.
  Activate({{"core_game_config_segment", R"({"bootsConfig": {"undo": {"price": -100}, "manget": {"price": -1}}})"},
            {"notifications_config", R"({"comeBackSeconds": 2147483647})"},
            {"revive_config_segment", R"({"reviveData": [{"numCoinReviveOutSpace": -1}]})"}});

  SegmentController::Init();
  EXPECT_EQ(segment.coreGameData.config, core);
  EXPECT_EQ(segment.notificationData.config, notifications);
  EXPECT_EQ(segment.reviveData.config, revive);
  // One line for each of the three sections, although four numbers are bad.
  EXPECT_EQ(log.Count("holds a number out of range"), 3);
}

// What no member of a remote section may hold, by the kind that the member was written as.
std::vector<Json> WrongFor(const Json& written) {
  std::vector<Json> wrong = {Json("x"), Json(), Json::Object(), Json::Array(), Json(1e12)};
  // 3e9 is a whole number but lies above the 32-bit limit of 2147483647. The negative sample is -5
  // and not -1, because one integer member does accept -1.
  if (written.IsInteger()) wrong.insert(wrong.end(), {Json(0.5), Json(3e9), Json(true), Json(-5)});
  // 1e40 is a valid double but lies beyond the largest float, about 3.4e38.
  if (written.IsNumber() && !written.IsInteger()) wrong.insert(wrong.end(), {Json(true), Json(-0.5), Json(1e40)});
  if (written.IsBool()) wrong.insert(wrong.end(), {Json(0), Json(1)});
  // The list is replaced and not extended, because the text "x" would be a good value for a
  // string.
  if (written.IsString()) wrong = {Json(5), Json(), Json::Object(), Json::Array(), Json(true)};
  return wrong;
}

// The record with each list cut to its first item, which stands for the others, so that each round reads less.
Json FirstItemsOnly(const Json& json) {
  // An empty list has no first item and is returned as it is.
  if (json.IsArray()) return json.Items().empty() ? json : Json::Array({FirstItemsOnly(json[0])});
  if (!json.IsObject()) return json;
  Json object = Json::Object();
  for (const auto& [name, value] : json.Members()) object.Set(name, FirstItemsOnly(value));
  return object;
}

// A remote configuration held in memory, for a test that swaps its values by the thousand.
class ValuesInMemory final : public RemoteConfig {
 public:
  // Both fetches report back within the call, so a round needs no time to pass.
  void Fetch(TimeSpan /*cacheExpiry*/, Callback<Outcome> done) override { done(Outcome::Ok); }
  void FetchAndActivate(Callback<Outcome> done) override { done(Outcome::Ok); }
  FetchInfo Info() const override { return {.status = FetchInfo::Status::Success}; }
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
  }
  std::optional<std::string> Value(std::string_view key) const override {
    // The map's std::less<> allows the search by string_view without building a string first.
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  }

  std::map<std::string, std::string, std::less<>> values;
};

// Each round spoils one member of every section at once, so that the rounds are as many as the largest section has
// members times the bad values.
TEST_F(SegmentTest, AMemberOfTheWrongKindOrRangeRefusesItsWholeSectionWithALineNamingIt) {
  // One section's share of the work. Each entry of `spoilt` pairs a member with one bad value for
  // it, and the round number is the index into that list.
  struct Case {
    std::string key;
    Json builtIn;
    std::string builtInText;
    std::vector<std::pair<JsonLeaf, Json>> spoilt;
  };
  std::vector<Case> cases;
  size_t rounds = 0;
  for (const BaseDataSegemnt* section : CurrentSegment().Sections()) {
    Case& each = cases.emplace_back();
    each.key = section->RemoteKey();
    // The full text is kept for comparing the record after each round. The cut copy below serves
    // only as the base for spoiled values.
    each.builtInText = section->ToJsonConfig();
    each.builtIn = FirstItemsOnly(Json::Parse(each.builtInText).value());
    const std::vector<JsonLeaf> leaves = LeavesOf(each.builtIn);
    // A section without members would yield no bad values and pass without having been tested.
    ASSERT_FALSE(leaves.empty()) << each.key;
    for (const JsonLeaf& leaf : leaves) {
      for (const Json& wrong : WrongFor(leaf.written)) each.spoilt.emplace_back(leaf, wrong);
    }
    rounds = std::max(rounds, each.spoilt.size());
  }

  ValuesInMemory& served = RemoteConfig::Use<ValuesInMemory>();
  for (size_t round = 0; round < rounds; ++round) {
    // A section that has run out of bad values is no longer served, and keeps its built-in record.
    for (const Case& each : cases) {
      // A section of three integers has 3 times 9 bad values and is served in rounds 0 to 26. One
      // with a single bool has 7 and drops out after round 6.
      if (round < each.spoilt.size()) {
        const auto& [leaf, wrong] = each.spoilt[round];
        served.values[each.key] = Replaced(each.builtIn, leaf.steps, wrong).Dump();
      } else {
        served.values.erase(each.key);
      }
    }
    // A new capture each round, so that the counts below do not include lines from earlier rounds.
    const LogCapture lines;
    // The reload has to come before Init, because the set of served keys shrinks as sections run
    // out of bad values.
    RemoteConfigController::ReloadFirebaseKeys();
    SegmentController::Init();
    // The cases were collected in the order of Sections(), so one index fits both lists.
    for (size_t i = 0; i < cases.size(); ++i) {
      const Case& each = cases[i];
      if (round >= each.spoilt.size()) continue;
      EXPECT_EQ(CurrentSegment().Sections()[i]->ToJsonConfig(), each.builtInText) << served.values[each.key];
      const auto& [leaf, wrong] = each.spoilt[round];
      // A wrong kind and a number out of range are logged in different words, and exactly one of
      // the two must appear. The space after the place keeps a member from matching a longer name
      // that begins the same way.
      EXPECT_EQ(lines.Count(fmt::format("{}, exception: {} ", each.key, leaf.place)) +
                    lines.Count(fmt::format("{} holds a number out of range ({} ", each.key, leaf.place)),
                1)
          << each.key << " " << leaf.place << " = " << wrong.Dump();
    }
  }
}

// Any value but 0 and 1 keeps the level as the first scene, so -1 there is no slip.
TEST_F(SegmentTest, MinusOnePassesOnlyWhereItMeansSomething) {
  Activate({{"core_game_config_segment", R"({"loadGameConfig": {"typeSenceFirstOnOpenGame": -1}})"}});
  SegmentController::Init();
  EXPECT_EQ(CurrentSegment().coreGameData.config->loadGameConfig.typeSenceFirstOnOpenGame, -1);
}

TEST_F(SegmentTest, EachSegmentGetsItsOwnCopy) {
  std::vector<SegmentData>& segments = SegmentController::Segments();
  // Adding to the vector may move its elements, so the test holds no reference to a single segment
  // across this call.
  segments.emplace_back(Json());
  Activate({{"ads_config", R"({"interstitials": {"minimumLevel": 8}})"}});
  SegmentController::Init();
  // If both segments shared one record, this write would show up in the other and the next line
  // would read 1.
  segments.front().adsData.config->interstitials.minimumLevel = 1;
  EXPECT_EQ(segments.back().adsData.config->interstitials.minimumLevel, 8);
}

TEST_F(SegmentTest, EmptyListsGiveNothing) {
  // The empty group adds nothing and does not stop the group after it from being drawn.
  EXPECT_THAT(DrawRewards({{}, {{{GiftType::Coin, 5}}}}), testing::ElementsAre(RewardRandom(GiftType::Coin, 5)));
  EXPECT_EQ(ChallengeSegemtData::ChallengeConfigData().GetNumItemSpawn(), 0);
  EXPECT_FALSE(SaleSegemntData::SaleDataConfig().Extra(0));
  EXPECT_FALSE(ReviveData::ReviveDataConfig().StepFor(0));

  const ReviveData::ReviveDataConfig revive{.reviveData = {{.timeAddedRevive = 1}, {.timeAddedRevive = 2}}};
  // Index 5 lies past the two steps, so the last one serves. An empty result would become a
  // default model and fail the comparison.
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
  // Addresses are compared, so a copy of the right entry would not pass.
  for (const auto& [type, entry] : cases) EXPECT_EQ(sales.GetSaleConfig(type).get(), entry) << EnumName(type);
}

}  // namespace
}  // namespace pelmora
