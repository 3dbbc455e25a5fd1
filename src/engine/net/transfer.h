#pragma once

#include <atomic>

#include "engine/net/web_request.h"

namespace pelmora {

// What the thread that fetches shares with the one that waits.
struct TransferStatus {
  std::atomic<int64_t> received = 0;
  std::atomic<int64_t> expected = 0;
  std::atomic<bool> isAborted = false;
};

bool IsFileAddress(const std::string& url);
WebResponse AbortedResponse();
// Fetches the address on the calling thread.
WebResponse Transfer(const std::string& url, const WebOptions& options, TransferStatus& status);

}  // namespace pelmora
