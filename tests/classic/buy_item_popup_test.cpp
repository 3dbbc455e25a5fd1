#include "classic/popups/buy_item_popup.h"

#include <sstream>

#include "drive/player.h"
#include "drive/script.h"
#include "support/game_test.h"

namespace pelmora::classic {
namespace {

// The front end, headless, on a fresh data folder.
class BuyItemPopupTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(TakeContainedFailures(), testing::IsEmpty()); }

  void Play(const std::string& script) {
    std::istringstream lines(script);
    const drive::ScriptReader reader{.run = [this](const std::string& command) { player.Run(command); }};
    reader.Read(lines, PELMORA_SOURCE_DIR "/tests/flows/(test)");
  }

  static drive::PlayerOptions FrontEnd(const std::filesystem::path& folder) {
    drive::PlayerOptions options = drive::PlayerOptions::Repeatable(folder);
    options.app.frontEnd = "menu";
    return options;
  }

  TempFolder dataFolder;
  drive::Player player{FrontEnd(dataFolder.Path())};
};

// Coins buy a booster whatever the adverts do; the popup stays open for more, and too few coins buy nothing.
TEST_F(BuyItemPopupTest, CoinsBuyABoosterWithNoAdvertInSight) {
  Play("pref coin int 150\nstart\nuntil scene Menu\ntap MenuManager/screen/btnPlay\nuntil scene Play\nwait 1");
  ASSERT_TRUE(BuyItemPopup::instance);
  BuyItemPopup::instance->OpenBuyItemPopup(Configs::ITEMHELP_TYPE::SHUFFLE);
  Play(
      "until visible BuyItemPopup/popup/content/btnWatchAds\nwait 0.5\ntap BuyItemPopup/popup/content/btnWatchAds\n"
      "until pref coin 50\nexpect pref SHUFFLE 101\nwait 0.5\ntap BuyItemPopup/popup/content/btnWatchAds\nwait 0.5\n"
      "expect pref coin 50\nexpect visible BuyItemPopup/popup/btnClose");
}

}  // namespace
}  // namespace pelmora::classic
