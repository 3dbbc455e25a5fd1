#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "platform/service.h"

namespace pelmora {

// The service that finds the best-paying advert among several networks.
class Mediation : public Service<Mediation> {
 public:
  struct Notice {
    std::string unitId;
    int errorCode = 0;
    // What a loaded advert is expected to earn, in US dollars.
    double revenue = 0;
  };

  struct Impression {
    std::string networkName;
    std::string unitId;
    std::string format;
    std::string placement;
    // In US dollars.
    double revenue = 0;
  };

  // The notices of every format.
  struct Format {
    virtual ~Format() = default;

    Signal<const Notice&> loaded, loadFailed, clicked;
    Signal<const Impression&> revenuePaid;
  };

  // `Show` is answered by exactly one of `displayed` and `displayFailed`, and what was displayed ends with `hidden`.
  struct FullScreenFormat : Format {
    virtual void Load(std::string_view unitId) = 0;
    virtual bool IsReady(std::string_view unitId) const = 0;
    virtual void Show(std::string_view unitId, std::string_view placement) = 0;

    Signal<const Notice&> displayed, displayFailed, rewardReceived, hidden;
  };

  // All but `Create` do nothing while the banner does not exist.
  struct BannerFormat : Format {
    // Hidden, at the bottom centre of the screen.
    virtual void Create(std::string_view unitId) = 0;
    virtual void SetBackgroundColor(std::string_view unitId, Color color) = 0;
    virtual void SetExtraParameter(std::string_view unitId, std::string_view key, std::string_view value) = 0;
    virtual void Show(std::string_view unitId) = 0;
    virtual void Hide(std::string_view unitId) = 0;
  };

  virtual void SetHasUserConsent(bool hasConsent) = 0;
  // The key is a secret: never log it.
  virtual void SetSdkKey(std::string_view key) = 0;
  virtual void Initialize() = 0;

  virtual FullScreenFormat& Interstitial() = 0;
  virtual FullScreenFormat& Rewarded() = 0;
  virtual BannerFormat& Banner() = 0;

  Signal<> initialized;
  // A start that did not succeed; `Initialize` may be called again.
  Signal<> initializeFailed;
};

}  // namespace pelmora
