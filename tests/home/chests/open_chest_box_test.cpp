/*
 * Plays the chest popup from opening to claiming through scripted taps. The first test shows the
 * box with changing numbers of rewards and checks the layout and the claim; the second opens
 * another chest from the notice that the first one sends on closing. Both set the box up and call
 * Show before any script runs.
 */
#include "home/chests/open_chest_box.h"

#include "engine/graphics/camera.h"
#include "engine/notices/event_bus.h"
#include "foundation/util/event_id.h"
#include "shell/popups/rewards/item_show_base.h"
#include "support/reward_test.h"

namespace pelmora {
namespace {

using OpenChestBoxTest = RewardTest;

TEST_F(OpenChestBoxTest, AnyNumberOfRewardsLandsApartOnScreenAndCanBeClaimed) {
  size_t most = 0;
  // The counts rise and fall on purpose: after 6 comes 3, which must show 3 amounts although 6
  // items exist.
  for (const size_t count : {0, 1, 2, 6, 3, 7, 14}) {
    SCOPED_TRACE(count);
    auto& box = OpenChestBox::Setup(false);
    box.Show(TypeChest::StarChest, std::vector<RewardRandom>(count, {GiftType::Coin, 10}));
    Play("tap tabToOpenBtn\n wait 1.2\n expect hidden tabToClaimBtn\n until visible tabToClaimBtn\n wait 0.3");
    // An empty chest has nothing to claim.
    Play(count == 0 ? "expect text tabToClaimGruop Tap to continue" : "expect text tabToClaimGruop Tap to claim");

    const auto items = box.GetNode().GetAllInChildren<ItemShowBase>();
    // Items are kept for later rounds, so their number is the largest count so far, while only the
    // current rewards have an amount text.
    EXPECT_EQ(items.size(), most = std::max(most, count));
    EXPECT_EQ(Texts(box, "amountTxt").size(), count);
    for (size_t i = 0; i < count; ++i) {
      const Rect place = items[i]->GetNode().WorldRect();
      // A rectangle equals its intersection with the view only when it lies wholly on screen.
      EXPECT_EQ(Camera::View().Intersection(place), place);
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(place.Overlaps(items[j]->GetNode().WorldRect()));
    }

    Play("tap tabToClaimBtn");
    EXPECT_EQ(FloatingAmounts().size(), count);
    // The box has to be gone before the next round sets it up again.
    Play("wait 3.5\n expect hidden OpenChestBox");
  }
}

TEST_F(OpenChestBoxTest, TheCloseNoticeOfOneChestMayOpenTheNext) {
  const auto showNext = [] { OpenChestBox::Setup(false).Show(TypeChest::LevelChest, {{GiftType::Coin, 2}}); };
  // This listener outlives the first box, and showNext runs inside the closing of that box, so the
  // new content must survive the rest of the close.
  EventBus::Listen(EventID::CLOSE_POPUP, {Owner::Forever(), showNext});
  OpenChestBox::Setup(true).Show(TypeChest::StarChest, {{GiftType::Coin, 1}});
  Play(R"(tap tabToOpenBtn
          tap tabToClaimBtn
          tap tabToOpenBtn
          expect visible chestBody1
          expect hidden chestBody0
          until text OpenChestBox/amountTxt 2
          tap tabToClaimBtn
          until hidden OpenChestBox)");
}

}  // namespace
}  // namespace pelmora
