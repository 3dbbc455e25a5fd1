#include "online/game_server/v_socket.h"

#include "engine/scene/scenes.h"
#include "engine/storage/keyring.h"
#include "engine/storage/prefs.h"
#include "engine/system/runtime.h"
#include "engine/system/settings.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/scene_name.h"
#include "foundation/util/keys/string_helper.h"
#include "online/context.h"
#include "online/game_server/v_services.h"
#include "support/game_test.h"
#include "support/log_capture.h"
#include "support/node_peer.h"
#include "support/patience.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kPeer = "online/game_server/peer.mjs";
constexpr std::string_view kLogin = "got MOBILE_LOGIN_REQUEST";

// The whole game, with its client against a real server that each test starts. The server lives in wall time, so
// frames run at the pace of the clock on the wall.
class VSocketTest : public GameTest {
 protected:
  // At home, where the boxes stay until they are answered.
  void SetUp() override { Play("pref CURRENT_LEVEL int 7\ninclude online/_go_home.play"); }
  void TearDown() override {
    VSocket::Forget();
    GameTest::TearDown();
  }

  static std::unique_ptr<NodePeer> Serve(const std::string& name, int port = 0) {
    std::vector<std::string> arguments{name};
    if (port != 0) arguments.push_back(std::to_string(port));
    return std::make_unique<NodePeer>(std::string(kPeer), arguments);
  }
  // Connects, and gives what the login pushes said once the first has come.
  std::vector<bool> LoginPushes(const NodePeer& peer) {
    VObservable::ThisRun().OnUserLogin.Listen(
        {Owner::Forever(), [this](const OnUserLogin& push) { logins.push_back(push.FirstLoginToDay); }});
    client.Connect(peer.Url());
    EXPECT_TRUE(RunUntil([this] { return !logins.empty(); }));
    return logins;
  }

  std::vector<bool> logins;

  bool RunUntil(const std::function<bool()>& condition) {
    return WaitInRealTime([this] { Step(); }, condition);
  }
  // The peer reports what it heard on its own time, which may come after its answer: how many lines begin so, once
  // at least the expected number has come or the wait is over.
  static size_t Heard(const NodePeer& peer, const std::string& start, size_t expected) {
    peer.WaitFor(start, expected);
    return peer.Count(start);
  }
  static std::optional<VErrorCode> FailureOf(LoginOutcome& login, std::string* message = nullptr) {
    if (!login.IsOver()) return std::nullopt;
    std::optional<VErrorCode> code;
    login.Then({Owner::Forever(), [] {}}, {Owner::Forever(), [&code, message](const VException& failure) {
                                             code = failure.ErrorCode();
                                             if (message) *message = failure.what();
                                           }});
    return code;
  }

  static VSocket& FreshClient() {
    VSocket::Forget();
    return VSocket::Instance();
  }

  VSocket& client = FreshClient();
};

TEST_F(VSocketTest, LogsInOnceForEveryoneWhoAsksAndSendsTheDevicesLogin) {
  const auto peer = Serve("login_ok");
  int successes = 0;
  client.OnLoginSuccess.Listen({Owner::Forever(), [&successes] { ++successes; }});
  client.Connect(peer->Url());
  // Both ask before the connection is up; the client's own login on connecting joins them.
  const auto first = client.SendLoginRequest(false);
  const auto second = client.SendLoginRequest(false);
  EXPECT_EQ(first, second);
  ASSERT_TRUE(RunUntil([&] { return first->IsOver(); }));
  EXPECT_FALSE(FailureOf(*second));
  EXPECT_TRUE(client.IsLogined());
  EXPECT_EQ(Context::CurrentUserPlayfabProfile().VId, "v-1001");
  EXPECT_EQ(successes, 1);

  ASSERT_EQ(Heard(*peer, std::string(kLogin), 1), 1U);
  const Json envelope = *Json::Parse(peer->Lines(std::string(kLogin))[0].substr(kLogin.size() + 1));
  EXPECT_EQ(envelope["Name"].AsString(), "MOBILE_LOGIN_REQUEST");
  EXPECT_EQ(envelope["Route"].AsString(), "msg");
  EXPECT_FALSE(envelope["Log"].AsBool(true));
  const Json& body = envelope["Body"];
  EXPECT_TRUE(body["Log"].AsBool());
  EXPECT_EQ(body["PackageName"].AsString(), "com.vexlo.pelmora");
  EXPECT_EQ(body["AppVersion"].AsInt(), 2024082001);
  EXPECT_EQ(body["DeviceId"], Json(""));
  EXPECT_EQ(body["Platform"].AsInt(-1), 0);
  EXPECT_EQ(body["DataVersion"].AsInt(-1), 0);

  // Once logged in, a login is over at once and sends nothing.
  EXPECT_TRUE(client.SendLoginRequest(false)->IsOver());
  Step(10);
  EXPECT_EQ(peer->Count(std::string(kLogin)), 1U);
}

