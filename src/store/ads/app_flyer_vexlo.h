#pragma once

#include <string>
#include <string_view>

#include "platform/attribution/attribution.h"

namespace pelmora {

// Starts the attribution service and tells it what adverts have earned. Its key and application id are settings.
class AppFlyerVexlo : public ConversionReceiver {
 public:
  struct Options {
    bool isDebug = false;
    bool getConversionData = true;
  };

  explicit AppFlyerVexlo(const Options& options) : options(options) {}

  static void LogRevenue(std::string_view placement, std::string_view network, std::string_view unit,
                         std::string_view format, double value, std::string_view currency);
  // The push token lets the service notice an uninstall.
  static void OnTokenReceived(const std::string& token);

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Options options;
};

}  // namespace pelmora
