/*
 * Covers what happens when story elements are built: the order of unlocking, payment, the final
 * sweep, animations and conversations. Tests use either a shipped story opened with a given number
 * of hammers or a small made-up one with just the flags in question. Building changes the saved
 * progress first and plays the animation afterwards, so many checks come right after the click,
 * with no frame in between.
 */
#include "engine/graphics/rig.h"
#include "engine/notices/event_bus.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "home/story/conversion_story_view.h"
#include "home/story/story_scene_view.h"
#include "home/story/story_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

constexpr int kParlour = 1;

// The IDs come in record order, so ElementsAre also checks the order of the offer.
std::vector<int> IdsOnOffer() {
  std::vector<int> ids;
  for (const auto& record : DataUserStory::ProgessData().dataProgessBuild) {
    if (record.IsCanAppear()) ids.push_back(record.id);
  }
  return ids;
}

// The element must have a Rig at or below its node.
std::string ClipOf(const StoryElement& element) { return element.GetNode().GetInChildren<Rig>()->CurrentClip(); }

// Starts a story of one wave with no pictures, beside the one on show. Its last element is the sweep.
StoryBase& StartMadeUpStory(std::vector<StoryElementData> elements) {
  // The sweep is added before the numbering, so that it too gets an ID equal to its place in the
  // list, as the template's rules demand.
  elements.push_back({.isSweeping = true});
  for (int id = 0; StoryElementData & element : elements) element.ID = id++;
  const auto content = std::make_shared<StoryTemplate>(StoryTemplate{.lstWaveStory = {{0, true, elements}}});
  DataUserStory::ProgessDataSync progress;
  progress.StartStory(*content);
  // The progress is saved before the scene is made and initialised, so that the elements start
  // from records of this story and not of the one opened before.
  progress.SaveData();
  StoryBase& story = MakeStoryScene(StoryHomeController::Instance()->ParentStory(), content, false);
  story.Init();
  return story;
}

TEST_F(StoryTest, ElementsUnlockOneAtATimeAfterWhatTheyNeedAndTheSweepComesLast) {
  GoHome();
  // Five elements in all. 0 opens first, 1 is connected to 3 and waits for it, 2 builds by itself
  // at the end and is not offered, and 4 is the added sweep; hence the order 0, 3, 1, 4.
  StoryBase& story = StartMadeUpStory({{.isFirstCanBuild = true},
                                       {.isHasConnectElement = true, .idConnectElement = 3},
                                       {.isAutoBuildOnFinsih = true},
                                       {}});
  EXPECT_THAT(IdsOnOffer(), ElementsAre(0));
  for (const auto& [built, next] : {std::pair{0, 3}, {3, 1}, {1, 4}}) {
    story.OnElementInWaveBuild(built, 0, false);
    EXPECT_THAT(IdsOnOffer(), ElementsAre(next));
  }
  EXPECT_EQ(DataUserStory::ProgessData().GetTotalElement(), 4);
}

TEST_F(StoryTest, ABuildIsPaidOnceAndOnlyWhenItCanBe) {
  OpenStory(0, 4);
  Element("cottage").OnClickBuild();
  // The second click comes before any frame has passed. The cottage costs 2, so 4 hammers must
  // become 2 and not 0.
  Element("cottage").OnClickBuild();
  EXPECT_EQ(DataUserStory::CurrentHammer(), 2);
  EXPECT_THAT(IdsOnOffer(), ElementsAre(1, 2));

  // The flowers cost 3 and 2 hammers are left, so the message asks for one more and nothing is
  // spent.
  Play(R"(tap ConversionStoryView/skipBtn
          tap build_flowers/buildBtn
          until text hammerLeftTxt You need 1 more hammer. Win a level to earn it!)");
  EXPECT_EQ(DataUserStory::CurrentHammer(), 2);
  EXPECT_FALSE(Element("flowers").IsBuilt());
}