struct LoginErrorCase {
  std::string server;
  // What the box says to a player who pressed a login button; empty for no box.
  std::function<std::string()> box;
  VErrorCode code;
};

class VSocketLoginErrorTest : public VSocketTest, public testing::WithParamInterface<LoginErrorCase> {};

// The client's quiet login on connecting shows nothing; the one that a player asks for shows the error's box.
TEST_P(VSocketLoginErrorTest, ShowsTheErrorsBoxOnlyToAPlayerWhoAsked) {
  const auto peer = Serve(GetParam().server);
  Play("gameserver connect " + peer->Url());
  EXPECT_EQ(client.LoginState(),
            GetParam().code == VErrorCode::AccountBanned ? VSocket::ELoginState::BANNED : VSocket::ELoginState::LOGOUT);
  Play("expect hidden ConfirmBox");

  const auto login = client.SendLoginRequest(true);
  ASSERT_TRUE(RunUntil([&] { return login->IsOver(); }));
  EXPECT_EQ(FailureOf(*login), GetParam().code);
  Pass(1);
  Play("expect hidden WaitingBox");
  const std::string box = GetParam().box();
  if (box.empty()) {
    Play("expect hidden ConfirmBox");
  } else {
    Play("expect visible ConfirmBox");
    Play("expect text titleText " + Localize("tit_warning"));
    Play("expect text messegerText " + box);
  }
  // Mend: a refusal that gives no code is not told as a success.
  const VErrorCode code = GetParam().code;
  EXPECT_THAT(client.RecentMessages(),
              Contains(code == VErrorCode::Success ? "login failed" : "login failed: " + ErrorCodeName(code)));
  // A banned client asks the server nothing more.
  const size_t asked = GetParam().code == VErrorCode::AccountBanned ? 1U : 2U;
  EXPECT_EQ(Heard(*peer, std::string(kLogin), asked), asked);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCode, VSocketLoginErrorTest,
    testing::Values(
        LoginErrorCase{"unknown_source", [] { return std::string("Unknown Source"); }, VErrorCode::UnknownSource},
        LoginErrorCase{"banned", [] { return std::string("This account is closed."); }, VErrorCode::AccountBanned},
        LoginErrorCase{"check_internet", [] { return Localize("lb_check_internet_v2") + " 22&2&1&0"; },
                       VErrorCode::CheckInternet},
        LoginErrorCase{"update_required", [] { return Localize("errorNeedUpdateNewerVersion"); },
                       VErrorCode::UpdateRequire},
        LoginErrorCase{"server_down", [] { return Localize("lb_feature_maintenance"); }, VErrorCode::ServerDown},
        LoginErrorCase{"other_error", [] { return std::string("This build is not known."); }, VErrorCode::InvalidBuild},
        LoginErrorCase{"other_silent", [] { return std::string(); }, VErrorCode::InvalidBuild},
        // A failure without an error, or with no answer at all, is an error with no values: no box.
        LoginErrorCase{"error_null", [] { return std::string(); }, VErrorCode::Success},
        LoginErrorCase{"error_absent", [] { return std::string(); }, VErrorCode::Success},
        LoginErrorCase{"empty_ack", [] { return std::string(); }, VErrorCode::Success}),
    [](const testing::TestParamInfo<LoginErrorCase>& info) { return info.param.server; });

TEST_F(VSocketTest, AClosedAccountThatMustForgetItsDataDoesSoWithoutAsking) {
  Play("pref Coin int 4321");
  UseProfile::SetAuthCodeGG("gg-auth-7781");
  const auto peer = Serve("banned_clear");
  Play("gameserver connect " + peer->Url());
  Play("expect absent Coin");
  Play("expect hidden ConfirmBox");
  // Mend: the code of its Google login goes with the rest.
  EXPECT_EQ(Keyring::Get(std::string(StringHelper::AUTH_CODE_GG)), "");
}

