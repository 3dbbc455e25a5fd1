#include "online/game_server/socket_manager.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>

#include "online/game_server/socket_packet.h"
#include "support/engine_test.h"
#include "support/node_peer.h"
#include "support/patience.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SocketPacket, ReadsAndWritesEachForm) {
  struct Case {
    std::string text;
    SocketPacketType type;
    std::string space;
    std::optional<int64_t> id;
    std::string data;
  };
  for (const Case& given : std::vector<Case>{
           {"0", SocketPacketType::Connect, "/", {}, ""},
           {"0/admin,{\"sid\":\"x\"}", SocketPacketType::Connect, "/admin", {}, "{\"sid\":\"x\"}"},
           {"2[\"msgAsync\",{}]", SocketPacketType::Event, "/", {}, "[\"msgAsync\",{}]"},
           {"212[\"msg\",1]", SocketPacketType::Event, "/", 12, "[\"msg\",1]"},
           {"3/admin,7[]", SocketPacketType::Ack, "/admin", 7, "[]"},
           {"4{\"message\":\"no\"}", SocketPacketType::ConnectError, "/", {}, "{\"message\":\"no\"}"},
       }) {
    const std::optional<SocketPacket> packet = ParseSocketPacket(given.text);
    ASSERT_TRUE(packet) << given.text;
    EXPECT_EQ(packet->type, given.type) << given.text;
    EXPECT_EQ(packet->space, given.space) << given.text;
    EXPECT_EQ(packet->id, given.id) << given.text;
    EXPECT_EQ(packet->data, given.data) << given.text;
    EXPECT_EQ(FormatSocketPacket(*packet), given.text);
  }
  const std::optional<SocketPacket> binary = ParseSocketPacket("51-[\"up\",{\"_placeholder\":true,\"num\":0}]");
  ASSERT_TRUE(binary);
  EXPECT_EQ(binary->attachments, 1);
  for (const std::string_view broken : {"", "9", "x", "5[]", "51["}) {
    EXPECT_FALSE(ParseSocketPacket(broken)) << broken;
  }
  EXPECT_EQ(ParseConnectionPacket("4hello")->data, "hello");
  EXPECT_FALSE(ParseConnectionPacket("7"));
}

// A manager on a real server, with waits short enough for a test. Frames run in real time, as in the game.
class SocketManagerTest : public EngineTest {
 protected:
  // The time-out of a connection that the case does not measure, far beyond what a loaded machine takes to connect.
  static constexpr double kUnmeasured = 90;
  static constexpr SocketOptions kQuick{.reconnectionDelay = 0.05, .reconnectionDelayMax = 0.2, .timeout = kUnmeasured};

  void Make(const std::string& uri, SocketOptions options = kQuick) {
    manager = std::make_unique<SocketManager>(uri, options);
    for (const std::string event :
         {"connect", "disconnect", "reconnecting", "reconnect", "connect_error", "connect_timeout"}) {
      manager->On(event, {Owner::Forever(), [this, event](const SocketArgs& args) {
                            events.push_back(args.empty() ? event : event + " " + args[0].Dump());
                          }});
    }
  }
  bool RunUntil(const std::function<bool()>& condition) {
    return WaitInRealTime([this] { Step(); }, condition);
  }
  void RunFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    RunUntil([end] { return std::chrono::steady_clock::now() >= end; });
  }
  bool Saw(const std::string& event) const { return std::ranges::count(events, event) > 0; }
  size_t Count(const std::string& start) const {
    return std::ranges::count_if(events, [&start](const std::string& event) { return event.starts_with(start); });
  }

  void TearDown() override {
    manager.reset();
    EngineTest::TearDown();
  }

  std::unique_ptr<SocketManager> manager;
  std::vector<std::string> events;
};

