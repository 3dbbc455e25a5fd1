#pragma once

#include <memory>
#include <string>

namespace pelmora {

struct PingState;

// How long a connection to "host:port" takes to open: the network's round trip, measured without special rights.
// The work runs on a thread of its own; this is a handle to its result.
class Ping {
 public:
  static Ping Start(const std::string& hostAndPort);

  bool IsDone() const;
  // The milliseconds it took, once done; -1 when it failed.
  int Milliseconds() const;

 private:
  explicit Ping(std::shared_ptr<PingState> state) : state(std::move(state)) {}

  std::shared_ptr<PingState> state;
};

}  // namespace pelmora