// Mend: a success whose body is no profile is no login, and says so; with no error of its own, it shows no box.
TEST_F(VSocketTest, ALoginReplyWithNoProfileIsRefused) {
  for (const std::string server : {"no_profile_null", "no_profile_text", "no_profile_empty"}) {
    SCOPED_TRACE(server);
    LogCapture log;
    const auto peer = Serve(server);
    VSocket& fresh = FreshClient();
    fresh.Connect(peer->Url());
    const auto login = fresh.SendLoginRequest(true);
    ASSERT_TRUE(RunUntil([&] { return login->IsOver(); }));
    EXPECT_EQ(FailureOf(*login), VErrorCode::Success);
    EXPECT_FALSE(fresh.IsLogined());
    EXPECT_EQ(Context::CurrentUserPlayfabProfile().VId, "");
    EXPECT_TRUE(log.Has("login reply holds no profile"));
    Pass(1);
    Play("expect hidden ConfirmBox");
    Play("expect hidden WaitingBox");
  }
}

// Mend: a login whose reply never comes ends as a server that is down, with its box, and the next login is sent.
TEST_F(VSocketTest, ALoginWithNoReplyEndsAsAServerThatIsDown) {
  Settings::Set("gameServer.timeouts.loginReply", 0.5);
  const auto peer = Serve("hold");
  client.Connect(peer->Url());
  ASSERT_TRUE(RunUntil([&] { return peer->Count(std::string(kLogin)) == 1 && !client.IsLogining(); }));
  const auto login = client.SendLoginRequest(true);
  ASSERT_TRUE(RunUntil([&] { return login->IsOver(); }));
  EXPECT_EQ(FailureOf(*login), VErrorCode::ServerDown);
  EXPECT_EQ(Heard(*peer, std::string(kLogin), 2), 2U);
  Pass(1);
  Play("expect visible ConfirmBox");
  Play("expect text messegerText " + Localize("lb_feature_maintenance"));
  Play("expect hidden WaitingBox");
}