TEST_F(SocketManagerTest, EmitsWithAcknowledgementsAndKeepsAnsweringPings) {
  NodePeer peer("online/game_server/peer.mjs", {"echo"});
  Make(peer.Url());
  // Emitted before the connection: it waits for it.
  std::optional<SocketArgs> answer;
  manager->Emit("hello", {Json::Object({{"a", 1}}), Json("x")},
                {Owner::Forever(), [&answer](const SocketArgs& args) { answer = args; }});
  manager->Open();
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  EXPECT_THAT(*answer, ElementsAre(Json::Object({{"a", 1}}), Json("x")));
  // The peer says what it heard before it answers, but its line reaches the test on a thread of its own.
  ASSERT_TRUE(peer.WaitFor("got"));
  EXPECT_THAT(peer.Lines("got"), ElementsAre("got hello [{\"a\":1},\"x\"]"));

  // The server pings every 0.3 s after the last answer, and hears each answer.
  ASSERT_TRUE(RunUntil([&] { return peer.Count("pong") >= 3; }));
  EXPECT_THAT(events, ElementsAre("connect"));
  EXPECT_EQ(peer.Count("disconnected"), 0U);

  manager->Emit("later", {Json(2)});
  ASSERT_TRUE(peer.WaitFor("got later"));
  manager->Close();
  EXPECT_THAT(events, ElementsAre("connect", "disconnect \"io client disconnect\""));
  ASSERT_TRUE(peer.WaitFor("disconnected"));
}

TEST_F(SocketManagerTest, ReconnectsAfterTheServerGoesAndComesBack) {
  auto peer = std::make_unique<NodePeer>("online/game_server/peer.mjs", std::vector<std::string>{"echo"});
  const int port = peer->Port();
  Make(peer->Url());
  manager->Open();
  ASSERT_TRUE(RunUntil([&] { return manager->IsOpen(); }));

  peer->Stop();
  ASSERT_TRUE(RunUntil([&] { return Count("reconnecting") >= 2; }));
  EXPECT_EQ(events[1], "disconnect \"transport close\"");
  EXPECT_EQ(events[2], "reconnecting 1");
  EXPECT_THAT(events[3], HasSubstr("connect_error"));

  peer =
      std::make_unique<NodePeer>("online/game_server/peer.mjs", std::vector<std::string>{"echo", std::to_string(port)});
  ASSERT_TRUE(RunUntil([&] { return manager->IsOpen(); }));
  const size_t tries = Count("reconnecting");
  ASSERT_GE(events.size(), 2U);
  EXPECT_EQ(events[events.size() - 2], "reconnect " + std::to_string(tries));
  EXPECT_EQ(events.back(), "connect");
}

TEST_F(SocketManagerTest, ReportsAServerThatStopsPinging) {
  NodePeer peer("online/game_server/peer.mjs", {"short_ping"});
  Make(peer.Url(), {.reconnection = false, .timeout = kUnmeasured});
  manager->Open();
  ASSERT_TRUE(RunUntil([&] { return manager->IsOpen(); }));
  peer.Freeze();
  const bool lost = RunUntil([&] { return !manager->IsOpen(); });
  peer.Thaw();
  ASSERT_TRUE(lost);
  EXPECT_THAT(events, ElementsAre("connect", "disconnect \"ping timeout\""));
}

TEST_F(SocketManagerTest, ReportsEachWayOfNotConnecting) {
  {
    // Turned away by the server: told why, and not tried again.
    NodePeer peer("online/game_server/peer.mjs", {"refuse"});
    Make(peer.Url());
    manager->Open();
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    RunFor(std::chrono::milliseconds(500));
    EXPECT_THAT(events, ElementsAre("connect_error \"not welcome\""));
  }
  {
    // The server takes the connection and never lets the client in.
    NodePeer peer("online/game_server/peer.mjs", {"silent"});
    events.clear();
    Make(peer.Url(), {.reconnection = false, .timeout = 0.4});
    manager->Open();
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_THAT(events, ElementsAre("connect_timeout 400"));
  }
  {
    // Sent away once connected: that is the server's choice, so it stays away.
    NodePeer peer("online/game_server/peer.mjs", {"kick"});
    events.clear();
    Make(peer.Url());
    manager->Open();
    ASSERT_TRUE(RunUntil([&] { return events.size() >= 2; }));
    RunFor(std::chrono::milliseconds(300));
    EXPECT_THAT(events, ElementsAre("connect", "disconnect \"io server disconnect\""));
  }
  events.clear();
  Make("not an address");
  manager->Open();
  EXPECT_THAT(events, ElementsAre("connect_error \"not a server address\""));
}

// Mend: the transport is given the manager's limit, so a server that takes the connection and never answers the
// WebSocket's opening ends as this manager's time-out. The transport's own limit was 20 s, so the test must pass it.
TEST_F(SocketManagerTest, AnOpeningThatNeverEndsIsTheManagersTimeOut) {
  NodePeer peer("online/game_server/peer.mjs", {"mute"});
  Make(peer.Url(), {.reconnection = false, .timeout = 21});
  manager->Open();
  ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
  EXPECT_THAT(events, ElementsAre("connect_timeout 21000"));
  EXPECT_EQ(peer.Count("connected"), 1U);
}

