#pragma once

#include <optional>

#include "platform/mediation/mediation.h"
#include "platform/stand_in.h"
#include "platform/test_advert.h"

namespace pelmora {

// Serves test adverts for any unit, each ready only for the unit it was loaded for. Scripted as "mediation", with the
// requests "interstitial_load", "interstitial_show", "rewarded_load", "rewarded_show" and "banner_load", and
// "initialize", which only a script of its own name affects. A cancelled show is closed early.
class LocalMediation final : public Mediation, public StandIn {
 public:
  LocalMediation() : StandIn("mediation", Needs::Network) {}

  void SetHasUserConsent(bool hasConsent) override { hasUserConsent = hasConsent; }
  bool HasUserConsent() const { return hasUserConsent.value_or(false); }
  // None until the game has said.
  std::optional<bool> ToldConsent() const { return hasUserConsent; }
  void SetSdkKey(std::string_view) override {}
  void Initialize() override;

  FullScreenFormat& Interstitial() override { return interstitial; }
  FullScreenFormat& Rewarded() override { return rewarded; }
  BannerFormat& Banner() override { return banner; }

 private:
  class FullScreen final : public FullScreenFormat {
   public:
    FullScreen(LocalMediation& service, TestAdvertKind kind) : service(service), kind(kind) {}

    void Load(std::string_view unitId) override;
    bool IsReady(std::string_view unitId) const override;
    void Show(std::string_view unitId, std::string_view placement) override;

   private:
    std::string Name() const { return kind == TestAdvertKind::Rewarded ? "rewarded" : "interstitial"; }
    void Display(const Impression& impression, bool isCutShort);

    LocalMediation& service;
    TestAdvertKind kind;
    // The unit whose advert is loaded, if any: an advert is ready for the unit it was loaded for only.
    std::optional<std::string> loadedUnit;
  };

  class Strip final : public BannerFormat {
   public:
    explicit Strip(LocalMediation& service) : service(service) {}

    void Create(std::string_view unitId) override;
    // The test strip has a look of its own and takes no network's parameters.
    void SetBackgroundColor(std::string_view, Color) override {}
    void SetExtraParameter(std::string_view, std::string_view, std::string_view) override {}
    void Show(std::string_view) override { SetShown(true); }
    void Hide(std::string_view) override { SetShown(false); }

   private:
    void SetShown(bool value);

    LocalMediation& service;
    // None until an advert has loaded.
    Ref<Node> node;
    bool isShown = false;
  };

  FullScreen interstitial{*this, TestAdvertKind::Interstitial};
  FullScreen rewarded{*this, TestAdvertKind::Rewarded};
  Strip banner{*this};
  std::optional<bool> hasUserConsent;
};

}  // namespace pelmora