// Mend: the driver tells a connection that is up from a login that never ends.
TEST_F(VSocketTest, TheDriverSaysWhenTheLoginGotNoAnswer) {
  Settings::Set("gameServer.timeouts.loginReply", 0.5);
  const auto peer = Serve("hold");
  EXPECT_THAT([&] { Play("gameserver connect " + peer->Url()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("the login got no answer")));
}

// Mend: the driver starts the client as the game would, so a second device found during a level waits for home.
TEST_F(VSocketTest, ASecondDeviceFoundDuringALevelIsToldAtHome) {
  Play("level 7\nuntil state Playing");
  const auto peer = Serve("multi_device");
  Play("gameserver connect " + peer->Url());
  EXPECT_TRUE(client.IsMultiDevice());
  Play("expect hidden ConfirmBox");
  Scenes::Load(std::string(SceneName::HOME_SCENE));
  Play("until scene HomeScene\nuntil visible ConfirmBox");
  Play("expect text messegerText " + Localize("lb_cant_play_multiple_device"));
}

// Mend: the log says why a connection was not made or was lost.
TEST_F(VSocketTest, TheLogSaysWhyAConnectionFailedOrEnded) {
  LogCapture log;
  const auto closed = Serve("login_ok");
  const std::string refused = closed->Url();
  closed->Stop();
  client.Connect(refused);
  ASSERT_TRUE(RunUntil([&] { return log.Has("connect_error: "); }));
  EXPECT_TRUE(log.Has("connect_error: Connection refused"));
  VSocket::Forget();

  const auto peer = Serve("kick");
  VSocket::Instance().Connect(peer->Url());
  ASSERT_TRUE(RunUntil([&] { return log.Has("connection ended"); }));
  EXPECT_TRUE(log.Has("The game server connection ended: io server disconnect"));
}

TEST_F(VSocketTest, ASecondDeviceStopsThePlayWhoseYesQuits) {
  const auto peer = Serve("multi_device");
  Play("gameserver connect " + peer->Url());
  EXPECT_TRUE(client.IsMultiDevice());
  Play("expect visible ConfirmBox");
  Play("expect text messegerText " + Localize("lb_cant_play_multiple_device"));
  EXPECT_FALSE(Runtime::IsQuitRequested());
  Play("tap ConfirmBox/yesBtn");
  EXPECT_TRUE(Runtime::IsQuitRequested());
}

TEST_F(VSocketTest, ReadsTheThreePushesAndDropsABrokenOne) {
  LogCapture log;
  const auto peer = Serve("pushes");
  EXPECT_EQ(LoginPushes(*peer), std::vector<bool>{true});
  EXPECT_TRUE(log.Has("pushed a message that cannot be read"));
  const std::deque<std::string>& recent = client.RecentMessages();
  EXPECT_THAT(recent, Contains("unreadable push"));
  EXPECT_THAT(recent, Contains("push REMOTECONFIG_RESPONSE"));
  EXPECT_THAT(recent, Contains("push DATA_CHANGED_RESPONSE"));
  EXPECT_TRUE(client.IsLogined());
}

// Pushes of every shape but the right one are dropped, one warning each, and the client stays logged in and reads the
// good push that follows them. A login push whose members are of the wrong type reads them as their defaults.
TEST_F(VSocketTest, GarbagePushesAreDroppedOneByOne) {
  LogCapture log;
  const auto peer = Serve("garbage");
  LoginPushes(*peer);
  ASSERT_TRUE(RunUntil([this] { return std::ranges::find(logins, true) != logins.end(); }));
  EXPECT_EQ(logins, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(client.IsLogined());
  const int dropped = log.Count("pushed a message that cannot be read");
  std::printf("22 garbage pushes: %d dropped with a warning, 2 read with defaults, the rest of no known name\n",
              dropped);
  EXPECT_GE(dropped, 11);
}

TEST_F(VSocketTest, AServerThatGoesMidLoginFailsItAndTheClientComesBack) {
  auto peer = Serve("hold");
  const int port = peer->Port();
  int disconnections = 0;
  VObservable::ThisRun().Disconnect.Listen({Owner::Forever(), [&disconnections] { ++disconnections; }});
  client.Connect(peer->Url());
  ASSERT_TRUE(RunUntil([&] { return peer->Count(std::string(kLogin)) == 1; }));
  const auto login = client.SendLoginRequest(false);
  ASSERT_FALSE(login->IsOver());

  peer->Stop();
  ASSERT_TRUE(RunUntil([&] { return login->IsOver(); }));
  std::string message;
  EXPECT_EQ(FailureOf(*login, &message), VErrorCode::CheckInternet);
  EXPECT_THAT(message, EndsWith(" 61&2&1&0"));
  EXPECT_FALSE(client.IsLogining());
  EXPECT_EQ(disconnections, 1);

  peer = Serve("login_ok", port);
  ASSERT_TRUE(RunUntil([&] { return client.IsLogined(); }));
  EXPECT_EQ(client.CurrentConnectState(), VSocket::ConnectState::ACTION_CONNECTED);

  // A login that has ended keeps its end when the connection goes later.
  const auto done = client.SendLoginRequest(false);
  peer->Stop();
  ASSERT_TRUE(RunUntil([&] { return disconnections == 2; }));
  EXPECT_FALSE(FailureOf(*done));
  EXPECT_EQ(client.LoginState(), VSocket::ELoginState::LOGOUT);
}

// Mend: a login that a player waits for, cut by the connection's end, takes the waiting down and says why. The
// player's joins the login that the client sends on connecting, as one asked for while it connects does.
TEST_F(VSocketTest, ALoginCutByTheConnectionsEndShowsItsBox) {
  const auto peer = Serve("hold");
  client.Connect(peer->Url());
  ASSERT_TRUE(RunUntil([&] { return peer->Count(std::string(kLogin)) == 1; }));
  const auto login = client.SendLoginRequest(true);
  ASSERT_FALSE(login->IsOver());
  peer->Stop();
  ASSERT_TRUE(RunUntil([&] { return login->IsOver(); }));
  EXPECT_EQ(FailureOf(*login), VErrorCode::CheckInternet);
  Pass(1);
  Play("expect hidden WaitingBox");
  Play("expect visible ConfirmBox");
  Play("expect text messegerText " + Localize("lb_check_internet_v2") + " 22&2&1&0");
}

TEST_F(VSocketTest, ConnectsToTheChosenSlotOfTheSettings) {
  EXPECT_EQ(Settings::Text("gameServer.publish"), "");
  EXPECT_EQ(Settings::Text("gameServer.test"), "");
  const auto publish = Serve("login_ok");
  const auto test = Serve("login_ok");
  Settings::Set("gameServer.publish", publish->Url());
  Settings::Set("gameServer.test", test->Url());

  client.Init();
  ASSERT_TRUE(RunUntil([&] { return client.IsLogined(); }));
  // The peer reports what it heard on its own time, which may come after its answer.
  ASSERT_TRUE(RunUntil([&] { return publish->Count(std::string(kLogin)) == 1; }));

  client.ChangeServer(0);
  Play("expect pref SERVER_INDEX 1");
  client.ReconnectServer();
  EXPECT_FALSE(client.IsLogined());
  ASSERT_TRUE(RunUntil([&] { return client.IsLogined(); }));
  ASSERT_TRUE(RunUntil([&] { return test->Count(std::string(kLogin)) == 1; }));
  EXPECT_EQ(publish->Count(std::string(kLogin)), 1U);

  client.ChangeServer(1);
  Play("expect pref SERVER_INDEX 0");
}

// The first socket of the run goes to those who asked before it and after it, and a second socket to no one.
TEST_F(VSocketTest, TheFirstSocketOfTheRunIsHandedOverOnce) {
  std::vector<Ref<SocketManager>> handed;
  const auto take = [&handed](const Ref<SocketManager>& socket) { handed.push_back(socket); };
  VSocket::SocketSubject({Owner::Forever(), take});
  EXPECT_TRUE(handed.empty());
  const auto peer = Serve("login_ok");
  client.Connect(peer->Url());
  ASSERT_EQ(handed.size(), 1U);
  EXPECT_EQ(handed[0].Get(), client.Manager());
  VSocket::SocketSubject({Owner::Forever(), take});
  ASSERT_EQ(handed.size(), 2U);
  EXPECT_EQ(handed[1], handed[0]);

  ASSERT_TRUE(RunUntil([&] { return client.IsLogined(); }));
  VSocket& again = FreshClient();
  again.Connect(peer->Url());
  ASSERT_NE(again.Manager(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return again.IsLogined(); }));
  EXPECT_EQ(handed.size(), 2U);
  VSocket::SocketSubject({Owner::Forever(), take});
  ASSERT_EQ(handed.size(), 3U);
  EXPECT_FALSE(handed[2]);
}

TEST_F(VSocketTest, OfflineOrLoggedOutNothingIsSent) {
  const auto peer = Serve("echo");
  client.Connect(peer->Url());
  // The echo answers the client's own login with a record that is no success.
  ASSERT_TRUE(RunUntil(
      [&] { return client.CurrentConnectState() == VSocket::ConnectState::ACTION_CONNECTED && !client.IsLogining(); }));

  std::optional<VErrorCode> refused;
  client.SendMessage(SetNameRequest(), {Owner::Forever(), [] {}},
                     {Owner::Forever(), [&refused](const VError& error) { refused = error.Error; }});
  EXPECT_EQ(refused, VErrorCode::NotLogin);

  Play("service network off");
  const size_t sent = Heard(*peer, "got", 1);
  const auto login = VSocket::Instance().SendLoginRequest(false);
  EXPECT_TRUE(login->IsOver());
  EXPECT_EQ(FailureOf(*login), VErrorCode::CheckInternet);
  refused.reset();
  client.SendMessageP(SetNameRequest(), {Owner::Forever(), [] {}},
                      {Owner::Forever(), [&refused](const VError& error) { refused = error.Error; }});
  EXPECT_EQ(refused, VErrorCode::CheckInternet);
  Pass(0.5);
  EXPECT_EQ(peer->Count("got"), sent);
}

TEST_F(VSocketTest, SendsAfterLoggingInAndGivesUpAfterItsTime) {
  const auto peer = Serve("login_ok");
  Settings::Set("gameServer.publish", peer->Url());
  client.Init();
  // The server answers every request with the login's reply, whose body is read as the record asked for.
  std::optional<LinkResponse> answer;
  client.SendMessage<LinkResponse>(SetNameRequest(), 5, /*showLoading=*/true,
                                   {Owner::Forever(), [&answer](const LinkResponse& reply) { answer = reply; }},
                                   {Owner::Forever(), [](const VException& failure) { FAIL() << failure.what(); }});
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(answer->DisplayName, "Robin");
  EXPECT_EQ(answer->DataVersion, 7);
  EXPECT_EQ(Heard(*peer, "got SET_NAME", 1), 1U);
  Pass(0.5);
  Play("expect hidden WaitingBox");
}

TEST_F(VSocketTest, ATimedCallEndsByItselfWhenNoAnswerComes) {
  const auto peer = Serve("login_then_hold");
  client.Connect(peer->Url());
  ASSERT_TRUE(RunUntil([&] { return client.IsLogined(); }));
  bool timedOut = false;
  const auto call =
      client.SendMessageT(SetNameRequest(), {Owner::Forever(), [] { FAIL(); }}, {Owner::Forever(), [] { FAIL(); }},
                          0.3f, {Owner::Forever(), [&timedOut] { timedOut = true; }});
  ASSERT_TRUE(RunUntil([&] { return call->IsOver(); }));
  EXPECT_TRUE(timedOut);
  EXPECT_EQ(FailureOf(*call), VErrorCode::ServerDown);
  EXPECT_EQ(Heard(*peer, "got SET_NAME", 1), 1U);
}

TEST_F(VSocketTest, KeepsAddressesCodesAndTokensOutOfTheLog) {
  LogCapture log;
  const auto peer = Serve("login_ok");
  Settings::Set("gameServer.publish", peer->Url());
  client.Init();
  ASSERT_TRUE(RunUntil([&] { return client.IsLogined(); }));
  client.OnLoginGoogle("g-55", "Robin", "https://example.com/robin.png", "gg-auth-7781");
  client.ReconnectServer();
  ASSERT_TRUE(RunUntil([&] { return client.IsLogined(); }));
  peer->Stop();
  ASSERT_TRUE(RunUntil([&] { return !client.IsLogined(); }));

  EXPECT_EQ(UseProfile::AuthCodeGG(), "gg-auth-7781");
  EXPECT_EQ(Keyring::Get(std::string(StringHelper::AUTH_CODE_GG)), "gg-auth-7781");
  for (const std::string& key : Prefs::Keys()) {
    EXPECT_THAT(Prefs::Describe(key).value_or(""), Not(HasSubstr("gg-auth-7781"))) << key;
  }
  for (const std::string& line : log.Lines()) {
    EXPECT_THAT(line, Not(HasSubstr(std::to_string(peer->Port())))) << line;
    EXPECT_THAT(line, Not(HasSubstr("gg-auth-7781"))) << line;
  }
}

// The client of one run goes with it: the next run's client has not logged in, and the game knows no profile.
TEST(VSocketSecondRun, BeginsLoggedOutAndWithoutTheFirstRunsProfile) {
  // The options set the time zone, which no thread of the server may be running for.
  const TempFolder firstFolder;
  const TempFolder secondFolder;
  const drive::PlayerOptions first = drive::PlayerOptions::Repeatable(firstFolder.Path());
  const drive::PlayerOptions second = drive::PlayerOptions::Repeatable(secondFolder.Path());
  const NodePeer peer(std::string(kPeer), {"login_ok"});
  const auto playUntil = [](drive::Player& player, const std::function<bool()>& condition) {
    return WaitInRealTime([&player] { player.Step(); }, condition);
  };
  {
    drive::Player player(first);
    player.Run("start");
    player.Run("until scene GamePlay");
    VSocket::Instance().Connect(peer.Url());
    ASSERT_TRUE(playUntil(player, [] { return VSocket::Instance().IsLogined(); }));
    ASSERT_NE(Context::CurrentUserPlayfabProfile().VId, "");
  }
  const drive::Player player(second);
  EXPECT_FALSE(VSocket::Instance().IsLogined());
  EXPECT_EQ(VSocket::Instance().CurrentConnectState(), VSocket::ConnectState::INITIAL);
  EXPECT_EQ(Context::CurrentUserPlayfabProfile().VId, "");
  EXPECT_THAT(TakeContainedFailures(), testing::IsEmpty());
}

}  // namespace
}  // namespace pelmora
