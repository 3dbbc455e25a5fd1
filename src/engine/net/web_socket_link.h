#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace pelmora {

// The largest message that a connection takes, in bytes. A larger one ends the connection, with the reason below: no
// message of this game comes near it, and holding one would cost its size again and again.
inline constexpr size_t kWebSocketMessageMax = size_t{4} << 20;
inline constexpr const char* kWebSocketMessageTooLarge = "a message larger than the 4 MiB that the game takes";

// Where a WebSocket connects, once its address has been checked.
struct WebSocketAddress {
  bool isSecure = false;
  std::string host;
  std::string port;
  // The path and query of the request.
  std::string target;
  // The host as the Host header gives it.
  std::string authority;
};

// What the network side of a connection tells, on its own thread: `opened`, then any number of `received`, then
// `closed` once, with why, whether or not it ever opened.
struct WebSocketLinkEvents {
  std::function<void()> opened;
  std::function<void(std::string)> received;
  std::function<void(std::string)> closed;
  // Asked now and then: whether the program is closing.
  std::function<bool()> isStopping;
};

// The network side of a WebSocket. It lives in a library of its own, with the TLS library that it needs, which the game
// opens at its first connection: loading TLS at launch would hold up the first picture for what only the online
// features use. Nothing in it calls back into the game but through its events.
class WebSocketLink {
 public:
  WebSocketLink() = default;
  WebSocketLink(const WebSocketLink&) = delete;
  WebSocketLink& operator=(const WebSocketLink&) = delete;
  virtual ~WebSocketLink() = default;

  // Runs the connection on the calling thread until it has ended.
  virtual void Run() = 0;
  // These may be called from any thread. Text goes out in the order given; what comes before the connection opens
  // waits for it.
  virtual void Send(std::string text) = 0;
  virtual void Shut() = 0;
};

// The library's one function, by the name below: it makes a connection that has not yet started, into `link`.
using OpenWebSocketLink = void (*)(const WebSocketAddress& address, double openTimeout, WebSocketLinkEvents events,
                                   std::shared_ptr<WebSocketLink>& link);
inline constexpr const char* kOpenWebSocketLink = "PelmoraOpenWebSocketLink";
inline constexpr const char* kWebSocketLibrary = "libpelmora_web_socket.so";

}  // namespace pelmora
