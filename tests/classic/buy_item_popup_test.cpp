#include "classic/popups/buy_item_popup.h"

#include "support/game_test.h"

namespace pelmora::classic {
namespace {

class BuyItemPopupTest : public GameTest {
 protected:
  BuyItemPopupTest() : GameTest([](drive::PlayerOptions& options) { options.app.frontEnd = "menu"; }) {}
};

// Coins buy a booster whatever the adverts do; the popup stays open for more, and too few coins buy nothing.
TEST_F(BuyItemPopupTest, CoinsBuyABoosterWithNoAdvertInSight) {
  Play("pref coin int 150\nstart\nuntil scene Menu\ntap MenuManager/screen/btnPlay\nuntil scene Play\nwait 1");
  ASSERT_TRUE(BuyItemPopup::Instance());
  BuyItemPopup::Instance()->OpenBuyItemPopup(FrontEndConfigs::ITEMHELP_TYPE::SHUFFLE);
  Play(
      "until visible BuyItemPopup/popup/content/btnWatchAds\nwait 0.5\ntap BuyItemPopup/popup/content/btnWatchAds\n"
      "until pref coin 50\nexpect pref SHUFFLE 101\nwait 0.5\ntap BuyItemPopup/popup/content/btnWatchAds\nwait 0.5\n"
      "expect pref coin 50\nexpect visible BuyItemPopup/popup/btnClose");
}

}  // namespace
}  // namespace pelmora::classic
