#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/json.h"
#include "engine/scene/component.h"
#include "platform/service.h"

namespace pelmora {

// A component that hears which campaign led to the install, or to this opening of the app.
class ConversionReceiver : public Component {
 public:
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// The service that ties installs and revenue to the campaigns that brought them.
class Attribution : public Service<Attribution> {
 public:
  enum class MediationNetwork { AdvertSdk = 1, MediationSdk = 3, Custom = 12 };

  struct AdRevenue {
    std::string network;
    MediationNetwork mediation = MediationNetwork::Custom;
    double value = 0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> extras;
  };

  virtual void SetDebug(bool isOn) = 0;
  virtual void SetRevenueDebug(bool isOn) = 0;
  // The key and the token are credentials: never log them. The receiver may be none.
  virtual void Initialize(std::string_view developerKey, std::string_view appId, Ref<ConversionReceiver> receiver) = 0;
  virtual void SetUninstallToken(std::string_view token) = 0;
  virtual void StartRevenueModule() = 0;
  virtual void Start() = 0;

  virtual void WriteLog(std::string_view source, std::string_view text) = 0;
  virtual Json ParseCallback(std::string_view text) const = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace pelmora
