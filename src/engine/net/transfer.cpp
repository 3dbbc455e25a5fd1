/*
 * Fetches one address on the calling thread, from a local file or through libcurl, and gives a
 * `WebResponse` for success and failure alike. `Transfer` picks the way; both ways pass the bytes
 * through a `Sink`, which counts them, holds the size limit and writes to memory or a file.
 * `FetchHttp` sets the request up with `Configure`, runs it in `Perform` and turns curl's code and
 * the HTTP status into a result. The caller's `TransferStatus` carries the counts out and, for
 * HTTP, an abort in while the transfer runs.
 */
#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/late_library.h"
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
// 128 MiB, or 134,217,728 bytes. A body of just that size is still taken.
constexpr int64_t kLargestBody = 128 << 20;
constexpr long kMostRedirects = 8;
constexpr int kAbortCheckMilliseconds = 20;

WebResponse Failure(Result result, std::string error, int status = 0) {
  return {.result = result, .status = status, .error = std::move(error)};
}

// The transfer library and the two dozen that it needs are opened at the first transfer, not at launch.
struct Curl {
  LateLibrary library{"libcurl.so.4"};
  PELMORA_LATE_FUNCTION(library, curl_global_init);
  PELMORA_LATE_FUNCTION(library, curl_easy_init);
  PELMORA_LATE_FUNCTION(library, curl_easy_cleanup);
  PELMORA_LATE_FUNCTION(library, curl_easy_setopt);
  PELMORA_LATE_FUNCTION(library, curl_easy_getinfo);
  PELMORA_LATE_FUNCTION(library, curl_easy_strerror);
  PELMORA_LATE_FUNCTION(library, curl_multi_init);
  PELMORA_LATE_FUNCTION(library, curl_multi_cleanup);
  PELMORA_LATE_FUNCTION(library, curl_multi_add_handle);
  PELMORA_LATE_FUNCTION(library, curl_multi_remove_handle);
  PELMORA_LATE_FUNCTION(library, curl_multi_perform);
  PELMORA_LATE_FUNCTION(library, curl_multi_poll);
  PELMORA_LATE_FUNCTION(library, curl_multi_info_read);
};

// None where the library cannot be opened or started.
const Curl* TheCurl() {
  static Curl curl;
  // Both statics are set up once, even when several threads come first together. A failure is
  // remembered too: later transfers do not try again.
  static const bool isReady = curl.library.HasAll() && curl.curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return isReady ? &curl : nullptr;
}

// Takes the body as it arrives, into memory or a file.
class Sink {
 public:
  Sink(const WebOptions& options, TransferStatus& status) : status(status) {
    if (!options.saveTo.empty()) file.emplace(options.saveTo);
  }

  bool Take(std::string_view bytes) {
    status.received += std::ssize(bytes);
    // Checked before the bytes are kept, so memory or the file does not grow past the limit. The
    // false ends the transfer as a `WriteError`.
    if (status.received > kLargestBody) return false;
    if (file) return file->Append(bytes);
    body += bytes;
    return true;
  }

  WebResponse Finish(int httpStatus) {
    // The file is completed here and nowhere else, so a transfer that fails on the way leaves it
    // unfinished. When a file is used, `body` stays empty.
    if (file && !file->Finish()) return Refusal();
    return {.result = Result::Success, .status = httpStatus, .body = std::move(body)};
  }

  static WebResponse Refusal() { return Failure(Result::WriteError, "the answer could not be kept"); }

 private:
  TransferStatus& status;
  std::optional<PendingFile> file;
  std::string body;
};

std::optional<char> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<char>(c - '0');
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return static_cast<char>(lower - 'a' + 10);
  return std::nullopt;
}

