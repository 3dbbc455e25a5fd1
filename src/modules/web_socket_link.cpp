// The network side of the game's WebSockets, built as a library of its own; see engine/net/web_socket_link.h.
#include "engine/net/web_socket_link.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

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
#include <variant>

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

// Keeps fractions down to the clock's own tick: 2.5 seconds stays 2500 milliseconds.
std::chrono::steady_clock::duration Duration(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// One WebSocket connection, driven by the thread that calls Run. Send and Shut merely post work to
// `io`, so other threads may call them; the rest runs inside io.run(), one handler at a time,
// which is why the flags need no lock. A shared_ptr must own the object, or weak_from_this gives
// nothing and Send and Shut have no effect. The flags are not reset, so a link serves a single
// connection.
class Link final : public WebSocketLink, public std::enable_shared_from_this<Link> {
 public:
  Link(WebSocketAddress address, double openTimeout, WebSocketLinkEvents events)
      : address(std::move(address)), openTimeout(openTimeout), events(std::move(events)) {
    if (this->address.isSecure) {
      // The chain is judged against OpenSSL's default certificate locations, and verify_peer makes
      // a refusal end the handshake.
      tls.set_default_verify_paths();
      tls.set_verify_mode(asio::ssl::verify_peer);
      stream.emplace(std::in_place_type<SecureStream>, io, tls);
    } else {
      stream.emplace(std::in_place_type<PlainStream>, io);
    }
  }

  // Blocks until the connection is over and `io` has no work left. The handlers hold a bare
  // `this`, so the caller must keep the link alive until this returns.
  void Run() override {
    std::visit(
        [this](auto& open) {
          asio::co_spawn(io, Converse(open), [this](const std::exception_ptr& failure) {
            // The flag ends the loop in WatchForStop, and the cancel wakes it at once; otherwise
            // io.run() would wait out the rest of the 100 milliseconds.
            isEnded = true;
            stopCheck.cancel();
            // A write or a goodbye may still wait on the connection: they end with it.
            std::visit([](auto& ended) { beast::get_lowest_layer(ended).close(); }, *stream);
            events.closed(failure ? Reason(failure) : "closed");
          });
        },
        *stream);
    asio::co_spawn(io, WatchForStop(), [](const std::exception_ptr&) {});
    io.run();
  }

  // A text sent before the handshake waits in `outbox` until Converse starts the writer; one that
  // comes after a shut is not written.
  void Send(std::string text) override {
    // The pointer is weak because `io` belongs to the link: a shared one in its queue would let
    // the link keep itself alive.
    asio::post(io, [weak = weak_from_this(), text = std::move(text)]() mutable {
      if (const auto open = weak.lock()) {
        open->outbox.push_back(std::move(text));
        open->StartWriting();
      }
    });
  }

  void Shut() override {
    asio::post(io, [weak = weak_from_this()] {
      if (const auto open = weak.lock()) open->ShutNow();
    });
  }

 private:
  std::string Reason(const std::exception_ptr& failure) const {
    try {
      std::rethrow_exception(failure);
    } catch (const beast::system_error& error) {
      if (error.code() == websocket::error::closed) return "closed by the server";
      // Comes from the limit that Converse sets with read_message_max.
      if (error.code() == websocket::error::message_too_big) return kWebSocketMessageTooLarge;
      if (!certificateProblem.empty()) return "the server's certificate was refused: " + certificateProblem;
      return error.code().message();
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  // Checks the chain and then the name, and keeps why a certificate was refused, which the TLS error does not say.
  bool VerifyCertificate(bool isTrusted, asio::ssl::verify_context& context) {
    if (!isTrusted) {
      const int error = X509_STORE_CTX_get_error(context.native_handle());
      certificateProblem = X509_verify_cert_error_string(error);
      return false;
    }
    // OpenSSL calls this for each certificate of the chain. The host name is compared for the
    // server's own certificate alone; those above it pass on the chain's verdict.
    if (!asio::ssl::host_name_verification(address.host)(isTrusted, context)) {
      certificateProblem = "it is for another host name";
      return false;
    }
    return true;
  }

  // Looks up the host, connects, does the TLS and WebSocket handshakes and then reads. A step that
  // fails throws, and the exception reaches the handler in Run, which turns it into the text for
  // `closed`.
  template <class Stream>
  asio::awaitable<void> Converse(Stream& open) {
    auto& connection = beast::get_lowest_layer(open);
    // One deadline covers the steps up to the end of TLS: with a timeout of 10 seconds, a look-up
    // of 3 and a connect of 4 leave 3 for TLS.
    connection.expires_after(Duration(openTimeout));
    tcp::resolver resolver(co_await asio::this_coro::executor);
    const auto endpoints = co_await resolver.async_resolve(address.host, address.port, asio::use_awaitable);
    co_await connection.async_connect(endpoints, asio::use_awaitable);
    if constexpr (std::is_same_v<Stream, SecureStream>) {
      // The name goes out for servers that host several, and the certificate must be for it.
      if (!SSL_set_tlsext_host_name(open.next_layer().native_handle(), address.host.c_str())) {
        throw beast::system_error(
            beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
      }
      open.next_layer().set_verify_callback(
          [this](bool isTrusted, asio::ssl::verify_context& context) { return VerifyCertificate(isTrusted, context); });
      co_await open.next_layer().async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
    }
    // From here on the WebSocket's own limits apply.
    connection.expires_never();
    websocket::stream_base::timeout limits{};
    // The WebSocket handshake gets the full time anew, whatever the steps before it took.
    limits.handshake_timeout = Duration(openTimeout);
    // A silent server is no failure: the connection may stay idle without end, and no pings are
    // sent.
    limits.idle_timeout = websocket::stream_base::none();
    limits.keep_alive_pings = false;
    open.set_option(limits);
    open.read_message_max(kWebSocketMessageMax);
    // Must be set before the handshake, whose request it changes.
    open.set_option(websocket::stream_base::decorator(
        [](websocket::request_type& request) { request.set(beast::http::field::user_agent, "Pelmora"); }));
    co_await open.async_handshake(address.authority, address.target, asio::use_awaitable);
    // A shut can overtake the end of the handshake; `opened` is then not reported.
    if (isShutting) co_return;

    // Set ahead of StartWriting, which does nothing without it.
    isHandshaken = true;
    events.opened();
    StartWriting();
    beast::flat_buffer buffer;
    // Left by an exception alone: a close from either side or a lost connection ends async_read
    // with an error.
    for (;;) {
      co_await open.async_read(buffer, asio::use_awaitable);
      // The peer's binary frames carry nothing that this game reads.
      if (open.got_text()) events.received(beast::buffers_to_string(buffer.data()));
      // async_read appends, so without this the next message would arrive with the last one still
      // in front of it.
      buffer.consume(buffer.size());
    }
  }

  template <class Stream>
  asio::awaitable<void> Write(Stream& open) {
    // Texts go out in the order they were queued, and those still waiting when a shut begins are
    // dropped.
    while (!outbox.empty() && !isShutting) {
      // asio::buffer only refers to the bytes, so the text has to live here until async_write is
      // done.
      const std::string text = std::move(outbox.front());
      outbox.pop_front();
      open.text(true);
      co_await open.async_write(asio::buffer(text), asio::use_awaitable);
    }
    isWriting = false;
  }

  // Converse may sit in a read for as long as the server is silent, so a second coroutine asks
  // whether the program is closing.
  asio::awaitable<void> WatchForStop() {
    while (!isEnded) {
      stopCheck.expires_after(kStopCheck);
      beast::error_code cancelled;
      // The cancel in Run arrives as an error code instead of an exception, and the loop then sees
      // isEnded.
      co_await stopCheck.async_wait(asio::redirect_error(asio::use_awaitable, cancelled));
      if (events.isStopping()) ShutNow();
    }
  }

  void StartWriting() {
    if (!isHandshaken || isWriting || isShutting || isEnded || outbox.empty()) return;
    // One writer at a time: the protocol allows no more.
    isWriting = true;
    std::visit(
        [this](auto& open) {
          asio::co_spawn(io, Write(open), [this](const std::exception_ptr&) { isWriting = false; });
        },
        *stream);
  }

  void ShutNow() {
    // WatchForStop calls again at each check while the program is closing; only the first call
    // acts.
    if (isShutting || isEnded) return;
    isShutting = true;
    std::visit(
        [this](auto& open) {
          // After the handshake the server is sent a goodbye. Before it there is no WebSocket to
          // close, so the socket goes down, which ends a connect or handshake under way.
          if (isHandshaken && open.is_open()) {
            websocket::stream_base::timeout limits{};
            // Beast applies this limit to the closing handshake too, so a server that does not
            // answer holds the link for 1 second and not for openTimeout.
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

  // The 1 tells Asio that a single thread runs this context; others may still post to it. Declared
  // before the stream and the timer, which use it and so must be destroyed first.
  asio::io_context io{1};
  asio::ssl::context tls{asio::ssl::context::tls_client};
  const WebSocketAddress address;
  const double openTimeout;
  WebSocketLinkEvents events;
  // All that follows is the network thread's own.
  std::optional<std::variant<PlainStream, SecureStream>> stream;
  asio::steady_timer stopCheck{io};
  std::deque<std::string> outbox;
  bool isHandshaken = false;
  bool isWriting = false;
  bool isShutting = false;
  bool isEnded = false;
  std::string certificateProblem;
};

}  // namespace
}  // namespace pelmora

// Exported under its plain C name, so that it can be found by that name in the loaded library. It
// only builds the link: nothing connects until Run.
extern "C" [[gnu::visibility("default")]] void PelmoraOpenWebSocketLink(const pelmora::WebSocketAddress& address,
                                                                        double openTimeout,
                                                                        pelmora::WebSocketLinkEvents events,
                                                                        std::shared_ptr<pelmora::WebSocketLink>& link) {
  link = std::make_shared<pelmora::Link>(address, openTimeout, std::move(events));
}