// Mend: a message over the limit ends the connection with that reason, once: the server would only send it again.
TEST_F(SocketManagerTest, AMessageOverTheLimitEndsTheConnectionAndIsNotTriedAgain) {
  NodePeer peer("online/game_server/peer.mjs", {"huge"});
  std::vector<std::string> details;
  Make(peer.Url());
  manager->On("disconnect", {Owner::Forever(), [&details](const SocketArgs& args) {
                               if (args.size() > 1) details.push_back(args[1].AsString());
                             }});
  manager->Open();
  ASSERT_TRUE(RunUntil([&] { return events.size() >= 2; }));
  RunFor(std::chrono::milliseconds(1500));
  EXPECT_THAT(events, ElementsAre("connect", "disconnect \"transport close\""));
  EXPECT_THAT(details, ElementsAre(kWebSocketMessageTooLarge));
  EXPECT_EQ(peer.Count("connected"), 1U);
  EXPECT_EQ(manager->CurrentState(), SocketManager::State::Closed);
}

// A key and a certificate for `name`, written as PEM files into `folder`.
void WriteCertificate(const std::filesystem::path& folder, const std::string& name) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), &EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  X509_NAME* subject = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1,
                             0);
  X509_set_issuer_name(certificate.get(), subject);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
  const std::string alternative = name == "127.0.0.1" ? "IP:127.0.0.1" : "DNS:" + name;
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alternative.c_str());
  X509_add_ext(certificate.get(), extension, -1);
  X509_EXTENSION_free(extension);
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  FILE* keyFile = fopen((folder / "key.pem").c_str(), "w");
  PEM_write_PrivateKey(keyFile, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  fclose(keyFile);
  FILE* certificateFile = fopen((folder / "cert.pem").c_str(), "w");
  PEM_write_X509(certificateFile, certificate.get());
  fclose(certificateFile);
}

struct CertificateCase {
  std::string name;
  std::string certifiedName;
  bool isTrusted;
  bool connects;
  // Why the connection failed, as the client tells it.
  std::string reason;
};

void PrintTo(const CertificateCase& given, std::ostream* out) { *out << given.name; }

// Trust comes from the system's list, which this variable replaces. It is written before the engine starts a thread,
// since the network threads read it.
class TrustedCertificate {
 protected:
  explicit TrustedCertificate(const CertificateCase& given) {
    WriteCertificate(folder.Path(), given.certifiedName);
    setenv("SSL_CERT_FILE", (given.isTrusted ? folder / "cert.pem" : folder / "none.pem").c_str(), 1);
  }

  TempFolder folder;
};

class SocketCertificateTest : public TrustedCertificate,
                              public SocketManagerTest,
                              public testing::WithParamInterface<CertificateCase> {
 protected:
  SocketCertificateTest() : TrustedCertificate(GetParam()) {}
};

TEST_P(SocketCertificateTest, ChecksTheServersCertificateAndName) {
  const CertificateCase& given = GetParam();
  NodePeer peer("online/game_server/peer.mjs",
                {"echo", "0", (folder.Path() / "key.pem").string(), (folder.Path() / "cert.pem").string()});
  Make(peer.Url("https"), {.reconnection = false, .timeout = kUnmeasured});
  manager->Open();
  ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
  if (given.connects) {
    EXPECT_THAT(events, ElementsAre("connect"));
  } else {
    ASSERT_THAT(events, ElementsAre(HasSubstr("connect_error")));
    EXPECT_THAT(events[0], HasSubstr(given.reason));
    EXPECT_EQ(peer.Count("connected"), 0U);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachCertificate, SocketCertificateTest,
    testing::Values(CertificateCase{"Trusted", "127.0.0.1", /*isTrusted=*/true, /*connects=*/true, ""},
                    CertificateCase{"Untrusted", "127.0.0.1", /*isTrusted=*/false,
                                    /*connects=*/false, "certificate was refused: self"},
                    CertificateCase{"ForAnotherName", "elsewhere.example", /*isTrusted=*/true,
                                    /*connects=*/false, "certificate was refused: it is for another host name"}),
    [](const testing::TestParamInfo<CertificateCase>& given) { return given.param.name; });

}  // namespace
}  // namespace pelmora