// Escapes decoded; one that is not two hexadecimal digits stays as it is. None where it would give a control
// character, which no file name of ours holds.
std::optional<std::string> Unescaped(std::string_view text) {
  constexpr char kFirstPrintable = 0x20;
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // "%41" gives 4 and 1, thus 0x41, an "A". In "%4" or "%zz" no `low` comes out, and the "%" is
    // kept as a plain character.
    const std::optional<char> high = i + 2 < text.size() && text[i] == '%' ? HexDigit(text[i + 1]) : std::nullopt;
    const std::optional<char> low = high ? HexDigit(text[i + 2]) : std::nullopt;
    const char c = low ? static_cast<char>(*high << 4 | *low) : text[i];
    // Skips the two digits; the loop itself steps over the "%".
    if (low) i += 2;
    // Compared as unsigned, because the bytes of UTF-8 letters are negative where `char` is signed
    // and would be refused as control characters.
    if (static_cast<unsigned char>(c) < kFirstPrintable) return std::nullopt;
    plain += c;
  }
  return plain;
}

// "file://" with no host or "localhost", or "file:" and an absolute path. The query and the fragment are no part of
// the path, and its "." and ".." steps are taken as a web address takes them. Empty for any other address.
std::filesystem::path PathOfFileAddress(const std::string& url) {
  // The caller must have checked for "file:"; on a shorter string `substr` would throw.
  std::string_view rest = std::string_view(url).substr(std::string_view("file:").size());
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    // With no slash after the host, all that is left counts as host. The rest is then empty and is
    // refused below, as a path must begin with "/".
    const size_t pathStart = std::min(rest.find('/'), rest.size());
    const std::string host = ToLower(std::string(rest.substr(0, pathStart)));
    if (!host.empty() && host != "localhost") return {};
    rest.remove_prefix(pathStart);
  }
  rest = rest.substr(0, rest.find_first_of("?#"));
  if (!rest.starts_with('/')) return {};
  std::vector<std::string_view> steps;
  // "/a/./b/../c" becomes "/a/c". The `<=` lets a closing slash give one last empty step, so "/a/"
  // keeps its slash.
  for (size_t start = 1; start <= rest.size();) {
    const size_t end = std::min(rest.find('/', start), rest.size());
    const std::string_view step = rest.substr(start, end - start);
    const bool isLast = end == rest.size();
    if (step == "..") {
      if (!steps.empty()) steps.pop_back();
      // A closing ".." or "." names a folder, so an empty step stands in for it: "/a/b/.." becomes
      // "/a/".
      if (isLast) steps.emplace_back();
    } else if (step == ".") {
      if (isLast) steps.emplace_back();
    } else {
      steps.push_back(step);
    }
    start = end + 1;
  }
  std::string path;
  for (const std::string_view step : steps) path += "/" + std::string(step);
  const std::optional<std::string> plain = Unescaped(path.empty() ? "/" : path);
  return plain ? std::filesystem::path(*plain) : std::filesystem::path();
}

WebResponse FetchFile(const std::string& url, const WebOptions& options, TransferStatus& status) {
  const std::filesystem::path path = PathOfFileAddress(url);
  const std::optional<std::string> bytes = Files::Exists(path) ? Files::Read(path) : std::nullopt;
  if (!bytes) return Failure(Result::StatusError, "no such file", kStatusNotFound);
  // A local file goes through the sink as well, so the size limit, the count and `saveTo` work as
  // they do for HTTP.
  Sink sink(options, status);
  return sink.Take(*bytes) ? sink.Finish(kStatusOk) : Sink::Refusal();
}

void Configure(const Curl& curl, CURL* request, const std::string& url, const WebOptions& options, Sink& sink) {
  // libcurl takes any return other than `count` as a failed write and ends with
  // `CURLE_WRITE_ERROR`. The pointer type is spelled out because `curl_easy_setopt` is variadic
  // and would not convert a lambda; for the same reason its numbers must be of type `long`.
  const curl_write_callback write = [](char* bytes, size_t /*one*/, size_t count, void* target) -> size_t {
    return static_cast<Sink*>(target)->Take({bytes, count}) ? count : 0;
  };
  curl.curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl.curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that began with https may not be redirected to plain http. The scheme is lowered
  // first because its case does not matter.
  curl.curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR,
                        ToLower(url).starts_with("https:") ? "https" : "http,https");
  curl.curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
  curl.curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
  // Rounded up, since libcurl reads 0 as no limit: 0.0004 seconds becomes 1 ms, not 0.
  curl.curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(options.timeout * 1000)));
  curl.curl_easy_setopt(request, CURLOPT_ACCEPT_ENCODING, "");
  // Keeps libcurl from using signals for its timeouts, which would not suit a program with many
  // threads.
  curl.curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  curl.curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // A slow name look-up must not hold up quitting.
  curl.curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, write);
  curl.curl_easy_setopt(request, CURLOPT_WRITEDATA, &sink);
}

