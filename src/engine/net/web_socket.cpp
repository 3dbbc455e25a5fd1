#include "engine/net/web_socket.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/core/main_thread.h"
#include "engine/system/settings.h"

namespace pelmora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// How often the network thread looks whether the program is closing.
constexpr auto kStopCheck = std::chrono::milliseconds(100);
// How long a closing connection waits for the server's goodbye before it lets go.
constexpr auto kCloseGrace = std::chrono::milliseconds(1000);

struct Address {
  bool isSecure = false;
  std::string host;
  std::string port;
  // The path and query of the request.
  std::string target;
  // The host as the Host header gives it.
  std::string authority;
};

// Refuses anything but ws:// and wss://, and addresses with credentials in them.
std::optional<Address> ParseAddress(std::string_view url) {
  Address address;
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
  std::string_view rest = pathStart == std::string_view::npos ? "" : url.substr(pathStart);
  rest = rest.substr(0, rest.find('#'));
  address.target = rest.empty() || rest.starts_with('?') ? "/" + std::string(rest) : std::string(rest);
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

  std::string_view port;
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

}  // namespace

struct WebSocketState : std::enable_shared_from_this<WebSocketState> {
  WebSocketState(Address address, WebSocketOptions options, WebSocketEvents events)
      : address(std::move(address)), options(options), events(std::move(events)) {}

  asio::io_context io{1};
  asio::ssl::context tls{asio::ssl::context::tls_client};
  const Address address;
  const WebSocketOptions options;
  // The network thread's own.
  std::variant<PlainStream, SecureStream>* stream = nullptr;
  std::optional<std::variant<PlainStream, SecureStream>> streamStore;
  asio::steady_timer stopCheck{io};
  std::deque<std::string> outbox;
  bool isHandshaken = false;
  bool isWriting = false;
  bool isShutting = false;
  bool isEnded = false;
  // The main thread's own.
  WebSocketEvents events;
  bool isOpen = false;
  bool isSilenced = false;

  void Deliver(std::function<void(WebSocketState&)> event) {
    MainThread::Post([self = shared_from_this(), event = std::move(event)] {
      if (!self->isSilenced) event(*self);
    });
  }
  void DeliverClosed(std::string reason) {
    Deliver([reason = std::move(reason)](WebSocketState& state) {
      state.isOpen = false;
      state.isSilenced = true;
      state.events.closed.RunOnce(reason);
    });
  }

  void StartWriting();
  void Shut();
};

