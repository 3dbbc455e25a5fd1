/*
 * Checks where a story's files come from and what happens when they or the saved progress are
 * damaged. The first story comes from an archive among the assets, with the server as the
 * fallback; later ones are bundles in the Static folder under the data folder. Tests spoil one or
 * more of these sources first and then go home, which starts the loading. Where a load fails, the
 * saved state is compared before and after, since it must stay untouched.
 */
#include "engine/core/text.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/zip.h"
#include "engine/system/settings.h"
#include "foundation/static_resources/static_controller.h"
#include "home/story/story_simple_data.h"
#include "home/story/story_test.h"
#include "support/pack.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

class StoryLoadingTest : public StoryTest {
 protected:
  // Points the content address at a folder that does not exist, so every download fails without a
  // real network.
  static void ShutServer() { Settings::Set("staticContent", Json::Object({{"url", "file:///nowhere/"}})); }

  // Moves the shipped files to a folder in which the default archive is another.
  void ShipArchive(std::string_view bytes) {
    for (const fs::directory_entry& entry : fs::directory_iterator(Assets::Root())) {
      const fs::path name = entry.path().filename();
      // Everything but the archive is linked. Call this once per test: creating a link whose name
      // is already taken throws.
      if (name != StoryController::kDefaultArchive) fs::create_symlink(entry.path(), shipped.Path() / name);
    }
    Files::Write(shipped.Path() / StoryController::kDefaultArchive, bytes);
    // The root moves last, because the loop above still reads the old one.
    Assets::SetRoot(shipped.Path());
  }
  void DamageArchive() { ShipArchive("PK rubbish"); }

  static std::string IdOf(int index) {
    // The resourceId is also the name of the bundle's file in the Static folder.
    return Assets::ReadJson("stories/index.json")["allStoryData"][static_cast<size_t>(index)]["resourceId"].AsString();
  }
  void DamageBundle(int index) { Files::Write(dataFolder.Path() / "Static" / IdOf(index), "PK rubbish"); }

  void FinishFirstStory() {
    GoHome();
    // Includes the sweep, so the story counts as finished without spending a hammer.
    for (const Ref<StoryElement>& element : StoryController::CurrentStory()->Elements()) element->AutoBuildData();
    GoHome();
  }

  // The whole saved state as one text, which lets a test show that nothing changed by comparing
  // two strings.
  static std::string Saved() { return ToJsonText(DataUserStory::GetData()); }

  // A member and not a local of ShipArchive, because the asset root points into this folder for
  // the rest of the test.
  TempFolder shipped;
};

TEST_F(StoryLoadingTest, TheFirstStoryNeedsNoServer) {
  ShutServer();
  GoHome();
  Play("expect text progessTxt 0/10");
  EXPECT_TRUE(StaticController::IsDefaultResource(IdOf(0)));
  // Once the story has been opened at home it is no longer marked as new.
  EXPECT_FALSE(DataUserStory::IsNewStory());
}

TEST_F(StoryLoadingTest, WithADamagedArchiveTheFirstStoryIsDownloaded) {
  DamageArchive();
  GoHome();
  Play("expect text progessTxt 0/10");
}

TEST_F(StoryLoadingTest, TheArchiveWritesOnlyIntoTheStoresFolder) {
  const std::string bundle = "Static/" + IdOf(0);
  // Read before ShipArchive replaces the archive it comes from.
  const std::string story = Zip::FromFile(Assets::PathOf(StoryController::kDefaultArchive))->Read(bundle).value();
  // The second entry starts with Static/ but climbs out of it to the saves, and the third lies
  // outside altogether. Neither may be written, yet the good bundle beside them must still be
  // unpacked.
  ShipArchive(Pack({{bundle, story}, {"Static/../saves.db", "overwritten"}, {"escaped", "x"}}));
  ShutServer();
  GoHome();
  Play("expect text progessTxt 0/10");
  EXPECT_NE(Files::Read(dataFolder.Path() / "saves.db"), "overwritten");
  EXPECT_FALSE(Files::Exists(dataFolder.Path() / "escaped"));
}

TEST_F(StoryLoadingTest, AFolderInThePlaceOfTheFirstStoryIsReplacedByIt) {
  // Writing a file below the bundle's path turns that path into a folder, which cannot be opened
  // as an archive.
  Files::Write(dataFolder.Path() / "Static" / IdOf(0) / "debris", "x");
  ShutServer();
  GoHome();
  Play("expect text progessTxt 0/10");
  EXPECT_TRUE(Files::Exists(dataFolder.Path() / "Static" / IdOf(0)));
}

