#include "online/game_server/ping_panel.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/graphics/label.h"
#include "engine/scene/node.h"
#include "engine/storage/prefs.h"
#include "engine/system/settings.h"
#include "online/game_server/pardle_error_codes.h"
#include "online/game_server/user_data_services.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/patience.h"

namespace pelmora {
namespace {

using testing::MatchesRegex;

class PingPanelTest : public GameTest {
 protected:
  void SetUp() override { Play("start"); }

  bool RunUntil(const std::function<bool()>& condition) {
    return WaitInRealTime([this] { Step(); }, condition);
  }
};

TEST_F(PingPanelTest, ShowsTheTimeToAServerAndStaysOneForTheRun) {
  LoopbackServer server;
  Settings::Set("gameServer.pingAddress", "127.0.0.1:" + server.Url("").substr(server.Url("").rfind(':') + 1));
  EXPECT_EQ(PingPanel::PingMs(), 0);
  EXPECT_EQ(PardleErrorCodes::GetErrorCode(FunctionCode::TornelIO_OnLoginError, CantConnectCode::TornelIO_NoInternet),
            " 22&2&1&0");
  PingPanel::Open();
  const Ref<PingPanel> panel = PingPanel::Current();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(RunUntil([&] { return panel->Shown() != "0 ms"; }));
  EXPECT_THAT(panel->Shown(), MatchesRegex("[0-9]+ ms-A\\.2024082001\\.-3"));
  EXPECT_EQ(panel->GetNode().Find("infoText_2")->Get<Label>()->Text(), "");

  // A second overlay goes at once, and the first keeps its place over the next scene.
  Node& second = Node::MakeRoot("second");
  second.Add<PingPanel>(PingPanel::Links{.infoText = second.AddChild("text").Add<Label>()});
  Step(2);
  EXPECT_EQ(PingPanel::Current(), panel);
  Play("until scene GamePlay");
  Step(2);
  EXPECT_TRUE(panel);
}

// A loopback port whose queue of connections is full, so that a further connection waits unanswered.
class SilentPort {
 public:
  SilentPort() : listener(socket(AF_INET, SOCK_STREAM, 0)), waiting(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, any, size) != 0 || listen(listener, 0) != 0 || getsockname(listener, any, &size) != 0 ||
        connect(waiting, any, size) != 0) {
      ADD_FAILURE() << "no loopback port to fill";
    }
    port = ntohs(address.sin_port);
  }
  ~SilentPort() {
    close(waiting);
    close(listener);
  }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;

  std::string Address() const { return "127.0.0.1:" + std::to_string(port); }

 private:
  int listener;
  int waiting;
  int port = 0;
};

TEST_F(PingPanelTest, OfflineItShowsMinusOneAndStops) {
  // Nothing answers there, so each ping stays pending for a while.
  const SilentPort silent;
  Settings::Set("gameServer.pingAddress", silent.Address());
  PingPanel::Open();
  const Ref<PingPanel> panel = PingPanel::Current();
  ASSERT_TRUE(RunUntil([] { return PingPanel::PingMs() == -1; }));
  EXPECT_THAT(PardleErrorCodes::GetErrorCode(FunctionCode::TornelIO_OnLoginError, CantConnectCode::TornelIO_NoInternet),
              testing::EndsWith("&-1"));
  Play("service network off");
  ASSERT_TRUE(RunUntil([&] { return panel->Shown() != "0 ms"; }));
  EXPECT_EQ(panel->Shown(), "-1 ms-A.2024082001.-3");
  // It has stopped: back online, nothing changes until the next login.
  Play("service network on");
  Pass(2);
  EXPECT_EQ(panel->Shown(), "-1 ms-A.2024082001.-3");
}

// Whole numbers and numbers with a fraction are told apart, through an optional too; text is neither.
TEST(UserDataServicesTypes, TellWholeNumbersFromFractionsThroughAnOptional) {
  EXPECT_TRUE(UserDataServices::IsInteger<int>());
  EXPECT_TRUE(UserDataServices::IsInteger<std::optional<int64_t>>());
  // Mend: every size and sign.
  EXPECT_TRUE(UserDataServices::IsInteger<long long>());
  EXPECT_TRUE(UserDataServices::IsInteger<std::optional<unsigned>>());
  EXPECT_TRUE(UserDataServices::IsInteger<short>());
  EXPECT_TRUE(UserDataServices::IsInteger<uint64_t>());
  EXPECT_FALSE(UserDataServices::IsInteger<double>());
  EXPECT_FALSE(UserDataServices::IsInteger<bool>());
  EXPECT_FALSE(UserDataServices::IsInteger<char>());
  EXPECT_TRUE(UserDataServices::IsNumericFloat<std::optional<float>>());
  EXPECT_TRUE(UserDataServices::IsNumericFloat<double>());
  EXPECT_FALSE(UserDataServices::IsNumericFloat<int64_t>());
  EXPECT_FALSE(UserDataServices::IsNumericFloat<std::string>());
  EXPECT_TRUE(UserDataServices::StringType().contains(typeid(std::string)));
  EXPECT_FALSE(UserDataServices::StringType().contains(typeid(const char*)));
}

using UserDataServicesTest = GameTest;

TEST_F(UserDataServicesTest, LoadsItsStoresOnceAndWritesOnlyChanges) {
  Prefs::SetString(UserDataServices::EVENT_STREAM_CACHED, "");
  std::map<std::string, EventStreamData>& events = UserDataServices::Event_queue();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(&UserDataServices::Event_queue(), &events);

  // The first save of a run writes, since nothing is known to be stored yet.
  UserDataServices::PrivateDataQueueNew()["coins"] = DataField{.Key = "coins", .Val = Json(5)};
  UserDataServices& services = UserDataServices::Instance();
  services.SaveCachedData();
  const std::string stored = Prefs::GetString(UserDataServices::PRIVATE_DATAQUEUE_NEW);
  EXPECT_EQ(*Json::Parse(stored), *Json::Parse(R"({"coins":{"Key":"coins","Val":5}})"));

  Prefs::SetString(UserDataServices::PRIVATE_DATAQUEUE_NEW, "kept");
  services.SaveCachedData();
  EXPECT_EQ(Prefs::GetString(UserDataServices::PRIVATE_DATAQUEUE_NEW), "kept");
  services.MarkPrivateChanged();
  services.SaveCachedData();
  EXPECT_EQ(Prefs::GetString(UserDataServices::PRIVATE_DATAQUEUE_NEW), stored);

  // Why the data changed: nothing at the start of a run, then what it was given.
  EXPECT_EQ(UserDataServices::ReasonUpdateData(), "");
  UserDataServices::SetReasonUpdateData("login");
  EXPECT_EQ(UserDataServices::ReasonUpdateData(), "login");
}

}  // namespace
}  // namespace pelmora
