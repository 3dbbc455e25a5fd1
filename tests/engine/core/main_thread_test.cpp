/*
 * Checks that jobs run on workers and answer on the main thread, how Stop finishes them, and the
 * synchronous mode in which Drain runs everything in order.
 */
#include "engine/core/main_thread.h"

#include <gmock/gmock.h>

#include <atomic>

#include "support/drain_until.h"

namespace pelmora {
namespace {

TEST(Workers, AnswerOnTheMainThreadUnlessTheOwnerIsGone) {
  const Object owner;
  std::thread::id worked;
  std::thread::id answered;
  // The temporary owner is gone once this statement ends, so the answer must be dropped.
  Workers::Run([] {}, {Object(), [] { ADD_FAILURE(); }});
  Workers::Run([&] { worked = std::this_thread::get_id(); }, {owner, [&] { answered = std::this_thread::get_id(); }});
  EXPECT_TRUE(DrainUntil([&] { return answered == std::this_thread::get_id(); }));
  EXPECT_NE(worked, answered);
  Workers::Stop();
  MainThread::Drain();
}

TEST(Workers, StopFinishesEveryJobAndThoseThatTheyStart) {
  std::atomic<int> done = 0;
  for (int i = 0; i < 50; ++i) Workers::Run([&] { Workers::Run([&] { ++done; }); });
  // This job ends only once stopping is announced, so Stop has to raise that signal before it
  // waits.
  Workers::RunAlone([&] {
    while (!Workers::IsStopping()) std::this_thread::yield();
    ++done;
  });
  Workers::Stop();
  EXPECT_EQ(done, 51);
}

TEST(Workers, SynchronousJobsRunInOrderInsideDrainAndFailAlone) {
  Workers::SetSynchronous(true);
  std::string order;
  Workers::Run([] { throw std::runtime_error("broken"); }, {Owner::Forever(), [&] { order += "b"; }});
  Workers::Run([&] { order += "a"; }, {Owner::Forever(), [&] { MainThread::Post([&] { order += "c"; }); }});
  EXPECT_EQ(order, "");
  MainThread::Drain();
  EXPECT_EQ(order, "ab");
  // What an answer posts waits for the following Drain, so "c" arrives only now. The job that
  // threw never adds its "b".
  MainThread::Drain();
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(TakeContainedFailures().size(), 1u);
}

}  // namespace
}  // namespace pelmora
