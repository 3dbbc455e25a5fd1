/*
 * Pins the generator to the standard's sequence for a seed and checks the ends of its ranges.
 */
#include "engine/core/random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace pelmora {
namespace {

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
  // The C++ standard names this generator's 10,000th number for this seed: 9981545732273789042.
  Random::Seed(5489);
  // These 9,999 draws leave the 10,000th for Range, which returns its remainder by a million: the
  // last six digits.
  for (int i = 1; i < 10'000; ++i) Random::Value();
  EXPECT_EQ(Random::Range(0, 1'000'000), 789'042);
}

TEST(Random, RangesLeaveOutTheirUpperEnd) {
  Random::Seed(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(Random::Range(2.0f, 3.0f), testing::AllOf(testing::Ge(2), testing::Lt(3)));
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(Random::Range(4, 4), 4);
  // The width of this range does not fit in an int.
  EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace pelmora
