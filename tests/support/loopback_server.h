/*
 * Serves fixed or custom responses over real HTTP from a background thread. The constructor binds,
 * starts the thread and returns only once the server runs, so a test can use its address at once.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/patience.h"

namespace pelmora {

// A real web server on a free port of this machine. Add the routes before the first request.
class LoopbackServer {
 public:
  // Binding happens before the thread starts, so the port is already known. Another kind of server
  // can be handed in, with its scheme given to Url.
  explicit LoopbackServer(std::unique_ptr<httplib::Server> made = std::make_unique<httplib::Server>())
      : server(std::move(made)), port(server->bind_to_any_port("127.0.0.1")) {
    thread = std::thread([this] { server->listen_after_bind(); });
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (!server->is_running()) {
      if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("the loopback server never listened");
      std::this_thread::yield();
    }
  }
  ~LoopbackServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    server->stop();
    thread.join();
  }

  httplib::Server& Routes() { return *server; }
  void Serve(const std::string& path, const std::string& body, int status = 200) {
    server->Get(path, [body, status](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/octet-stream");
    });
  }
  std::string Url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port) + path;
  }

 private:
  std::unique_ptr<httplib::Server> server;
  int port;
  std::thread thread;
};

}  // namespace pelmora
