#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <cmath>
#include <optional>

#include "engine/core/main_thread.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/storage/pending_file.h"
#include "engine/system/settings.h"

namespace pelmora {
namespace {

using Result = WebResponse::Result;

constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;
constexpr int64_t kLargestBody = 128 << 20;
constexpr long kMostRedirects = 8;
constexpr int kAbortCheckMilliseconds = 20;

WebResponse Failure(Result result, std::string error, int status = 0) {
  return {.result = result, .status = status, .error = std::move(error)};
}

// Takes the body as it arrives, into memory or a file.
class Sink {
 public:
  Sink(const WebOptions& options, TransferStatus& status) : status(status) {
    if (!options.saveTo.empty()) file.emplace(options.saveTo);
  }

  bool Take(std::string_view bytes) {
    status.received += std::ssize(bytes);
    if (status.received > kLargestBody) return false;
    if (file) return file->Append(bytes);
    body += bytes;
    return true;
  }

  WebResponse Finish(int httpStatus) {
    if (file && !file->Finish()) return Refusal();
    return {.result = Result::Success, .status = httpStatus, .body = std::move(body)};
  }

  static WebResponse Refusal() { return Failure(Result::WriteError, "the answer could not be kept"); }

 private:
  TransferStatus& status;
  std::optional<PendingFile> file;
  std::string body;
};

std::filesystem::path PathOfFileAddress(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* path = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) return {};
  if (curl_url_get(parsed.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) return {};
  return std::unique_ptr<char, decltype(&curl_free)>(path, &curl_free).get();
}

WebResponse FetchFile(const std::string& url, const WebOptions& options, TransferStatus& status) {
  const std::filesystem::path path = PathOfFileAddress(url);
  const std::optional<std::string> bytes = Files::Exists(path) ? Files::Read(path) : std::nullopt;
  if (!bytes) return Failure(Result::StatusError, "no such file", kStatusNotFound);
  Sink sink(options, status);
  return sink.Take(*bytes) ? sink.Finish(kStatusOk) : Sink::Refusal();
}

void Configure(CURL* request, const std::string& url, const WebOptions& options, Sink& sink) {
  const curl_write_callback write = [](char* bytes, size_t /*one*/, size_t count, void* target) -> size_t {
    return static_cast<Sink*>(target)->Take({bytes, count}) ? count : 0;
  };
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, ToLower(url).starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(options.timeout * 1000)));
  curl_easy_setopt(request, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // A slow name look-up must not hold up quitting.
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, write);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &sink);
}

// In short waits, because the plain blocking call looks at an abort only once a second.
CURLcode Perform(CURL* request, TransferStatus& status) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), &curl_multi_cleanup);
  curl_multi_add_handle(loop.get(), request);
  int running = 1;
  while (!status.isAborted && !Workers::IsStopping() && curl_multi_perform(loop.get(), &running) == CURLM_OK) {
    if (running == 0) break;
    curl_off_t length = 0;
    curl_easy_getinfo(request, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    status.expected = length;
    curl_multi_poll(loop.get(), nullptr, 0, kAbortCheckMilliseconds, nullptr);
  }
  int unread = 0;
  const CURLMsg* ending = curl_multi_info_read(loop.get(), &unread);
  const CURLcode code = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(loop.get(), request);
  return code;
}

WebResponse FetchHttp(const std::string& url, const WebOptions& options, TransferStatus& status) {
  if (Settings::IsOffline()) return Failure(Result::ConnectionError, "the game is offline");
  static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (kStarted != CURLE_OK) return Failure(Result::ConnectionError, curl_easy_strerror(kStarted));

  Sink sink(options, status);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), &curl_easy_cleanup);
  Configure(request.get(), url, options, sink);
  switch (const CURLcode code = Perform(request.get(), status)) {
    case CURLE_OK: break;
    case CURLE_ABORTED_BY_CALLBACK: return AbortedResponse();
    case CURLE_WRITE_ERROR: return Sink::Refusal();
    case CURLE_OPERATION_TIMEDOUT: return Failure(Result::TimedOut, curl_easy_strerror(code));
    default: return Failure(Result::ConnectionError, curl_easy_strerror(code));
  }
  long answer = 0;
  curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &answer);
  const auto httpStatus = static_cast<int>(answer);
  if (httpStatus / 100 == kStatusOk / 100) return sink.Finish(httpStatus);
  return Failure(Result::StatusError, fmt::format("HTTP status {}", httpStatus), httpStatus);
}

}  // namespace

bool IsFileAddress(const std::string& url) { return url.starts_with("file:"); }

WebResponse AbortedResponse() { return Failure(Result::Aborted, "the request was aborted"); }

WebResponse Transfer(const std::string& url, const WebOptions& options, TransferStatus& status) {
  if (status.isAborted) return AbortedResponse();
  return IsFileAddress(url) && !options.httpOnly ? FetchFile(url, options, status) : FetchHttp(url, options, status);
}

}  // namespace pelmora
