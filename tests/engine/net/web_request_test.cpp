/*
 * Runs web requests against a server on this machine and against files in a temporary folder, and
 * checks the result, the body and what is left on disk. Answers reach the caller when the main
 * thread drains its queue, so the tests drain before they look. The fixture offers good, missing,
 * moved, broken-off and endless answers, and the last test sets up a server with a certificate of
 * its own making.
 */
#include "engine/net/web_request.h"

#include <gmock/gmock.h>

#include "engine/net/address.h"
#include "engine/storage/files.h"
#include "engine/system/settings.h"
#include "support/drain_until.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

using Result = WebResponse::Result;

class WebRequestTest : public testing::Test {
 protected:
  WebRequestTest() {
    Files::Write(folder / "local", "private");
    server.Serve("/story", story);
    server.Serve("/gone", "sorry", 404);
    server.Routes().Get(
        "/moved", [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
    // Both promise eight bytes and send two.
    for (const bool hangsUp : {true, false}) {
      server.Routes().Get(hangsUp ? "/cut" : "/stalled", [hangsUp](const auto&, httplib::Response& response) {
        response.set_content_provider(8, "text/plain", [hangsUp](size_t sent, size_t, httplib::DataSink& sink) {
          // The first call sends "ab". Later calls either return false, which breaks the answer
          // off, or return true without sending, which keeps the client waiting for the other six
          // bytes.
          if (sent == 0) return sink.write("ab", 2);
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          return !hangsUp;
        });
      });
    }
  }

  static WebResponse Fetch(const std::string& url, const WebOptions& options = {}) {
    std::optional<WebResponse> answer;
    WebRequest::Get(url, {Owner::Forever(), [&](const WebResponse& response) { answer = response; }}, options);
    // The answer may not arrive inside Get itself, even when it could be had at once.
    EXPECT_FALSE(answer);
    DrainUntil([&] { return answer.has_value(); });
    return answer.value();
  }

  WebRequest StartStalled() const {
    const WebRequest request = WebRequest::Get(server.Url("/stalled"), {}, {.timeout = 0});
    // Two bytes of the promised eight make 0.25, so the request is known to be under way and
    // stuck. The timeout of 0 must not end it, since the caller does that.
    EXPECT_TRUE(DrainUntil([&] { return request.Progress() == 0.25f; }));
    return request;
  }

  TempFolder folder;
  // Built from the folder, so it must be declared after it.
  const std::string local = "file://" + (folder / "local").string();
  // The zero bytes would cut the body short wherever it was handled as a C string, and the ending
  // shows that the tail arrived.
  const std::string story = std::string(100'000, '\0') + "end";
  LoopbackServer server;
};

TEST_F(WebRequestTest, FetchesIntoMemoryOrAFileAndFollowsRedirects) {
  EXPECT_TRUE(Fetch(server.Url("/moved?to=/story")).body == story);
  // The folder "new" does not exist yet, so saving has to make it. Two lines on, "local" is a file
  // and cannot serve as a folder, hence the write error.
  EXPECT_TRUE(Fetch(server.Url("/story"), {.saveTo = folder / "new/story"}).Succeeded());
  EXPECT_TRUE(Files::Read(folder / "new/story") == story);
  EXPECT_EQ(Fetch(server.Url("/story"), {.saveTo = folder / "local/story"}).result, Result::WriteError);
}

TEST_F(WebRequestTest, AFailureSaysWhyAndLeavesTheOldFileAlone) {
  // Each of these saves over the same existing file, whose text is checked at the end. A redirect
  // from a web address to a file address counts as a failed connection and is not followed.
  for (const auto& [url, result] : {std::pair{server.Url("/gone"), Result::StatusError},
                                    {server.Url("/cut"), Result::ConnectionError},
                                    {server.Url("/moved?to=" + local), Result::ConnectionError},
                                    {"http://127.0.0.1:1/", Result::ConnectionError},
                                    {"", Result::ConnectionError},
                                    {"file://" + folder.Path().string(), Result::StatusError}}) {
    EXPECT_EQ(Fetch(url, {.saveTo = folder / "local"}).result, result) << url;
  }
  EXPECT_EQ(Fetch(server.Url("/stalled"), {.timeout = 0.1, .saveTo = folder / "local"}).result, Result::TimedOut);
  EXPECT_EQ(Files::Read(folder / "local"), "private");
  // One entry means that no partly written file stays behind.
  EXPECT_EQ(Files::List(folder.Path()).size(), 1u);
}

TEST_F(WebRequestTest, FileAddressesAnswerInTheNextDrainEvenOfflineUnlessRefused) {
  Workers::SetSynchronous(true);
  EXPECT_FALSE(Fetch(local, {.httpOnly = true}).Succeeded());
  Settings::SetOffline(true);
  const WebRequest file = WebRequest::Get(local);
  const WebRequest web = WebRequest::Get(server.Url("/story"));
  // A single drain must finish both: the file with its text, the web request with a failure,
  // although the server is there to answer.
  MainThread::Drain();
  EXPECT_EQ(file.Response().body, "private");
  EXPECT_TRUE(web.IsDone() && !web.Response().Succeeded());
}

TEST_F(WebRequestTest, AFileAddressNamesItsPathAsAWebAddressWould) {
  Workers::SetSynchronous(true);
  Files::Write(folder / "with space", "spaced");
  const std::string path = folder.Path().string();
  // A query and a fragment are dropped, and dots are resolved in the text, as the folder "new"
  // does not exist here. A broken escape, another host, a zero byte and a relative path are
  // refused, which shows as an empty body.
  for (const auto& [url, body] : {std::pair{"file://localhost" + path + "/local", "private"},
                                  {"file:" + path + "/local", "private"},
                                  {"file://" + path + "/new/./../local?fresh=1#top", "private"},
                                  {"file://" + EscapeAddressPath(path + "/with space"), "spaced"},
                                  {"file://" + path + "/with%2space", ""},
                                  {"file://elsewhere" + path + "/local", ""},
                                  {"file://" + path + "/local%00", ""},
                                  {"file:local", ""}}) {
    const WebResponse response = Fetch(url);
    EXPECT_EQ(response.Succeeded() ? response.body : "", body) << url;
  }
}

TEST_F(WebRequestTest, AbortingAndQuittingEndAStalledRequest) {
  const WebRequest aborted = StartStalled();
  const WebRequest running = StartStalled();
  aborted.Abort();
  EXPECT_TRUE(DrainUntil([&] { return aborted.IsDone(); }));
  EXPECT_EQ(aborted.Response().result, Result::Aborted);
  EXPECT_FALSE(running.IsDone());

  // Stopping the workers aborts what still runs, but the result is looked at only after a drain.
  Workers::Stop();
  MainThread::Drain();
  EXPECT_EQ(running.Response().result, Result::Aborted);
}

TEST(WebRequest, RefusesACertificateThatNobodyVouchesFor) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The issuer is the subject itself and the signature is made with its own key, so no known
  // authority stands behind it. It is valid for an hour from now, so its dates give no cause for
  // refusal.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  LoopbackServer server(std::make_unique<httplib::SSLServer>(certificate.get(), key.get()));
  server.Serve("/", "forged");
  // The error must name the certificate, as any other failure to connect would also leave the
  // request without an answer.
  EXPECT_THAT(WebRequest::GetNow(server.Url("/", "https")).error, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace pelmora
