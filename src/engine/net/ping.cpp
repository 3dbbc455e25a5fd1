/*
 * Times the opening of a TCP connection on a worker thread and hands the result over through
 * shared atomics. `Start` returns a handle at once, and the worker keeps the state alive through
 * its own pointer, so the handle may go first. Offline, or with no address, the ping is done at
 * once and reads as failed.
 */
#include "engine/net/ping.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

#include "engine/core/main_thread.h"
#include "engine/system/settings.h"

namespace pelmora {
namespace {

constexpr int kGiveUpMs = 3000;
constexpr int kFailed = -1;

// One connection to the first address that the name gives; the time it takes, or `kFailed`.
int TimeConnection(const std::string& hostAndPort) {
  // The last colon parts host and port, so "[::1]:443" gives "[::1]" and "443"; `getaddrinfo`
  // wants the host without its brackets.
  const size_t colon = hostAndPort.rfind(':');
  if (colon == std::string::npos) return kFailed;
  std::string host = hostAndPort.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string port = hostAndPort.substr(colon + 1);

  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr) return kFailed;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);

  // Non-blocking, so that `connect` returns at once and the wait in `poll` has a limit.
  const int socket = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
  if (socket < 0) return kFailed;
  // Starts after the name look-up, which is thus not counted.
  const auto start = std::chrono::steady_clock::now();
  int result = kFailed;
  if (connect(socket, found->ai_addr, found->ai_addrlen) == 0 || errno == EINPROGRESS) {
    pollfd waiting{.fd = socket, .events = POLLOUT, .revents = 0};
    int error = 0;
    socklen_t size = sizeof(error);
    // A refused connection also ends the wait; `SO_ERROR` tells it from an open one.
    if (poll(&waiting, 1, kGiveUpMs) == 1 && getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
        error == 0) {
      result = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    }
  }
  close(socket);
  return result;
}

}  // namespace

struct PingState {
  std::atomic<bool> isDone = false;
  std::atomic<int> milliseconds = kFailed;
};

Ping Ping::Start(const std::string& hostAndPort) {
  auto state = std::make_shared<PingState>();
  if (Settings::IsOffline() || hostAndPort.empty()) {
    state->isDone = true;
    return Ping(state);
  }
  Workers::RunAlone([state, hostAndPort] {
    // Stored before `isDone`, so whoever sees the ping done also sees its time.
    state->milliseconds = TimeConnection(hostAndPort);
    state->isDone = true;
  });
  return Ping(state);
}

bool Ping::IsDone() const { return state->isDone; }

int Ping::Milliseconds() const { return state->milliseconds; }

}  // namespace pelmora
