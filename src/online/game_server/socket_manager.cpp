/*
 * Runs a Socket.IO client as a state machine over one WebSocket. The address is split once into a
 * transport URL and a namespace. Connect opens the transport, OnHandshake answers the server's
 * welcome with a request for the namespace, and only the reply to that makes the state Open and
 * releases what Emit had queued. Incoming text is unwrapped twice, as a connection packet and then
 * as a socket packet, before it reaches a listener or a waiting acknowledgement. Most failures
 * meet in Lose, which tells the listeners and then schedules a retry or stops the ticker. Tick
 * acts on the deadlines, each of which counts in one state only.
 */
#include "online/game_server/socket_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "online/game_server/socket_packet.h"

namespace pelmora {
namespace {

// Where a Socket.IO server listens, and the version of the connection protocol that this client speaks.
constexpr std::string_view kServerPath = "/socket.io/";
constexpr std::string_view kProtocolQuery = "EIO=4&transport=websocket";

// The transport's own limit on opening lies this far past the manager's, so that a handshake that never ends is this
// manager's time-out rather than a failure of the transport.
constexpr double kTransportGrace = 1;

// Until the server's welcome says otherwise.
constexpr auto kDefaultPingAllowance = std::chrono::milliseconds(45000);

// Plain JSON, for a manager given no encoder.
class PlainEncoder final : public SocketEncoder {
 public:
  std::string Encode(const SocketArgs& values) const override {
    Json array = Json::Array();
    for (const Json& value : values) array.Add(value);
    return array.Dump();
  }
  std::optional<SocketArgs> Decode(std::string_view json) const override {
    std::optional<Json> array = Json::Parse(json);
    // Valid JSON of another shape is refused too, so callers may treat the result as a list
    // without checking.
    if (!array || !array->IsArray()) return std::nullopt;
    return array->Items();
  }
};

const PlainEncoder plainEncoder;

struct SplitUri {
  std::string transportUrl;
  std::string space = "/";
};

// http and https become ws and wss; the path names the namespace and the query goes to the server.
std::optional<SplitUri> SplitAddress(std::string_view uri) {
  std::string scheme;
  for (const auto& [given, used] : {std::pair{"https://", "wss://"}, std::pair{"http://", "ws://"},
                                    std::pair{"wss://", "wss://"}, std::pair{"ws://", "ws://"}}) {
    if (uri.starts_with(given)) {
      scheme = used;
      uri.remove_prefix(std::string_view(given).size());
      break;
    }
  }
  // The prefixes are matched exactly, in lower case. An address without one of them gives none,
  // which leaves transportUrl empty and makes Connect report an error.
  if (scheme.empty()) return std::nullopt;
  const size_t pathStart = uri.find_first_of("/?#");
  const std::string_view authority = uri.substr(0, pathStart);
  if (authority.empty()) return std::nullopt;
  std::string_view rest = pathStart == std::string_view::npos ? "" : uri.substr(pathStart);
  // The fragment is dropped before the query is looked for, so a question mark after the hash does
  // not count as one.
  rest = rest.substr(0, rest.find('#'));
  const size_t queryStart = rest.find('?');
  const std::string_view path = rest.substr(0, queryStart);
  const std::string_view query = queryStart == std::string_view::npos ? "" : rest.substr(queryStart + 1);

  SplitUri split;
  // A path of "/chat" with the query "a=1" gives the namespace "/chat" and a URL ending in
  // "/socket.io/?EIO=4&transport=websocket&a=1". The path itself never enters the URL. No path, or
  // a lone slash, keeps the default namespace.
  if (!path.empty() && path != "/") split.space = std::string(path);
  split.transportUrl = scheme + std::string(authority) + std::string(kServerPath) + "?" + std::string(kProtocolQuery);
  if (!query.empty()) split.transportUrl += "&" + std::string(query);
  return split;
}

// Rounds to the nearest millisecond instead of cutting off: 0.0006 seconds becomes 1, not 0.
std::chrono::milliseconds Milliseconds(double seconds) {
  return std::chrono::milliseconds(std::llround(seconds * 1000));
}

}  // namespace

// Only prepares the address; nothing connects until Open. The body reads `this->uri` because the
// parameter of the same name has already been moved from.
SocketManager::SocketManager(std::string uri, SocketOptions options) : uri(std::move(uri)), options(options) {
  if (const std::optional<SplitUri> split = SplitAddress(this->uri)) {
    transportUrl = split->transportUrl;
    space = split->space;
  }
}

// The ticker's callback is bound to this object, so it is stopped first. Unlike Close, this sends
// no packet and fires no event of its own.
SocketManager::~SocketManager() { ticker.Stop(); }

void SocketManager::Open() {
  if (state == State::Opening || state == State::Open) return;
  // Cutting a wait short still counts as a retry, so success will fire "reconnect" before
  // "connect".
  isRetry = state == State::Waiting;
  retryAt.reset();
  Connect();
}

void SocketManager::Close() {
  // Remembered here because the state is overwritten before the event is due. The farewell packets
  // must go out before the transport closes, and the event comes last, so that a handler finds the
  // manager fully closed and may open it again.
  const bool wasOpen = state == State::Open;
  if (state == State::Open) SendPacket({.type = SocketPacketType::Disconnect, .space = space});
  if (state == State::Open || state == State::Opening) {
    transport.Send(FormatConnectionPacket(ConnectionPacketType::Close));
  }
  transport.Close();
  state = State::Closed;
  isHandshaken = false;
  retries = 0;
  openDeadline.reset();
  pingDeadline.reset();
  retryAt.reset();
  acknowledgements.clear();
  ticker.Stop();
  if (wasOpen) Fire("disconnect", {Json("io client disconnect")});
}

void SocketManager::On(const std::string& event, Callback<const SocketArgs&> handler) {
  handlers[event].Listen(std::move(handler));
}

void SocketManager::Emit(const std::string& event, const SocketArgs& args, Callback<const SocketArgs&> acknowledged) {
  // The event's name travels as the first argument. With the plain encoder, "move" with the
  // argument 3 and an acknowledgement numbered 0 leaves on the default namespace as 420["move",3]:
  // 4 for Message, 2 for Event, 0 for the id.
  SocketArgs all{Json(event)};
  all.insert(all.end(), args.begin(), args.end());
  SocketPacket packet{.type = SocketPacketType::Event, .space = space, .data = EncodeArgs(all)};
  if (acknowledged) {
    // Numbers run on across connections, so a new request never shares an id with an older one.
    packet.id = nextAckId++;
    acknowledgements[*packet.id] = std::move(acknowledged);
  }
  if (state == State::Open) {
    SendPacket(packet);
  } else {
    waiting.push_back(std::move(packet));
  }
}

void SocketManager::Connect() {
  state = State::Opening;
  isHandshaken = false;
  pingDeadline.reset();
  if (options.timeout > 0) openDeadline = WallClock::now() + Milliseconds(options.timeout);
  if (!ticker.IsRunning()) ticker = Routines::Every(NextFrame(), {this, &SocketManager::Tick});
  // Reported only now, with the state already Opening, so that Lose fires "connect_error" and
  // stops the ticker just started. The address cannot change, hence no retry.
  if (transportUrl.empty()) {
    Lose("not a server address", /*mayRetry=*/false);
    return;
  }
  WebSocketOptions limits;
  // With the default limit of 20 seconds the transport gets 21, so openDeadline in Tick passes
  // first.
  if (options.timeout > 0) limits.openTimeout = options.timeout + kTransportGrace;
  transport = WebSocket::Open(transportUrl,
                              {.opened = {this, &SocketManager::OnTransportOpened},
                               .received = {this, &SocketManager::OnTransportMessage},
                               .closed = {this, &SocketManager::OnTransportClosed}},
                              limits);
}

void SocketManager::OnTransportOpened() {
  // The server speaks first, with its welcome.
}

void SocketManager::OnTransportMessage(const std::string& text) {
  const std::optional<ConnectionPacket> packet = ParseConnectionPacket(text);
  if (!packet) {
    Log::Warning("The game server sent a packet that cannot be read");
    return;
  }
  // Every readable packet proves that the server is alive, not just a ping. Before the handshake
  // there is no deadline to move.
  if (pingDeadline) pingDeadline = WallClock::now() + pingAllowance;
  switch (packet->type) {
    case ConnectionPacketType::Open: OnHandshake(packet->data); break;
    case ConnectionPacketType::Ping:
      transport.Send(FormatConnectionPacket(ConnectionPacketType::Pong, packet->data));
      break;
    case ConnectionPacketType::Close: Lose("transport close", /*mayRetry=*/true); break;
    case ConnectionPacketType::Message:
      if (const std::optional<SocketPacket> inner = ParseSocketPacket(packet->data)) {
        OnSocketPacket(*inner);
      } else {
        Log::Warning("The game server sent a message that cannot be read");
      }
      break;
    case ConnectionPacketType::Pong:
    case ConnectionPacketType::Upgrade:
    case ConnectionPacketType::Noop: break;
  }
}

void SocketManager::OnHandshake(const std::string& data) {
  const Json welcome = Json::Parse(data).value_or(Json());
  const int64_t interval = welcome["pingInterval"].AsInt64(0);
  const int64_t timeout = welcome["pingTimeout"].AsInt64(0);
  // An interval of 25000 and a time-out of 20000 allow 45000 ms of silence. If either is missing
  // or not positive, the default stands in.
  pingAllowance = interval > 0 && timeout > 0 ? std::chrono::milliseconds(interval + timeout) : kDefaultPingAllowance;
  pingDeadline = WallClock::now() + pingAllowance;
  isHandshaken = true;
  // The state stays Opening, with openDeadline still running, until the server confirms the
  // namespace.
  SendPacket({.type = SocketPacketType::Connect, .space = space});
}

void SocketManager::OnSocketPacket(const SocketPacket& packet) {
  if (packet.space != space) return;
  switch (packet.type) {
    case SocketPacketType::Connect:
      // A repeated confirmation is ignored; otherwise "connect" would fire again on a connection
      // already up.
      if (state == State::Opening) OnNamespaceConnected();
      break;
    case SocketPacketType::ConnectError: {
      const Json error = Json::Parse(packet.data).value_or(Json());
      // The reason may come as an object with a message or as a bare string.
      const std::string message = error.IsObject() ? error["message"].AsString() : error.AsString();
      // The server turned this client away: trying again would only be turned away again.
      Lose(message.empty() ? "refused by the server" : message, /*mayRetry=*/false);
      break;
    }
    case SocketPacketType::Disconnect: Lose("io server disconnect", /*mayRetry=*/false); break;
    case SocketPacketType::Event: {
      const std::optional<SocketArgs> args = DecodeArgs(packet.data);
      if (!args || args->empty() || !(*args)[0].IsString()) {
        Log::Warning("The game server sent an event that cannot be read");
        break;
      }
      Fire((*args)[0].AsString(), SocketArgs(args->begin() + 1, args->end()));
      break;
    }
    case SocketPacketType::Ack: {
      const auto waiter = packet.id ? acknowledgements.find(*packet.id) : acknowledgements.end();
      if (waiter == acknowledgements.end()) break;
      // Taken out of the map before it runs, because the callback may call Emit or Close, which
      // change the map. A second answer with the same id finds no waiter and is dropped.
      Callback<const SocketArgs&> acknowledged = std::move(waiter->second);
      acknowledgements.erase(waiter);
      // An answer that cannot be decoded still runs the callback, with no arguments.
      acknowledged(DecodeArgs(packet.data).value_or(SocketArgs{}));
      break;
    }
    case SocketPacketType::BinaryEvent:
    case SocketPacketType::BinaryAck:
      Log::Warning("The game server sent binary data, which this game does not read");
      break;
  }
}

void SocketManager::OnNamespaceConnected() {
  state = State::Open;
  openDeadline.reset();
  // Kept for the event, since the counter is cleared first: a connection made on the second retry
  // reports 2, and the next loss starts again from the shortest delay.
  const int tries = retries;
  const bool reconnected = isRetry;
  retries = 0;
  isRetry = false;
  // The queue goes out in the order of the Emit calls and before "connect" fires, so packets
  // emitted by a handler of that event follow the older ones.
  for (const SocketPacket& packet : std::exchange(waiting, {})) SendPacket(packet);
  if (reconnected) Fire("reconnect", {Json(tries)});
  Fire("connect");
}

// A server that sent a message too large would send it again on the next connection: that one is not tried again.
void SocketManager::OnTransportClosed(const std::string& reason) {
  // In these states the loss has been dealt with already; a late report from the transport must
  // not fire a second event or restart the wait.
  if (state == State::Closed || state == State::Waiting) return;
  const bool isTooLarge = reason == kWebSocketMessageTooLarge;
  if (isTooLarge) Log::Warning("The game server sent {}; the client stays away until it is opened again", reason);
  Lose(state == State::Open ? "transport close" : reason, /*mayRetry=*/!isTooLarge, reason);
}

// Ends this connection, tells why, and tries again when that may help.
void SocketManager::Lose(const std::string& reason, bool mayRetry, const std::string& details) {
  // The state before the loss picks the event: "disconnect" for a connection that was up,
  // "connect_error" for one that never got there.
  const State was = state;
  transport.Close();
  isHandshaken = false;
  openDeadline.reset();
  pingDeadline.reset();
  acknowledgements.clear();
  state = State::Closed;
  if (was == State::Open) {
    Fire("disconnect",
         details.empty() || details == reason ? SocketArgs{Json(reason)} : SocketArgs{Json(reason), Json(details)});
  } else {
    Fire("connect_error", {Json(reason)});
  }
  // A handler may have closed or opened the manager itself.
  if (state != State::Closed) return;
  if (mayRetry && options.reconnection) {
    ScheduleRetry();
  } else {
    ticker.Stop();
  }
}

void SocketManager::ScheduleRetry() {
  // Tick counts a retry as it starts, so with a limit of 3 this gives up after the third has
  // failed. The state stays Closed, and the cleared counter gives a later Open a full set of
  // tries.
  if (options.reconnectionAttempts > 0 && retries >= options.reconnectionAttempts) {
    retries = 0;
    ticker.Stop();
    Fire("reconnect_failed");
    return;
  }
  // With the defaults the waits are 1, 2 and 4 seconds, then 5, as 8 is over the maximum.
  double delay = std::min(options.reconnectionDelay * std::pow(2.0, retries), options.reconnectionDelayMax);
  if (options.randomizationFactor > 0) {
    // The spread is applied after the maximum, so a share of 0.5 turns 5 seconds into anything
    // from 2.5 to 7.5. A share above 1 could go below zero, which the clamp below turns into an
    // immediate try.
    delay *= 1 + Random::Range(-1.0f, 1.0f) * static_cast<float>(options.randomizationFactor);
  }
  state = State::Waiting;
  retryAt = WallClock::now() + Milliseconds(std::max(delay, 0.0));
}

// The time-outs and waits are in wall time, since the server lives in it.
void SocketManager::Tick() {
  const WallClock::time_point now = WallClock::now();
  if (state == State::Waiting && retryAt && now >= *retryAt) {
    retryAt.reset();
    ++retries;
    isRetry = true;
    Fire("reconnecting", {Json(retries)});
    // A handler of "reconnecting" may have called Open or Close; connecting regardless would undo
    // its choice.
    if (state == State::Waiting) Connect();
  } else if (state == State::Opening && openDeadline && now >= *openDeadline) {
    // Handled here and not by Lose, because listeners get "connect_timeout" with the limit, 20000
    // by default, in place of "connect_error".
    openDeadline.reset();
    transport.Close();
    state = State::Closed;
    Fire("connect_timeout", {Json(std::llround(options.timeout * 1000))});
    if (state != State::Closed) return;
    if (options.reconnection) {
      ScheduleRetry();
    } else {
      ticker.Stop();
    }
  } else if (state == State::Open && pingDeadline && now >= *pingDeadline) {
    Lose("ping timeout", /*mayRetry=*/true);
  }
}

void SocketManager::SendPacket(const SocketPacket& packet) {
  transport.Send(FormatConnectionPacket(ConnectionPacketType::Message, FormatSocketPacket(packet)));
}

void SocketManager::Fire(const std::string& event, const SocketArgs& args) {
  // Looking the event up with find keeps unheard events from adding empty entries to the map.
  if (const auto listeners = handlers.find(event); listeners != handlers.end()) listeners->second.Post(args);
}

std::string SocketManager::EncodeArgs(const SocketArgs& args) const {
  return (options.encoder ? *options.encoder : static_cast<const SocketEncoder&>(plainEncoder)).Encode(args);
}

// Chooses the encoder by the same rule as EncodeArgs, so both directions use one format.
std::optional<SocketArgs> SocketManager::DecodeArgs(std::string_view json) const {
  return (options.encoder ? *options.encoder : static_cast<const SocketEncoder&>(plainEncoder)).Decode(json);
}

}  // namespace pelmora
