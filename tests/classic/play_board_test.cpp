#include <map>

#include "board/game_level_manager.h"
#include "classic/play/game_play_scene.h"
#include "classic/widgets/native_ad_panel.h"
#include "drive/stage.h"
#include "engine/audio/audio.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace pelmora::classic {
namespace {

using testing::Contains;
using testing::IsSubsetOf;

class PlayBoardTest : public GameTest {
 protected:
  PlayBoardTest() : GameTest([](drive::PlayerOptions& options) { options.app.frontEnd = "menu"; }) {}

  static std::map<std::string, std::string> Stored() {
    std::map<std::string, std::string> values;
    for (const std::string& key : Prefs::Keys()) values[key] = Prefs::Describe(key).value_or("");
    return values;
  }

  // The keys whose values differ, or that came or went.
  static std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                          const std::map<std::string, std::string>& after) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : after) {
      const auto was = before.find(key);
      if (was == before.end() || was->second != value) keys.push_back(key);
    }
    for (const auto& [key, value] : before) {
      if (!after.contains(key)) keys.push_back(key);
    }
    return keys;
  }
};

// "Play" runs the main game's board, yet its win and its loss go to the front end's popups and keys: the campaign's
// level, chests, hammers and coins stay as they were.
TEST_F(PlayBoardTest, AWinAndALossWriteOnlyTheFrontEndsKeys) {
  Play("start\nuntil scene Menu\nwait 1");
  const std::map<std::string, std::string> before = Stored();
  Play(
      "tap MenuManager/screen/btnPlay\nuntil scene Play\nfront win\n"
      "until visible WinPopup2/popup/content/popupReward/btnClaim\ntap WinPopup2/popup/content/popupReward/btnClaim\n"
      "until visible WinPopup2/popup/content/popupAction/btnNextLevel\n"
      "tap WinPopup2/popup/content/popupAction/btnNextLevel\nuntil text GamePlayManager/hud/txtLevel Level 2\n"
      "front lose\nuntil visible LosePopup2/popup/content/popupReward/btnNoThanks\n"
      "tap LosePopup2/popup/content/popupReward/btnNoThanks\n"
      "until visible LosePopup2/popup/content/popupAction/btnHome\ntap LosePopup2/popup/content/popupAction/btnHome\n"
      "until scene Menu\nwait 1");
  const std::vector<std::string> changed = Changed(before, Stored());
  EXPECT_THAT(changed, Contains("CURR_LEVEL"));
  EXPECT_THAT(changed, IsSubsetOf({"CURR_LEVEL", "coin", "levelStar", "chest_countStar", "piggyBank", "UNDO", "SUGGEST",
                                   "SHUFFLE"}));
}

// The board's boosters spend the front end's counts, one a use, and only while the level plays.
TEST_F(PlayBoardTest, BoostersSpendTheFrontEndsCounts) {
  Play("start\nuntil scene Menu\ntap MenuManager/screen/btnPlay\nuntil scene Play\nuntil pref UNDO 100\nwait 3");
  const GameLevelManager& board = GamePlayManager::Instance()->currentLevel();
  ASSERT_TRUE(board.Owner().IsPlaying());
  Play("tap GamePlayManager/hud/btnShuffle\nwait 1\nexpect pref SHUFFLE 99");
  // Nothing is in the bar, so undo refuses and costs nothing; a hint sends a three to the bar.
  Play("tap GamePlayManager/hud/btnUndo\nwait 1\nexpect pref UNDO 100");
  Play("tap GamePlayManager/hud/btnSuggest\nwait 2\nexpect pref SUGGEST 99");
  EXPECT_EQ(board.DoneTile(), 3);
}

// The board sounds with the front end's own effects: its deal, each tile's landing, the clear of a three.
TEST_F(PlayBoardTest, TheBoardPlaysTheFrontEndsSounds) {
  // The signal outlives the test, so the listener shares the list rather than borrowing it.
  const auto heard = std::make_shared<std::vector<std::string>>();
  Audio::Played().Listen({Owner::Forever(), [heard](const std::string& clip, float) { heard->push_back(clip); }});
  const std::vector<std::string>& clips = *heard;
  Play("start\nuntil scene Menu\ntap MenuManager/screen/btnPlay\nuntil scene Play\nwait 3");
  EXPECT_THAT(clips, Contains("deal"));
  Play("tap GamePlayManager/hud/btnSuggest\nwait 2");
  EXPECT_THAT(clips, Contains("tile_land"));
  EXPECT_THAT(clips, Contains("classic/clear"));
}

// A native advert fills the panel, which then tells the advert what shows each part; only a call to action opens it.
TEST_F(PlayBoardTest, ANativeAdvertFillsItsPanelAndCountsItsCallToAction) {
  Play("start\nuntil scene Menu\ntap MenuManager/screen/btnPlay\nuntil scene Play\nwait 1");
  NativeAdPanel* const panel = GamePlayManager::Instance()->GetNode().GetInChildren<NativeAdPanel>();
  ASSERT_TRUE(panel);
  Node& card = panel->GetNode();
  EXPECT_FALSE(card.IsActive()) << "nothing loads an advert";
  NativeAdvert advert(
      {.icon = "classic/piggy", .headline = "Piggy Farm", .body = "Grow a farm", .callToAction = "Install"});
  panel->SetInitNativeAd(advert);
  Step();
  EXPECT_TRUE(card.IsActive());
  EXPECT_EQ(drive::FindNodes("adHeadline").front()->Get<Label>()->Text(), "Piggy Farm");
  EXPECT_TRUE(drive::FindNodes("adChoices").empty()) << "an advert with no such logo hides it";
  EXPECT_EQ(advert.Registered(NativeAdvert::Part::CallToAction).size(), 2);
  EXPECT_TRUE(advert.Registered(NativeAdvert::Part::AdChoices).empty());
  Play("tap NativeAdPanel/adIcon\nwait 0.5");
  EXPECT_EQ(advert.Opens(), 0);
  Play("tap NativeAdPanel/btnAdCallToAction\nwait 0.5");
  EXPECT_EQ(advert.Opens(), 1);
}

}  // namespace
}  // namespace pelmora::classic
