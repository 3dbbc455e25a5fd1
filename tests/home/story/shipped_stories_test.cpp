/*
 * Plays all shipped stories in order with exactly the hammers that the whole campaign gives. Each
 * story is checked for faults and missing texts, built element by element, finished, and left for
 * the next one through the map. The hammers are handed out once at the start, so a price that is
 * too high anywhere stops the run at the story that cannot be finished.
 */
#include <set>

#include "engine/core/text.h"
#include "engine/storage/assets.h"
#include "engine/text/text_table.h"
#include "foundation/profile/use_profile.h"
#include "home/story/story_simple_data.h"
#include "home/story/story_test.h"

namespace pelmora {
namespace {

// The number of shipped level files, which are numbered from 1.
constexpr int kLevels = 242;

int HammersOfTheCampaign() {
  int hammers = DataUserStory::kFirstHammers;
  for (int level = 1; level <= kLevels; ++level) {
    // A level pays one hammer more than its grade: 1 for idHardMode 0, 3 for idHardMode 2.
    hammers += Assets::ReadJson(Format("levels/LevelsJson/Level{0}.json", level))["idHardMode"].AsInt() + 1;
  }
  return hammers;
}

void ExpectTexts(const std::vector<std::string>& keys) {
  // A missing text comes back as its own key, so equality means that the table has no entry.
  for (const std::string& key : keys) EXPECT_NE(TextTable::Get(key), key);
}

// None when nothing is on offer.
Ref<StoryElement> NextToBuild(const StoryBase& story) {
  // Follows the order of the records, and asks again after each build because building one element
  // can open others.
  for (const auto& record : DataUserStory::ProgessData().dataProgessBuild) {
    if (record.IsCanAppear()) return story.GetElementInWave(record.wave, record.id);
  }
  return nullptr;
}

TEST_F(StoryTest, TheCampaignsHammersBuildEveryShippedStoryToItsEnd) {
  OpenStory(0, HammersOfTheCampaign());
  const int count = StoryController::Get().GetTotalStory();
  // An assertion, since the loop and the steps after it depend on this number.
  ASSERT_EQ(count, 8);
  std::set<std::string> kinds;

  for (int index = 0; index < count; ++index) {
    SCOPED_TRACE(index);
    ASSERT_EQ(DataUserStory::CurrentStory(), index);
    const Ref<StoryBase> story = StoryController::PlayableStory();
    const StoryTemplate& content = story->Content();
    EXPECT_EQ(content.FindFault(), "");
    ExpectTexts(content.conversionsStart);
    ExpectTexts(content.conversionsEnd);
    ExpectTexts({content.contentStortStr, content.contentStoryFinishStr});
    for (const Ref<StoryElement>& element : story->Elements()) {
      const StoryElementData& data = element->Data();
      // Gathers the kinds over all stories; the last check needs every kind of element to occur
      // somewhere.
      kinds.insert(data.kind);
      ExpectTexts(data.conversations);
      // Only an element with a connect element tells its dependants that it is built.
      if (data.isDependencyElement)
        EXPECT_TRUE(story->Elements().at(data.idDependencyElement)->Data().isHasConnectElement);
    }

    const int coins = UseProfile::Coin();
    while (const Ref<StoryElement> element = NextToBuild(*story)) Build(element->Data().name);
    ASSERT_TRUE(StoryController::IsCurrentStoryFinish());
    // Skips the closing conversation and declines the extra offer, so only the first reward's
    // plain amount may be added to the coins.
    Play("tap ConversionStoryView/skipBtn\ntap CompleteStoryBox/continueBtn\nwait 3\ntap claimNoThankBtn\nwait 4");
    EXPECT_EQ(UseProfile::Coin(), coins + content.rewardsStory.front().amount);
    // The last story has no successor, so there is nothing to open on the map.
    if (index + 1 < count) Play("tap MapStoryBox/helpBtn\ntap ConversionStoryView/skipBtn");
  }

  Play("expect hidden MapStoryBox/helpBtn\ntap MapStoryBox/closeBtn\nexpect hidden storyBtnParents");
  // The campaign must be enough for everything but leave little over, which catches prices that
  // are too low as well.
  EXPECT_LT(DataUserStory::CurrentHammer(), 20);
  EXPECT_THAT(kinds, testing::UnorderedElementsAre("Plain", "Character", "Heater", "MatchBox", "MultiBody", "TwoPos",
                                                   "Sweeping", "Wall"));
}

}  // namespace
}  // namespace pelmora
