#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <string>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/net/web_request.h"
#include "sdk/base_lib/base_lib_config.h"
#include "sdk/base_lib/json_utils.h"

namespace pelmora::sdk {

// A GET of a JSON configuration document, with a time-out of 5 s.
class NetworkUtils {
 public:
  static constexpr double kTimeout = 5;

  // Blocks the caller. The empty value when the request fails; throws when the body does not read as a `T`.
  template <class T>
  static T GetConfig(const std::string& url) {
    const WebResponse response = WebRequest::GetNow(url, Options());
    if (!response.Succeeded()) {
      LogFailure(response);
      return T{};
    }
    return JsonUtils::FromJson<T>(response.body);
  }

  // Returns at once. `onSuccess` runs on the worker thread that read the body, so it must hand main-thread work back
  // itself; `onFail` runs when the request fails or the body does not read as a `T`.
  template <class T>
  static void GetConfig(const std::string& url, std::function<void(T)> onSuccess, std::function<void()> onFail) {
    const auto answered = [onSuccess, onFail](const WebResponse& response) {
      if (!response.Succeeded()) {
        LogFailure(response);
        if (onFail) onFail();
        return;
      }
      Workers::Run([body = response.body, onSuccess, onFail] {
        try {
          T value = JsonUtils::FromJson<T>(body);
          if (onSuccess) onSuccess(std::move(value));
        } catch (const JsonReadError& failure) {
          Log::Error("Get Config Fail {}", failure.what());
          if (onFail) onFail();
        }
      });
    };
    WebRequest::Get(url, {Owner::Forever(), answered}, Options());
  }

  // On a worker thread, which looks every `asyncInterval` milliseconds whether the answer has come.
  template <class T>
  static std::future<T> GetConfigAsync(std::string url) {
    const BaseLibConfig* settings = BaseLibConfig::Instance();
    const auto interval = std::chrono::milliseconds(settings ? settings->asyncInterval : kDefaultInterval);
    return std::async(std::launch::async, [url = std::move(url), interval] {
      std::future<WebResponse> request =
          std::async(std::launch::async, [url] { return WebRequest::GetNow(url, Options()); });
      while (request.wait_for(interval) != std::future_status::ready) {
      }
      const WebResponse response = request.get();
      if (!response.Succeeded()) {
        LogFailure(response);
        return T{};
      }
      Log::Debug("Get Config Success \n{}", response.body);
      return JsonUtils::FromJson<T>(response.body);
    });
  }

 private:
  static constexpr int kDefaultInterval = 500;

  static WebOptions Options() { return {.timeout = kTimeout}; }
  static void LogFailure(const WebResponse& response) {
    Log::Error("Get Config Fail {}",
               response.result == WebResponse::Result::StatusError ? "ProtocolError" : "ConnectionError");
  }
};

}  // namespace pelmora::sdk
