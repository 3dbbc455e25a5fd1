#pragma once

#include "platform/advert_sdk/advert_sdk.h"
#include "platform/stand_in.h"
#include "platform/test_advert.h"

namespace pelmora {

// Serves test adverts, whatever the unit. Scripted as "adverts", with the requests "banner_load", "collapsible_load",
// "app_open_load", "app_open_show", "reward_inter_load" and "reward_inter_show". A cancelled show is closed early.
class LocalAdvertSdk final : public AdvertSdk, public StandIn {
 public:
  LocalAdvertSdk() : StandIn("adverts", Needs::Network) {}

  void Initialize(Action ready) override;
  Vec2 AnchoredAdaptiveSize() const override;
  std::shared_ptr<BannerView> CreateBanner(std::string_view unitId, Vec2 size) override;
  void LoadAppOpen(std::string_view, const AdRequest&, Loaded done) override { Load(TestAdvertKind::AppOpen, done); }
  void LoadRewardedInterstitial(std::string_view, const AdRequest&, Loaded done) override {
    Load(TestAdvertKind::Rewarded, done);
  }

 private:
  class Banner;
  class FullScreen;

  void Load(TestAdvertKind kind, const Loaded& done);
};

}  // namespace pelmora