// In short waits, because the plain blocking call looks at an abort only once a second.
CURLcode Perform(const Curl& curl, CURL* request, TransferStatus& status) {
  const std::unique_ptr<CURLM, decltype(curl.curl_multi_cleanup)> loop(curl.curl_multi_init(), curl.curl_multi_cleanup);
  curl.curl_multi_add_handle(loop.get(), request);
  int running = 1;
  // The abort and the closing of the program are looked at before each step, so a request aborted
  // by then does no more work.
  while (!status.isAborted && !Workers::IsStopping() && curl.curl_multi_perform(loop.get(), &running) == CURLM_OK) {
    if (running == 0) break;
    curl_off_t length = 0;
    curl.curl_easy_getinfo(request, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 while the length is unknown; `WebRequest::Progress` takes anything not
    // above 0 as unknown.
    status.expected = length;
    // Returns early when the connection has something to do, so the 20 ms bound the delay of an
    // abort, not the speed.
    curl.curl_multi_poll(loop.get(), nullptr, 0, kAbortCheckMilliseconds, nullptr);
  }
  int unread = 0;
  const CURLMsg* ending = curl.curl_multi_info_read(loop.get(), &unread);
  // There is no message when the loop was left before the transfer ended, and that counts as
  // aborted. The code is copied out now, because the message does not outlive the removal of the
  // request.
  const CURLcode code = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl.curl_multi_remove_handle(loop.get(), request);
  return code;
}

WebResponse FetchHttp(const std::string& url, const WebOptions& options, TransferStatus& status) {
  if (Settings::IsOffline()) return Failure(Result::ConnectionError, "the game is offline");
  const Curl* const curl = TheCurl();
  if (!curl) return Failure(Result::ConnectionError, "the transfer library cannot be opened");

  // Declared before `request`, so it is destroyed after it: the request holds a bare pointer to
  // the sink.
  Sink sink(options, status);
  const std::unique_ptr<CURL, decltype(curl->curl_easy_cleanup)> request(curl->curl_easy_init(),
                                                                         curl->curl_easy_cleanup);
  Configure(*curl, request.get(), url, options, sink);
  switch (const CURLcode code = Perform(*curl, request.get(), status)) {
    case CURLE_OK: break;
    case CURLE_ABORTED_BY_CALLBACK: return AbortedResponse();
    case CURLE_WRITE_ERROR: return Sink::Refusal();
    case CURLE_OPERATION_TIMEDOUT: return Failure(Result::TimedOut, curl->curl_easy_strerror(code));
    default: return Failure(Result::ConnectionError, curl->curl_easy_strerror(code));
  }
  long answer = 0;
  curl->curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &answer);
  const auto httpStatus = static_cast<int>(answer);
  // Any 2xx is a success: 206 / 100 and 200 / 100 are both 2. For other statuses the body that
  // came in is dropped.
  if (httpStatus / 100 == kStatusOk / 100) return sink.Finish(httpStatus);
  return Failure(Result::StatusError, fmt::format("HTTP status {}", httpStatus), httpStatus);
}

}  // namespace

bool IsFileAddress(const std::string& url) { return url.starts_with("file:"); }

WebResponse AbortedResponse() { return Failure(Result::Aborted, "the request was aborted"); }

WebResponse Transfer(const std::string& url, const WebOptions& options, TransferStatus& status) {
  if (status.isAborted) return AbortedResponse();
  // With `httpOnly`, a file address goes to libcurl, which refuses it because `Configure` allows
  // just http and https.
  return IsFileAddress(url) && !options.httpOnly ? FetchFile(url, options, status) : FetchHttp(url, options, status);
}

}  // namespace pelmora
