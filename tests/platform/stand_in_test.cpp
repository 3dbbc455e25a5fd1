#include "platform/stand_in.h"

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "support/services_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Oracle : public StandIn {
 public:
  Oracle() : StandIn("oracle", Needs::Network) {}

  void Ask(const std::string& question) {
    Answer(question, {this, [this, question](Outcome outcome) {
                        // The outcome's integer value is the index, so these names must keep the
                        // order of the enumeration.
                        constexpr const char* kNames[] = {" ok", " error", " cancel"};
                        answers.push_back(question + kNames[static_cast<int>(outcome)]);
                      }});
  }

  using StandIn::LoadState;
  using StandIn::SaveState;

  std::vector<std::string> answers;
};

class StandInTest : public ServicesTest {
 protected:
  Oracle oracle;
};

TEST_F(StandInTest, AnswersInALaterFrameAndInOrderEvenWhileTimeStandsStill) {
  FrameTime::SetScale(0);
  oracle.Ask("first");
  Script("oracle.slow delay 2");
  oracle.Ask("slow");
  oracle.Ask("quick");
  EXPECT_THAT(oracle.answers, IsEmpty());

  // The slow answer holds back the quick one asked after it: neither is there at 1.9 seconds, both
  // are at 2.1.
  Pass(1.9);
  EXPECT_THAT(oracle.answers, ElementsAre("first ok"));
  Pass(0.2);
  EXPECT_THAT(oracle.answers, ElementsAre("first ok", "slow ok", "quick ok"));
}

TEST_F(StandInTest, FollowsItsScriptAndKeepsTheLastOutcome) {
  Script("oracle error silence ok cancel");
  for (const char* question : {"a", "b", "c", "d", "e"}) oracle.Ask(question);
  Step();
  // Silence uses up its place without an answer, so b is absent; e repeats cancel, the last word
  // of the script.
  EXPECT_THAT(oracle.answers, ElementsAre("a error", "c ok", "d cancel", "e cancel"));
}

TEST_F(StandInTest, FailsWhenTheNetworkIsGoneByTheTimeItAnswers) {
  oracle.Ask("a");
  Script("network off");
  Step();
  Script("network on");
  oracle.Ask("b");
  Step();
  EXPECT_THAT(oracle.answers, ElementsAre("a error", "b ok"));
}

TEST_F(StandInTest, RefusesAScriptItCannotFollow) {
  for (const char* line : {"orakel ok", "oracle", "oracle fine", "oracle delay", "oracle delay -1", "network error"}) {
    EXPECT_THROW(Script(line), std::invalid_argument) << line;
  }
}

TEST_F(StandInTest, KeepsItsStateAndOutlivesDamageToIt) {
  oracle.SaveState(Json::Object({{"wisdom", 42}}));
  EXPECT_EQ(Oracle().LoadState()["wisdom"].AsInt(), 42);

  // The text breaks off inside a key, and loading it gives null instead of throwing.
  Files::Write(StandIn::Folder() / "oracle.json", "{\"wis");
  EXPECT_TRUE(Oracle().LoadState().IsNull());
}

}  // namespace
}  // namespace pelmora
