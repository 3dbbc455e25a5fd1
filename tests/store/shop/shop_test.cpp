/*
 * Opens the shop as a player does and checks which packs it lists, before and after a purchase and
 * behind the button for more offers. The last test builds the review carousel by hand, without the
 * shop, and steps through two packs. Purchases go through the fixture's Pay, which needs a
 * purchase sheet to be open already.
 */
#include "shell/popups/box_view.h"
#include "store/shop/review_iap_controller.h"
#include "store/shop/shop_box.h"
#include "store/store_test.h"

namespace pelmora {
namespace {

using enum TypePackIAP;

class ShopTest : public StoreTest {
 protected:
  // The extra second lets the box settle after it becomes visible, before a test taps in it.
  void Open() {
    ShopBox::Setup();
    Play("until visible ShopBox\n wait 1");
  }
};

// The first visit matters: the list must follow the purchase in a box that has been opened and
// closed before, not only in a new one.
TEST_F(ShopTest, ASaleLeavesTheListWhenBoughtOnALaterVisit) {
  Open();
  Play("tap ShopBox/closeBtn\n until hidden ShopBox");
  Open();
  Play("tap BeginnerPack/buyBtn");
  Pay();
  Play("expect hidden BeginnerPack\n expect visible ProBundle");
}

// FindBundle has no product and BeginnerPack is kept out by its model, so neither appears even in
// the full list. The missing product is logged once, although the list is shown both short and in
// full.
TEST_F(ShopTest, MoreOffersShowsAllButWhatIsMissingOrKeptFromTheShop) {
  Pack(FindBundle).type = None;
  Model(BeginnerPack).isShowShop = false;
  const LogCapture log;
  Open();
  Play("expect hidden RemoveAds\n tap moreOffer\n wait 1");
  Play("expect hidden FindBundle\n expect hidden BeginnerPack\n tap parentSalePriorityLow/RemoveAds/buyBtn");
  Pay();
  EXPECT_TRUE(UseProfile::IsRemoveAds());
  EXPECT_EQ(log.Count("FindBundle"), 1);
}

// With two entries each end is one tap away, and the arrow that would lead past it is hidden. Once
// RemoveAds is bought the shared buy button is disabled, and stepping back to the coin pack must
// enable it again.
TEST_F(ShopTest, TheCarouselStopsAtItsEndsAndSellsNothingOwned) {
  Node& root = AsPopupRoot(Node::MakeRoot("carousel"));
  Node& content = skin::Group(root, "content");
  Button& buy = skin::Button(content, "buyBtn", {.at = {0, -300}});
  auto& carousel = root.Add<ReviewIAPController>(
      ReviewIAPController::Links{
          .reviewBtn = skin::Button(root, "reviewBtn", {.at = {0, 600}}),
          .reviewElement =
              content.Add<ReviewIAPElement>(skin::Body(content, "name", {}), skin::Icon(content, "icon", {})),
          .preBtn = skin::RoundButton(content, "preBtn", {.at = {-400, 200}, .icon = "icon/back"}),
          .nextBtn = skin::RoundButton(content, "nextBtn", {.at = {400, 200}, .icon = "icon/next"}),
          .content = content,
          .buyBtn = buy,
          .priceTxt = skin::LabelOf(buy)},
      std::vector<ReviewIAPController::ReviewData>{{.typePack = CoinShopPack_1}, {.typePack = RemoveAds}});
  root.SetActive(true);
  carousel.Show();
  Play("expect hidden preBtn\n tap nextBtn\n expect hidden nextBtn\n expect text buyBtn $4.99\n tap buyBtn");
  Pay();
  EXPECT_FALSE(buy.IsInteractable());
  Play("tap preBtn");
  EXPECT_TRUE(buy.IsInteractable());
}

}  // namespace
}  // namespace pelmora