TEST_F(StoryTest, TheSweepFinishesAndRewardsBeforeAnythingMoves) {
  OpenStory(0, 5);
  for (const Ref<StoryElement>& element : StoryController::CurrentStory()->Elements()) {
    // Builds the rest without paying; 5 hammers would not cover their prices. The element that
    // builds itself at the end is left to the sweep.
    if (!element->Data().isSweeping && !element->Data().isAutoBuildOnFinsih) element->AutoBuildData();
  }
  const int coins = UseProfile::Coin();
  Element("sweep").OnClickBuild();
  // Still the same frame as the click: the finish, the reward and the price are stored before the
  // animation, so leaving the game halfway loses nothing.
  EXPECT_TRUE(StoryController::IsCurrentStoryFinish());
  EXPECT_EQ(UseProfile::Coin(), coins + 100);
  EXPECT_EQ(DataUserStory::RememberCurrentHammer(), 4);

  GoHome();
  Play("expect visible openNewStoryBtn\nexpect hidden openStoryBtn");
  // Coming home to a finished story must not pay the reward a second time.
  EXPECT_EQ(UseProfile::Coin(), coins + 100);
}

TEST_F(StoryTest, ABuildEndsEvenWhenItsAnimationCannotBePlayed) {
  OpenStory(0, 0);
  // An empty rig description has no clips, so no animation end will ever arrive to complete the
  // build.
  StoryBase& story = StartMadeUpStory({{.isFirstCanBuild = true, .rig = Json::Object()}});
  std::vector<int> done;
  EventBus::Listen(EventID::ON_ELEMENT_STORY_BUILD_DONE,
                   {story, [&done](const Payload& id) { done.push_back(std::any_cast<int>(id)); }});
  story.Elements().front()->OnClickBuild();
  // The notice arrives within the click itself, exactly once and with the element's ID as an int.
  EXPECT_THAT(done, ElementsAre(0));
  // The panel that blocks input has to go as well, or the player would be stuck.
  Play("until hidden StoryPanel/panelInteract");
}

TEST_F(StoryTest, TheMatchesLightTheFireForGoodAndTheBirdCheers) {
  OpenStory(kParlour, 20);
  Play("tap build_fireplace/buildBtn");
  // Looks at every frame because the cheer passes and a fixed wait could miss it; after 300 frames
  // it gives up and the next line fails.
  for (int frame = 0; frame < 300 && ClipOf(Element("olla")) != "happy1"; ++frame) Step();
  EXPECT_EQ(ClipOf(Element("olla")), "happy1");
  EXPECT_EQ(ClipOf(Element("fireplace")), "last");

  Build("matches");
  EXPECT_EQ(ClipOf(Element("fireplace")), "fire");
  EXPECT_EQ(ClipOf(Element("olla")), "first");
  GoHome();
  // Going home sets the story up again from saved progress, so the fire must follow from the
  // matches being built and not from the animation just seen.
  EXPECT_EQ(ClipOf(Element("fireplace")), "fire");
}

TEST_F(StoryTest, AConversationEndsOnceAndAnEmptyOneAtOnce) {
  OpenStory(0, 0);
  ConversionStoryView& view = StoryHomeController::Instance()->Conversation();
  int ends = 0;
  const Action count{view, [&ends] { ++ends; }};
  // With nothing to say, the callback runs inside Show and the view does not stay open.
  view.Show({}, true, count);
  EXPECT_EQ(ends, 1);
  Play("expect hidden ConversionStoryView");

  view.Show({"Один", "Two"}, true, count);
  Play(R"(expect hidden ConversionStoryView/skipBtn
          until text conversionTxt Один
          tap ConversionStoryView/nextBtn
          until text conversionTxt Two)");
  // The last line is showing but has not been dismissed, so the count still stands at 1 from the
  // empty conversation.
  EXPECT_EQ(ends, 1);
  // The tap on the build button checks that the closed view no longer catches touches.
  Play("tap ConversionStoryView/nextBtn\nuntil hidden ConversionStoryView\ntap build_cottage/buildBtn");
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace pelmora
