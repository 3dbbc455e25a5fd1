/*
 * Runs a `Transfer` on a worker and brings its answer to the main thread. The handle and the job
 * share one `State`, so the request outlives a dropped handle. The worker touches just the atomics
 * in `status`; the posted step fills in the rest.
 */
#include "engine/net/web_request.h"

#include <algorithm>

#include "engine/core/main_thread.h"
#include "engine/net/transfer.h"
#include "engine/system/settings.h"

namespace pelmora {

struct WebRequest::State {
  TransferStatus status;
  // The rest belongs to the main thread.
  Callback<const WebResponse&> answered;
  WebResponse response;
  bool isDone = false;
};

WebRequest WebRequest::Get(std::string url, Callback<const WebResponse&> answered, WebOptions options) {
  const auto state = std::make_shared<State>();
  state->answered = std::move(answered);
  // Worked out before `url` is moved into the job below.
  const bool waitsOnNetwork = !url.empty() && !IsFileAddress(url) && !Settings::IsOffline();
  auto fetch = [state, url = std::move(url), options = std::move(options)] {
    // The capture calls `Transfer` on the worker; just the body runs on the main thread.
    MainThread::Post([state, response = Transfer(url, options, state->status)]() mutable {
      // An abort may come after the transfer has ended but before this step runs, and it still
      // wins.
      state->response = state->status.isAborted ? AbortedResponse() : std::move(response);
      // Set before the callback, which may thus read the response through the handle.
      state->isDone = true;
      state->answered.RunOnce(state->response);
    });
  };
  if (waitsOnNetwork) {
    Workers::RunAlone(std::move(fetch));
  } else {
    Workers::Run(std::move(fetch));
  }
  return WebRequest(state);
}

WebResponse WebRequest::GetNow(const std::string& url, const WebOptions& options) {
  TransferStatus status;
  return Transfer(url, options, status);
}

bool WebRequest::IsDone() const { return state->isDone; }

const WebResponse& WebRequest::Response() const { return state->response; }

int64_t WebRequest::ReceivedBytes() const { return state->status.received; }

float WebRequest::Progress() const {
  if (IsDone() && Response().Succeeded()) return 1;
  const int64_t expected = state->status.expected;
  // 50 bytes of 200 give 0.25; an unknown length gives 0.
  return expected > 0 ? std::min(1.0f, static_cast<float>(ReceivedBytes()) / static_cast<float>(expected)) : 0;
}

void WebRequest::Abort() const { state->status.isAborted = true; }

}  // namespace pelmora
