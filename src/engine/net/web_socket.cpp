/*
 * Gives the main thread a WebSocket whose network side lives in a library opened on demand. `Open`
 * checks the address, has the library make a link and runs that link on a thread of its own. What
 * the link reports is posted to the main thread by `WebSocketState::Deliver`, which drops it once
 * the state is silenced. `Send` and `Close` go the other way, straight to the link.
 */
#include "engine/net/web_socket.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/net/web_socket_link.h"
#include "engine/storage/files.h"
#include "engine/system/settings.h"

namespace pelmora {
namespace {

// Refuses anything but ws:// and wss://, and addresses with credentials in them.
std::optional<WebSocketAddress> ParseAddress(std::string_view url) {
  WebSocketAddress address;
  if (url.starts_with("wss://")) {
    address.isSecure = true;
    url.remove_prefix(6);
  } else if (url.starts_with("ws://")) {
    url.remove_prefix(5);
  } else {
    return std::nullopt;
  }
  const size_t pathStart = url.find_first_of("/?#");
  const std::string_view authority = url.substr(0, pathStart);
  // The test for `npos` is needed, as `substr` throws when it starts past the end.
  std::string_view rest = pathStart == std::string_view::npos ? "" : url.substr(pathStart);
  rest = rest.substr(0, rest.find('#'));
  address.target = rest.empty() || rest.starts_with('?') ? "/" + std::string(rest) : std::string(rest);
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

  std::string_view port;
  // An IPv6 host has colons of its own, so its brackets mark the end: "[::1]:8080" gives the host
  // "::1" and the port "8080". `authority` keeps the brackets.
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    address.host = authority.substr(1, close - 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return std::nullopt;
    port = after.empty() ? "" : after.substr(1);
  } else {
    const size_t colon = authority.rfind(':');
    address.host = authority.substr(0, colon);
    port = colon == std::string_view::npos ? "" : authority.substr(colon + 1);
  }
  if (address.host.empty()) return std::nullopt;
  address.port = port.empty() ? (address.isSecure ? "443" : "80") : std::string(port);
  address.authority = std::string(authority);
  return address;
}

// Beside the program, or in ../lib/pelmora when it is installed.
std::filesystem::path LinkLibraryFile() {
  const std::filesystem::path beside = Files::ProgramFolder() / kWebSocketLibrary;
  const std::filesystem::path installed = Files::ProgramFolder().parent_path() / "lib/pelmora" / kWebSocketLibrary;
  // The copy beside the program wins. If neither exists, that path is returned all the same, and
  // opening it fails.
  return !Files::Exists(beside) && Files::Exists(installed) ? installed : beside;
}

OpenWebSocketLink LinkOpener() {
  // Looked up once; a library that could not be opened is not tried again while the program runs.
  static LateLibrary library{LinkLibraryFile().c_str()};
  static const auto open = library.Find<OpenWebSocketLink>(kOpenWebSocketLink);
  if (!open) Log::ErrorOnce(fmt::format("cannot open {}: the game has no connections", kWebSocketLibrary));
  return open;
}

}  // namespace

// The main thread's side of a connection.
struct WebSocketState : std::enable_shared_from_this<WebSocketState> {
  explicit WebSocketState(WebSocketEvents events) : events(std::move(events)) {}

  void Deliver(std::function<void(WebSocketState&)> event) {
    MainThread::Post([self = shared_from_this(), event = std::move(event)] {
      // Asked when the event runs, not when it is posted, so events still queued at a `Close` are
      // dropped.
      if (!self->isSilenced) event(*self);
    });
  }
  void DeliverClosed(std::string reason) {
    Deliver([reason = std::move(reason)](WebSocketState& state) {
      state.isOpen = false;
      // Silenced before the owner hears of it, so nothing can follow `closed`.
      state.isSilenced = true;
      state.events.closed.RunOnce(reason);
    });
  }

  WebSocketEvents events;
  // Null when the connection could not be started, which is why `Send` and `Close` test it.
  std::shared_ptr<WebSocketLink> link;
  bool isOpen = false;
  bool isSilenced = false;
};

WebSocket& WebSocket::operator=(WebSocket&& other) noexcept {
  if (this != &other) {
    // The old connection must be shut by hand: its thread holds the state too, so letting go of
    // the pointer would not end it.
    Close();
    state = std::move(other.state);
  }
  return *this;
}

WebSocket::~WebSocket() { Close(); }

WebSocket WebSocket::Open(const std::string& url, WebSocketEvents events, WebSocketOptions options) {
  const std::optional<WebSocketAddress> address = ParseAddress(url);
  const bool isOffline = Settings::IsOffline();
  auto state = std::make_shared<WebSocketState>(std::move(events));
  const OpenWebSocketLink open = address && !isOffline ? LinkOpener() : nullptr;
  if (!open) {
    // A failed start is reported through the same queue as other events, so the owner has one
    // place to handle it.
    state->DeliverClosed(isOffline ? "the game is offline"
                         : address ? "the network library is missing"
                                   : "not a WebSocket address");
    return WebSocket(state);
  }

  // The network thread holds the state while it runs, so its events always find it.
  const std::weak_ptr<WebSocketState> weak = state;
  // Weak, because the state owns the link and the link is given these functions: a strong pointer
  // could make a ring that is never freed.
  const auto deliver = [weak](std::function<void(WebSocketState&)> event) {
    if (const auto alive = weak.lock()) alive->Deliver(std::move(event));
  };
  open(*address, options.openTimeout,
       {.opened =
            [deliver] {
              deliver([](WebSocketState& opened) {
                opened.isOpen = true;
                opened.events.opened();
              });
            },
        .received =
            [deliver](std::string text) {
              deliver([text = std::move(text)](WebSocketState& open) { open.events.received(text); });
            },
        .closed =
            [weak](std::string reason) {
              if (const auto alive = weak.lock()) alive->DeliverClosed(std::move(reason));
            },
        .isStopping = [] { return Workers::IsStopping(); }},
       state->link);
  // The thread holds its own pointers to the state and the link, so both last until `Run` returns,
  // even after `Close` has let go of them.
  Workers::RunAlone([state, link = state->link] { link->Run(); });
  return WebSocket(state);
}

void WebSocket::Send(std::string text) const {
  // Text sent after the end is dropped without a word.
  if (state && !state->isSilenced && state->link) state->link->Send(std::move(text));
}

void WebSocket::Close() {
  if (!state) return;
  // Silenced first, so the owner gets no `closed` for an end that it asked for. A second call
  // finds no state and does nothing.
  state->isSilenced = true;
  state->isOpen = false;
  if (state->link) state->link->Shut();
  state.reset();
}

bool WebSocket::IsOpen() const { return state && state->isOpen; }

}  // namespace pelmora
