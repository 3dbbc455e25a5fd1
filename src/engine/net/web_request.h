#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/callback.h"

namespace pelmora {

struct WebOptions {
  // For the whole request, in real seconds; 0 for no limit.
  double timeout = 30;
  // Writes the body to this file in place of keeping it. The file is replaced only by a complete, good answer.
  std::filesystem::path saveTo;
  // Refuses file:// addresses. Set it for every address that came from outside.
  bool httpOnly = false;
};

struct WebResponse {
  enum class Result { Success, ConnectionError, StatusError, TimedOut, Aborted, WriteError };

  bool Succeeded() const { return result == Result::Success; }

  Result result = Result::ConnectionError;
  int status = 0;
  std::string body;
  // Why it failed. It never holds the address, which may carry a key.
  std::string error;
};

// A GET of an http(s):// or file:// address, with certificates checked. This is a handle: the request goes on
// without it.
class WebRequest {
 public:
  // `answered` runs once, on the main thread and never inside this call, however the request ends.
  static WebRequest Get(std::string url, Callback<const WebResponse&> answered = {}, WebOptions options = {});
  // Blocks the calling thread.
  static WebResponse GetNow(const std::string& url, const WebOptions& options = {});

  // True from the moment the answer reaches the main thread. Only then is there a response.
  bool IsDone() const;
  const WebResponse& Response() const;
  int64_t ReceivedBytes() const;
  // From 0 to 1. It stays at 0 until the end if the server does not say how much there is.
  float Progress() const;
  void Abort() const;

 private:
  struct State;

  explicit WebRequest(std::shared_ptr<State> state) : state(std::move(state)) {}

  std::shared_ptr<State> state;
};

}  // namespace pelmora