namespace {

std::chrono::steady_clock::duration Duration(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

template <class Stream>
asio::awaitable<void> Write(WebSocketState& state, Stream& stream) {
  while (!state.outbox.empty() && !state.isShutting) {
    const std::string text = std::move(state.outbox.front());
    state.outbox.pop_front();
    stream.text(true);
    co_await stream.async_write(asio::buffer(text), asio::use_awaitable);
  }
  state.isWriting = false;
}

template <class Stream>
asio::awaitable<void> Converse(WebSocketState& state, Stream& stream) {
  const Address& address = state.address;
  auto& connection = beast::get_lowest_layer(stream);
  connection.expires_after(Duration(state.options.openTimeout));
  tcp::resolver resolver(co_await asio::this_coro::executor);
  const auto endpoints = co_await resolver.async_resolve(address.host, address.port, asio::use_awaitable);
  co_await connection.async_connect(endpoints, asio::use_awaitable);
  if constexpr (std::is_same_v<Stream, SecureStream>) {
    // The name goes out for servers that host several, and the certificate must be for it.
    if (!SSL_set_tlsext_host_name(stream.next_layer().native_handle(), address.host.c_str())) {
      throw beast::system_error(
          beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
    }
    stream.next_layer().set_verify_callback(asio::ssl::host_name_verification(address.host));
    co_await stream.next_layer().async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
  }
  // From here on the WebSocket's own limits apply.
  connection.expires_never();
  websocket::stream_base::timeout limits{};
  limits.handshake_timeout = Duration(state.options.openTimeout);
  limits.idle_timeout = websocket::stream_base::none();
  limits.keep_alive_pings = false;
  stream.set_option(limits);
  stream.set_option(websocket::stream_base::decorator(
      [](websocket::request_type& request) { request.set(beast::http::field::user_agent, "Pelmora"); }));
  co_await stream.async_handshake(address.authority, address.target, asio::use_awaitable);
  if (state.isShutting) co_return;

  state.isHandshaken = true;
  state.Deliver([](WebSocketState& open) {
    open.isOpen = true;
    open.events.opened();
  });
  state.StartWriting();
  beast::flat_buffer buffer;
  for (;;) {
    co_await stream.async_read(buffer, asio::use_awaitable);
    // The peer's binary frames carry nothing that this game reads.
    if (stream.got_text()) {
      state.Deliver(
          [text = beast::buffers_to_string(buffer.data())](WebSocketState& open) { open.events.received(text); });
    }
    buffer.consume(buffer.size());
  }
}

asio::awaitable<void> WatchForStop(WebSocketState& state) {
  while (!state.isEnded) {
    state.stopCheck.expires_after(kStopCheck);
    beast::error_code cancelled;
    co_await state.stopCheck.async_wait(asio::redirect_error(asio::use_awaitable, cancelled));
    if (Workers::IsStopping()) state.Shut();
  }
}

std::string Reason(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const beast::system_error& error) {
    if (error.code() == websocket::error::closed) return "closed by the server";
    return error.code().message();
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

void WebSocketState::StartWriting() {
  if (!isHandshaken || isWriting || isShutting || isEnded || outbox.empty()) return;
  // One writer at a time: the protocol allows no more.
  isWriting = true;
  std::visit(
      [this](auto& open) {
        asio::co_spawn(io, Write(*this, open), [this](const std::exception_ptr&) { isWriting = false; });
      },
      *stream);
}

void WebSocketState::Shut() {
  if (!stream || isShutting || isEnded) return;
  isShutting = true;
  std::visit(
      [this](auto& open) {
        if (isHandshaken && open.is_open()) {
          websocket::stream_base::timeout limits{};
          limits.handshake_timeout = kCloseGrace;
          limits.idle_timeout = websocket::stream_base::none();
          limits.keep_alive_pings = false;
          open.set_option(limits);
          open.async_close(websocket::close_code::normal, [](const beast::error_code&) {});
        } else {
          beast::get_lowest_layer(open).close();
        }
      },
      *stream);
}

WebSocket& WebSocket::operator=(WebSocket&& other) noexcept {
  if (this != &other) {
    Close();
    state = std::move(other.state);
  }
  return *this;
}

WebSocket::~WebSocket() { Close(); }

WebSocket WebSocket::Open(const std::string& url, WebSocketEvents events, WebSocketOptions options) {
  std::optional<Address> address = ParseAddress(url);
  const bool isOffline = Settings::IsOffline();
  auto state = std::make_shared<WebSocketState>(address.value_or(Address{}), options, std::move(events));
  if (!address || isOffline) {
    state->DeliverClosed(isOffline ? "the game is offline" : "not a WebSocket address");
    return WebSocket(state);
  }

  if (address->isSecure) {
    state->tls.set_default_verify_paths();
    state->tls.set_verify_mode(asio::ssl::verify_peer);
    state->streamStore.emplace(std::in_place_type<SecureStream>, state->io, state->tls);
  } else {
    state->streamStore.emplace(std::in_place_type<PlainStream>, state->io);
  }
  state->stream = &*state->streamStore;
  std::visit(
      [&state](auto& stream) {
        asio::co_spawn(state->io, Converse(*state, stream), [&open = *state](const std::exception_ptr& failure) {
          open.isEnded = true;
          open.stopCheck.cancel();
          // A write or a goodbye may still wait on the connection: they end with it.
          std::visit([](auto& ended) { beast::get_lowest_layer(ended).close(); }, *open.stream);
          open.DeliverClosed(failure ? Reason(failure) : "closed");
        });
      },
      *state->stream);
  asio::co_spawn(state->io, WatchForStop(*state), [](const std::exception_ptr&) {});
  // The thread holds the state while it runs, so the network work may use it freely.
  Workers::RunAlone([state] { state->io.run(); });
  return WebSocket(state);
}

void WebSocket::Send(std::string text) const {
  if (!state || state->isSilenced) return;
  asio::post(state->io, [weak = std::weak_ptr(state), text = std::move(text)]() mutable {
    if (const auto open = weak.lock()) {
      open->outbox.push_back(std::move(text));
      open->StartWriting();
    }
  });
}

void WebSocket::Close() {
  if (!state) return;
  state->isSilenced = true;
  state->isOpen = false;
  asio::post(state->io, [weak = std::weak_ptr(state)] {
    if (const auto open = weak.lock()) open->Shut();
  });
  state.reset();
}

bool WebSocket::IsOpen() const { return state && state->isOpen; }

}  // namespace pelmora
