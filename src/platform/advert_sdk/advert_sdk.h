#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/signal.h"
#include "platform/service.h"

namespace pelmora {

enum class AppState { Background, Foreground };

struct AdRequest {
  std::map<std::string, std::string> extras;
};

// What an impression earned.
struct AdValue {
  double Amount() const { return static_cast<double>(micros) / 1'000'000; }

  int64_t micros = 0;
  std::string currencyCode;
};

// A banner at the bottom of the screen.
class BannerView : public Object {
 public:
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Takes it off the screen for good.
  virtual void Destroy() = 0;

  Signal<> loaded, loadFailed;
  // The player has collapsed an expanded banner.
  Signal<> fullScreenContentClosed;
  Signal<const AdValue&> paid;
};

// A loaded app-open advert or rewarded interstitial, good for one showing.
class FullScreenAd : public Object {
 public:
  struct Reward {
    std::string type;
    double amount = 0;
  };

  virtual bool CanShow() const = 0;
  virtual void Show(Callback<const Reward&> rewarded) = 0;
  virtual std::string ResponseInfo() const = 0;

  Signal<> opened, closed, failedToPresent, impression;
  Signal<const AdValue&> paid;
};

// The advert network that the game also asks directly: for banners, app-open adverts and rewarded interstitials.
class AdvertSdk : public Service<AdvertSdk> {
 public:
  // Gives the advert, or none and the reason.
  using Loaded = Callback<std::shared_ptr<FullScreenAd>, const std::string&>;

  virtual void Initialize(Action ready) = 0;

  // The size of a banner that spans the screen as it is held now.
  virtual Vec2 AnchoredAdaptiveSize() const = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(std::string_view unitId, Vec2 size) = 0;
  virtual void LoadAppOpen(std::string_view unitId, const AdRequest& request, Loaded done) = 0;
  virtual void LoadRewardedInterstitial(std::string_view unitId, const AdRequest& request, Loaded done) = 0;

  Signal<AppState> appStateChanged;
};

}  // namespace pelmora