TEST_F(StoryLoadingTest, DamagedProgressIsMendedFromWhatCanBeRead) {
  OpenStory(0, 10);
  Element("cottage").OnClickBuild();
  Play("tap ConversionStoryView/skipBtn");
  Element("flowers").OnClickBuild();
  const std::string progress = Prefs::GetString("progess_build");
  // Goes home to load the saved state afresh, then expects both builds to be kept and the total to
  // be back at 10, even when some records were lost.
  const auto expectKept = [this](std::string_view damage) {
    SCOPED_TRACE(damage);
    GoHome();
    EXPECT_TRUE(Element("cottage").IsBuilt());
    EXPECT_TRUE(Element("flowers").IsBuilt());
    EXPECT_EQ(DataUserStory::ProgessData().GetNumElementDone(), 2);
    EXPECT_EQ(DataUserStory::ProgessData().GetTotalElement(), 10);
  };
  expectKept("none");
  Prefs::SetString("is_new_story_", "yes");
  expectKept("text in the new-story flag");
  // Only one record is spoiled: its id becomes text. It has to be filled in again from the story
  // itself.
  Prefs::SetString("progess_build", ReplaceAll(progress, R"("id":5,)", R"("id":"five",)"));
  expectKept("an element that cannot be read");
  // The first cut ends right after the 3 of "id":3, after the records of both built elements; the
  // second keeps all the progress but has junk behind it.
  for (const std::string& cut : {progress.substr(0, progress.find(R"("id":3,)") + 6), progress + "}\x01junk"}) {
    Prefs::SetString("progess_build", cut);
    expectKept(cut.substr(cut.size() - 10));
  }
}

TEST_F(StoryLoadingTest, WithNoStoryAtAllTheHomeScreenGoesOnWithoutIt) {
  DamageArchive();
  ShutServer();
  GoHome();
  Play("expect hidden storyBtnParents\nexpect hidden addHammerBtn");
  EXPECT_FALSE(StoryController::CurrentStory());
  Play("tap playBtn\nuntil scene GamePlay");
}

TEST_F(StoryLoadingTest, TheDefaultStoryStandsInWithoutTouchingTheProgressUntilTheBundleIsMended) {
  // The saved state names story 3 while its bundle is unreadable, so the default story is shown in
  // its place.
  DataUserStory::SetCurrentStory(3);
  DamageBundle(3);
  const std::string before = Saved();
  GoHome();
  ASSERT_TRUE(StoryController::CurrentStory()->IsStandIn());
  Play("expect hidden storyBtnParents\nexpect hidden build_cottage/buildBtn");
  Element("cottage").OnClickBuild();
  EXPECT_EQ(Saved(), before);
  Play("tap playBtn\nuntil scene GamePlay\nwait 1");

  GoHome();
  // The mill belongs to story 3. Finding it shows that the bundle was mended while the level was
  // being played.
  EXPECT_FALSE(Element("mill").IsBuilt());
  Play("expect visible openStoryBtn");
}

TEST_F(StoryLoadingTest, TheNextStoryWaitsForANetworkAndForItsBundle) {
  FinishFirstStory();
  const std::string before = Saved();
  // The tap falls while the network is off; the second before it returns gives a wrong load time
  // to show itself.
  Play("service network off\ntap openNewStoryBtn\ntap story1/helpBtn\nwait 1\nservice network on");
  EXPECT_EQ(Saved(), before);

  DamageBundle(1);
  Play(R"(tap story1/helpBtn
          until text messegerText Can't load next story
          tap ConfirmBox/yesBtn)");
  EXPECT_EQ(Saved(), before);

  // The same tap works after the failure, because the bad bundle has been replaced by then. Only
  // now does the saved story change.
  Play("tap story1/helpBtn\nuntil visible ConversionStoryView/skipBtn\nexpect hidden WaitingBox");
  EXPECT_EQ(DataUserStory::CurrentStory(), 1);
  EXPECT_EQ(DataUserStory::ProgessData().GetNumElementDone(), 0);
}

TEST_F(StoryLoadingTest, TwoCallersShareOneLoad) {
  GoHome();
  StorySimpleData& entry = StoryController::Get().StoryAt(2);
  int loads = 0;
  for (int caller = 0; caller < 2; ++caller) entry.LoadStoryBase({entry, [&loads] { ++loads; }}, {});
  Pass(1);
  // This counts callbacks, not loads: the caller that joins a load already under way must be told
  // of its end too.
  EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace pelmora
