/*
 * Checks how the bus, the router and single callbacks treat listeners that come and go, even while
 * a notice is being delivered.
 */
#include <gtest/gtest.h>

#include "engine/notices/event_bus.h"
#include "engine/notices/message_router.h"

namespace pelmora {
namespace {

TEST(Notices, ListenersMayBeAddedAndRemovedInMidPost) {
  enum class Id { Ping };
  const Object first;
  const Object second;
  std::string journal;
  EventBus::Listen(Id::Ping, {first, [&] {
                                journal += 'a';
                                // The running handler removes itself and the one due after it, so
                                // "b" is never written. The listener added here waits for the next
                                // post, which writes "c".
                                EventBus::Forget(Id::Ping, first);
                                EventBus::Forget(Id::Ping, second);
                                EventBus::Listen(Id::Ping, {first, [&] { journal += 'c'; }});
                              }});
  EventBus::Listen(Id::Ping, {second, [&] { journal += 'b'; }});
  EventBus::Post(Id::Ping);
  EXPECT_EQ(journal, "a");
  EventBus::Post(Id::Ping);
  EXPECT_EQ(journal, "ac");
}

TEST(Notices, AHandlerGoesWithItsOwnerOrAReset) {
  MessageRouter router;
  const Object staying;
  int sum = 0;
  {
    const Object leaving;
    router.AddHandler<int>({leaving, [&](int value) { sum += value * 10; }});
    router.AddHandler<int>({staying, [&](int value) { sum += value; }});
    router.Raise(1);
  }
  // The first raise gave 10 + 1 = 11. One owner has since gone, so this adds 2 for 13, and after
  // Reset the 4 adds nothing.
  router.Raise(2);
  router.Reset();
  router.Raise(4);
  EXPECT_EQ(sum, 13);
}

TEST(Notices, AnOwnerThatIsNothingIsRefusedWithAReason) {
  const Object* const none = nullptr;
  try {
    Callback<> later(none, [] {});
    FAIL() << "a callback took an owner of nothing";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "a callback, routine or tween needs an owner, and was given none");
  }
}

TEST(Notices, AOneShotCallbackMaySetTheNext) {
  int runs = 0;
  Action slot;
  // The callback refills the slot that holds it. RunOnce must therefore empty the slot before the
  // call, or it would wipe out the new callback. The third run finds nothing.
  slot = {Owner::Forever(), [&] { slot = {Owner::Forever(), [&] { ++runs; }}; }};
  for (int i = 0; i < 3; ++i) slot.RunOnce();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace pelmora
