#pragma once

#include <memory>

#include "engine/time/date_time.h"
#include "platform/advert_sdk/advert_sdk.h"

namespace pelmora {

// Keeps one app-open advert in stock, and shows it on request.
class AppOpenAdManager : public Object {
 public:
  static AppOpenAdManager& Instance();

  // One is in stock and has not gone stale.
  bool IsAdAvailable() const;
  // `actionLoadDone` runs only on success.
  void LoadAd(const Action& actionLoadDone = {});
  void ShowAdIfAvailable();

 private:
  struct Run;

  void OnOpened();
  void OnClosed();
  void ReplaceAd();

  std::shared_ptr<FullScreenAd> ad;
  std::shared_ptr<FullScreenAd> adOnScreen;
  bool isShowingAd = false;
  DateTime loadTime;
};

}  // namespace pelmora
