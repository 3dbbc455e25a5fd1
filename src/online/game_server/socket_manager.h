#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/signal.h"
#include "engine/data/json.h"
#include "engine/net/web_socket.h"
#include "engine/time/routine.h"

namespace pelmora {

struct SocketPacket;

using SocketArgs = std::vector<Json>;

// Turns the arguments of a packet into JSON text and back.
class SocketEncoder {
 public:
  virtual ~SocketEncoder() = default;
  // The arguments as a JSON array.
  virtual std::string Encode(const SocketArgs& values) const = 0;
  // None when the text is not a JSON array.
  virtual std::optional<SocketArgs> Decode(std::string_view json) const = 0;
};

struct SocketOptions {
  bool reconnection = true;
  // 0 tries for ever.
  int reconnectionAttempts = 0;
  // The wait before a new try doubles each time, from the first figure to the second, give or take the share.
  double reconnectionDelay = 1;
  double reconnectionDelayMax = 5;
  double randomizationFactor = 0.5;
  // For the whole of one connection, from the first byte to the server's welcome, in real seconds; 0 for none.
  double timeout = 20;
  // Null for plain JSON. It must outlive the manager.
  const SocketEncoder* encoder = nullptr;
};

// A client of a Socket.IO server over WebSocket alone, on its default namespace unless the address names another.
// Events and acknowledgements arrive on the main thread, and nothing here waits on the network.
//
// Beside the server's own events it reports "connect", "disconnect" (the reason, and what the transport said, when it
// says more), "reconnecting" (the try's number),
// "reconnect" (the number of tries it took, just before the next "connect"), "connect_error" (why) and
// "connect_timeout" (the limit, in milliseconds). A connection lost by the transport is tried again; one that the
// server refused or ended, or that the client closed, is not, nor one lost to a message over the transport's limit. A
// handler must not destroy the manager.
class SocketManager : public Object {
 public:
  enum class State { Closed, Opening, Open, Waiting };

  // `uri` is an http, https, ws or wss address; a path in it names the namespace.
  SocketManager(std::string uri, SocketOptions options = {});
  ~SocketManager() override;

  // Connects, unless it is connected or connecting already; a wait before a new try ends at once.
  void Open();
  // Ends the connection, and every try to make one, until the next `Open`.
  void Close();
  State CurrentState() const { return state; }
  bool IsOpen() const { return state == State::Open; }

  void On(const std::string& event, Callback<const SocketArgs&> handler);
  // What is emitted before the connection is up waits for it. The acknowledgement's arguments are the server's
  // answer; it never runs if the connection is lost first.
  void Emit(const std::string& event, const SocketArgs& args, Callback<const SocketArgs&> acknowledged = {});

 private:
  using WallClock = std::chrono::steady_clock;

  void Connect();
  void OnTransportOpened();
  void OnTransportMessage(const std::string& text);
  void OnTransportClosed(const std::string& reason);
  void OnSocketPacket(const SocketPacket& packet);
  void OnHandshake(const std::string& data);
  void OnNamespaceConnected();
  // `details` says more than the reason, when the transport knows more.
  void Lose(const std::string& reason, bool mayRetry, const std::string& details = {});
  void ScheduleRetry();
  void Tick();
  void SendPacket(const SocketPacket& packet);
  void Fire(const std::string& event, const SocketArgs& args = {});
  std::string EncodeArgs(const SocketArgs& args) const;
  std::optional<SocketArgs> DecodeArgs(std::string_view json) const;

  const std::string uri;
  const SocketOptions options;
  std::string space = "/";
  std::string transportUrl;

  State state = State::Closed;
  WebSocket transport;
  bool isHandshaken = false;
  int retries = 0;
  bool isRetry = false;
  std::optional<WallClock::time_point> openDeadline;
  std::optional<WallClock::time_point> pingDeadline;
  std::optional<WallClock::time_point> retryAt;
  std::chrono::milliseconds pingAllowance{0};
  RoutineHandle ticker;

  int64_t nextAckId = 0;
  std::map<int64_t, Callback<const SocketArgs&>> acknowledgements;
  std::vector<SocketPacket> waiting;
  std::map<std::string, Signal<const SocketArgs&>, std::less<>> handlers;
};

}  // namespace pelmora
