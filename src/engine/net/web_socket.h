#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/net/web_socket_link.h"

namespace pelmora {

struct WebSocketState;

struct WebSocketOptions {
  // For the connection and the opening handshake together, in real seconds.
  double openTimeout = 20;
};

// What a connection tells its owner, on the main thread and in order. After `opened`, any number of `received`; then
// `closed` once, with why, whether or not it ever opened: a refused certificate, a refused connection, a message over
// `kWebSocketMessageMax` (then the reason is `kWebSocketMessageTooLarge`)… The reason never holds the address, which
// may carry a key.
struct WebSocketEvents {
  Action opened;
  Callback<const std::string&> received;
  Callback<const std::string&> closed;
};

// A client connection to a ws:// or wss:// address, with certificates and host names checked. Its network work runs on
// a thread of its own, so no call here waits on the network. Closing it, or letting it go, ends the connection and
// silences its events.
class WebSocket {
 public:
  WebSocket() = default;
  WebSocket(WebSocket&& other) noexcept = default;
  WebSocket& operator=(WebSocket&& other) noexcept;
  ~WebSocket();

  static WebSocket Open(const std::string& url, WebSocketEvents events, WebSocketOptions options = {});

  // Text messages go out in the order given. What is sent before the connection opens waits for it.
  void Send(std::string text) const;
  void Close();
  bool IsOpen() const;

 private:
  explicit WebSocket(std::shared_ptr<WebSocketState> state) : state(std::move(state)) {}

  std::shared_ptr<WebSocketState> state;
};

}  // namespace pelmora
