// Words that drive the game-server client against a server of one's own. The server lives in wall time, so these
// wait in wall time too, running frames meanwhile.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "drive/player.h"
#include "drive/vocabulary.h"
#include "engine/system/settings.h"
#include "online/game_server/v_socket.h"

namespace pelmora::drive {
namespace {

// As long as `until` waits in game time: far beyond what a server on a loaded machine takes to answer.
constexpr auto kWallPatience = std::chrono::seconds(60);

bool WaitInWallTime(Player& player, const std::function<bool()>& condition) {
  const auto giveUp = std::chrono::steady_clock::now() + kWallPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    player.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string_view ConnectionName(VSocket::ConnectState state) {
  switch (state) {
    case VSocket::ConnectState::INITIAL: return "INITIAL";
    case VSocket::ConnectState::ACTION_CONNECTED: return "ACTION_CONNECTED";
    case VSocket::ConnectState::ACTION_DISCONNECTED: return "ACTION_DISCONNECTED";
    case VSocket::ConnectState::ACTION_RECONNECTED: return "ACTION_RECONNECTED";
    case VSocket::ConnectState::ACTION_RESCONNECTING: return "ACTION_RESCONNECTING";
  }
  return "?";
}

std::string_view LoginName(VSocket::ELoginState state) {
  switch (state) {
    case VSocket::ELoginState::LOGINED: return "LOGINED";
    case VSocket::ELoginState::LOGOUT: return "LOGOUT";
    case VSocket::ELoginState::BANNED: return "BANNED";
  }
  return "?";
}

// As the game would start the client: the address goes into the settings' slot that the client connects to, and
// `Init` connects and listens to the scenes, so that a box for later waits for its screen.
void StartClient(VSocket& client, const std::string& url) {
  Settings::Set(VSocket::CurrentServer() == 1 ? "gameServer.test" : "gameServer.publish", url);
  client.Init();
}

// `connect URL` waits for the connection, and with it the client's own quiet login; `login` logs in as a player's
// button would, with the waiting overlay and the error boxes, and waits for its end.
void DriveGameServer(Player& player, Arguments& arguments) {
  VSocket& client = VSocket::Instance();
  const std::string action = arguments.Word();
  if (action == "connect") {
    const std::string url = arguments.Word();
    arguments.ExpectEnd();
    StartClient(client, url);
    const auto isSettled = [&client] { return client.IsLogined() || !client.IsLogining(); };
    const auto isConnected = [&client] {
      return client.CurrentConnectState() == VSocket::ConnectState::ACTION_CONNECTED;
    };
    if (!WaitInWallTime(player, isConnected)) Fail("the game server did not take the connection");
    // The login of this connection, the notes since it came, ended with no answer, or has not ended.
    const bool isSettledInTime = WaitInWallTime(player, isSettled);
    const std::deque<std::string>& recent = client.RecentMessages();
    const auto sinceConnected = std::ranges::find(recent.rbegin(), recent.rend(), "connected").base();
    if (!isSettledInTime || std::find(sinceConnected, recent.end(), "the login got no answer") != recent.end()) {
      Fail("the login got no answer");
    }
  } else if (action == "login") {
    arguments.ExpectEnd();
    const std::shared_ptr<LoginOutcome> login = client.SendLoginRequest(true);
    if (!WaitInWallTime(player, [&login] { return login->IsOver(); })) Fail("the login did not end");
    player.Wait(1);
  } else {
    Fail("gameserver takes \"connect URL\" or \"login\", not \"{}\"", action);
  }
}

void PrintGameServer(Arguments&) {
  const VSocket& client = VSocket::Instance();
  fmt::print("connection={}\nlogin={}\nlogining={}\nserver={}\n", ConnectionName(client.CurrentConnectState()),
             LoginName(client.LoginState()), client.IsLogining(), VSocket::CurrentServer());
  for (const std::string& line : client.RecentMessages()) fmt::print("message={}\n", line);
}

const Word<Command> kGameServer("gameserver", {.run = DriveGameServer});
const Word<Printout> kGameServerPrint("gameserver", {PrintGameServer});

}  // namespace
}  // namespace pelmora::drive
