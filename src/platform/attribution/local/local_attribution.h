#pragma once

#include <optional>

#include "platform/attribution/attribution.h"
#include "platform/stand_in.h"

namespace pelmora {

// Takes every install for an organic one, and sends nothing anywhere. Scripted as "attribution", with the request
// "conversion".
class LocalAttribution final : public Attribution, public StandIn {
 public:
  LocalAttribution() : StandIn("attribution", Needs::Network) {}

  void SetDebug(bool isOn) override { isDebug = isOn; }
  // The stand-in counts no revenue, so it has none to trace.
  void SetRevenueDebug(bool) override {}
  void Initialize(std::string_view, std::string_view, Ref<ConversionReceiver> listener) override {
    receiver = listener;
  }
  // It sends nothing anywhere, so it tracks no uninstall and no revenue.
  void SetUninstallToken(std::string_view) override {}
  void StartRevenueModule() override {}
  void Start() override { Answer("conversion", {this, &LocalAttribution::TellConversion}); }

  void WriteLog(std::string_view source, std::string_view text) override;
  Json ParseCallback(std::string_view text) const override { return Json::Parse(text).value_or(Json()); }
  void LogAdRevenue(const AdRevenue& revenue) override { lastRevenue = revenue; }

  const std::optional<AdRevenue>& LastRevenue() const { return lastRevenue; }

 private:
  void TellConversion(Outcome outcome) const;

  Ref<ConversionReceiver> receiver;
  std::optional<AdRevenue> lastRevenue;
  bool isDebug = false;
};

}  // namespace pelmora
