/*
 * Exercises time arithmetic and formatting, list and angle helpers, the country lookup, the node
 * pool and singletons. The first two suites call static functions and need no engine. The UtilTest
 * cases run on EngineTest and call Step between an action and its check, because the lookup's
 * answer and the destruction of a node are looked for only after frames have passed.
 */
#include "engine/storage/files.h"
#include "engine/system/settings.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/helper.h"
#include "foundation/util/simple_pool.h"
#include "foundation/util/singleton.h"
#include "foundation/util/time_manager.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

using UtilTest = EngineTest;
class Only : public Singleton<Only> {};

TEST(TimeManagerTest, CountsAcrossMillenniaAndFormatsEachRange) {
  // 2000 years hold 500 - 20 + 5 = 485 leap days, so the span is 2000 * 365 + 485 = 730,485 days;
  // in seconds that no longer fits 32 bits.
  EXPECT_EQ(TimeManager::CaculateTime({2001, 1, 1}, DateTime::Min()), 730'485LL * 86'400);
  // 7 March 2027 is a Sunday: weeks start on Monday, and the last minute of Sunday still belongs
  // to the old week.
  EXPECT_EQ(TimeManager::ParseTimeStartWeek({2027, 3, 7, 23, 59}), DateTime(2027, 3, 1));
  EXPECT_EQ(TimeManager::GetLastDayOfMonth({2028, 2, 3}), DateTime(2028, 2, 29));
  for (const auto& [t, texts] : {std::pair(7, "00:00:07|00:00:07|00:07|7s"),
                                 {754, "00:12:34|00:12:34|12:34|12m"},
                                 {3605, "1:00:05|1:00:05|1h:00|1h"},
                                 {90061, "1 Day 1 Hour|1d 1h 1m|1d|1d"}}) {
    EXPECT_EQ(fmt::format("{}|{}|{}|{}", TimeManager::ShowTime(t), TimeManager::ShowTime6(t), TimeManager::ShowTime5(t),
                          TimeManager::ShowTime4(t)),
              texts);
  }
}

TEST(HelperTest, SortsPicksAndTurns) {
  std::vector<int> list = {21, 22, 10};
  // Only the tens are compared, so 21 and 22 are equal. Swapping 10 with the leading 21 puts 21
  // behind 22: the sort does not keep the order of equals.
  EXPECT_THAT(Helper::SelectionSortList(list, [](int a, int b) { return a / 10 - b / 10; }),
              testing::ElementsAre(10, 22, 21));
  EXPECT_EQ(Helper::RandomCustom(-2, 3, {0, 2}), 1);
  EXPECT_THROW(Helper::RandomCustom(-2, 2, {0, 1}), std::invalid_argument);
  EXPECT_LT(Distance(Helper::GetDirectionFromAngle_2({0, -1}, -150, {3, 4}), {-0.5, 0.866}), 1e-3);
  EXPECT_LT(Distance(Helper::GetDirectionFromAngle_2({0, -1}, 230), {0.766, 0.643}), 1e-3);
}

TEST_F(UtilTest, OnlyAKnownCountryIsStoredOrLogged) {
  const LogCapture log;
  Settings::Set("countryLookup.url", "file://{data}/where");
  for (const char* answer :
       {"<html>", R"({"ip": "secret"})", R"({"country": "../secret"})", R"({"ip": "secret", "country": "VN"})"}) {
    // Runs before each write, so it judges the answer of the previous round; the fourth answer,
    // which names a real country, is judged after the loop.
    EXPECT_EQ(UseProfile::FlagLink(), "");
    Files::Write(dataFolder / "where", answer);
    Helper::GetCountryByIP();
    Step(3);
  }
  ASSERT_THAT(UseProfile::FlagLink(), testing::EndsWith("/VN.png"));
  EXPECT_TRUE(Files::Exists(UseProfile::FlagLink().substr(std::string_view("file://").size())));
  EXPECT_FALSE(log.Has("secret"));
}

TEST_F(UtilTest, APoolReusesItsOwnAndDestroysStrangers) {
  const Template coin("Coin", [](Node&) {});
  Node& first = SimplePool::Spawn(coin, {1, 2});
  EXPECT_TRUE(first.IsActiveInTree());
  SimplePool::Despawn(first);
  // The repeated despawn must not store the node twice, or the next two spawns would both hand out
  // first instead of making "Coin (2)".
  SimplePool::Despawn(first);
  EXPECT_EQ(&SimplePool::Spawn(coin), &first);
  EXPECT_EQ(SimplePool::Spawn(coin).Name(), "Coin (2)");
  // Made by the template and not by Spawn, so the pool does not know this node and destroys it
  // rather than keeping it.
  const Ref<Node> stranger = coin.Make();
  SimplePool::Despawn(*stranger);
  Step();
  EXPECT_FALSE(stranger);
}

TEST_F(UtilTest, ASecondSingletonDestroysItself) {
  const Ref<Only> first = Node::MakeRoot("first").Add<Only>();
  const Ref<Only> second = Node::MakeRoot("second").Add<Only>();
  Step();
  EXPECT_TRUE(first && Only::Instance() == first && !second);
}

}  // namespace

}  // namespace pelmora
