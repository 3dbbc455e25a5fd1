/*
 * Feeds a queue of home popups with entries that write a letter when shown, so the order of
 * showing can be read as one string. The queue moves on when CLOSE_POPUP is posted, and its clear
 * panel stays active as long as something is still awaited.
 */
#include "shell/popups/sugget_popup_home_controller.h"

#include "foundation/util/event_id.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using Priority = SuggetPopupHomeController::PriovitySugget;

class HomeQueueTest : public GameTest {
 protected:
  void SetUp() override {
    Play("start\nuntil state Playing");
    Node& root = Node::MakeRoot("queue");
    queue = root.Add<SuggetPopupHomeController>(root.AddChild("blocker"));
    queue->Init();
  }

  SuggetPopupHomeController::SuggetPopupData Popup(char name, Priority priority, bool closesAtOnce = true) {
    // With closesAtOnce the close event is posted from inside the show call, so the queue is asked
    // for its next popup before the present one has returned.
    const auto show = [this, name, closesAtOnce] {
      shown += name;
      if (closesAtOnce) EventBus::Post(EventID::CLOSE_POPUP);
    };
    return {{Owner::Forever(), show}, priority};
  }

  Ref<SuggetPopupHomeController> queue;
  std::string shown;
};

TEST_F(HomeQueueTest, ShowsEachOnceByPriorityEvenWhenTheyCloseAtOnce) {
  for (const char name : {'a', 'b', 'c'}) queue->Enqueue(Popup(name, Priority::HighQuality));
  queue->Enqueue(Popup('z', Priority::Important));
  queue->CheckStartShowSugget();
  Pass(1);
  // The higher priority goes first. Among equals the order is not that of adding: c, the last one
  // in, leads, and a and b follow.
  EXPECT_EQ(shown, "cabz");
  EXPECT_FALSE(queue->panelClearClick->IsActive());
}

TEST_F(HomeQueueTest, WaitsForWhatWasAnnouncedAndForTheTopPriorityList) {
  queue->Enqueue(Popup('T', Priority::SuperStarLegendaryShow));
  queue->Enqueue(Popup('a', Priority::Important));
  // This announces a popup that is yet to come. Until AddActionShow delivers it, the queue holds
  // back 'a' and keeps the panel up, even after the top priority list is done.
  queue->RegisterSuggetPopupShow(false);
  queue->CheckStartShowSugget();
  Pass(1);
  queue->SuggetSuperStarLegendaryShow();
  queue->NextSuggetSuperStarLegendaryShow();
  Pass(1);
  EXPECT_EQ(shown, "T");
  EXPECT_TRUE(queue->panelClearClick->IsActive());

  queue->AddActionShow(Popup('b', Priority::Special));
  Pass(1);
  // The late 'b' overtakes 'a', because Special ranks above Important.
  EXPECT_EQ(shown, "Tba");
}

TEST_F(HomeQueueTest, StopsListeningWhenDestroyed) {
  // This popup does not close itself, so 'b' is still waiting for a close event when the queue is
  // destroyed. A listener left behind would add it to the string.
  queue->Enqueue(Popup('a', Priority::Special, false));
  queue->Enqueue(Popup('b', Priority::Important));
  queue->CheckStartShowSugget();
  Pass(1);
  queue->GetNode().Destroy();
  Step();
  EventBus::Post(EventID::CLOSE_POPUP);
  EXPECT_EQ(shown, "a");
}

}  // namespace
}  // namespace pelmora
