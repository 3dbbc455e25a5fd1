/*
 * Answers the game's advert requests with test banners and full-screen test adverts. Loads and
 * full-screen showings ask Answer for an Outcome under a request name, and that outcome decides
 * which signals or callbacks follow. A banner keeps one node across its loads, while a full-screen
 * advert is spent by its first Show. App pauses and resumes reach listeners through a watcher
 * node.
 */
#include "platform/advert_sdk/local/local_advert_sdk.h"

#include "engine/graphics/screen.h"

namespace pelmora {
namespace {

// AdValue::Amount divides by a million, so this is 0.0025 USD.
AdValue TestValue() { return {.micros = 2500, .currencyCode = "USD"}; }

// An app-open load gives "app_open_load"; the other kind's showing gives "reward_inter_show".
std::string RequestName(TestAdvertKind kind, const char* step) {
  return std::string(kind == TestAdvertKind::AppOpen ? "app_open_" : "reward_inter_") + step;
}

// Only a component hears the app leave and return.
class AppStateWatcher : public Component {
  void OnPause(bool isPaused) override {
    AdvertSdk::Get().appStateChanged.Post(isPaused ? AppState::Background : AppState::Foreground);
  }
};

}  // namespace

class LocalAdvertSdk::Banner final : public BannerView {
 public:
  explicit Banner(LocalAdvertSdk& service) : service(service) {}

  void LoadAd(const AdRequest& request) override {
    // The key alone decides; its value is not read.
    isCollapsible = request.extras.contains("collapsible");
    service.Answer(isCollapsible ? "collapsible_load" : "banner_load", {this, &Banner::OnAnswer});
  }
  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }
  void Destroy() override {
    Hide();
    if (node) node->Destroy();
  }

 private:
  // The first load that succeeds creates the node and fixes its kind. Later loads reuse it, and a
  // failed one leaves it as it was.
  void OnAnswer(Outcome outcome) {
    if (outcome != Outcome::Ok) return loadFailed.Post();
    if (!node && isCollapsible) {
      node = MakeTestBanner("CollapsibleBanner", {this, [this] { fullScreenContentClosed.Post(); }});
    } else if (!node) {
      node = MakeTestBanner("AdaptiveBanner");
    }
    isUnseen = true;
    // Applies a Show or Hide that came before the node existed. Without either, the banner appears
    // as soon as it loads.
    SetShown(isShown);
    loaded.Post();
  }

  void SetShown(bool value) {
    isShown = value;
    if (!node) return;
    node->SetActive(isShown);
    // Each load pays once, when first shown. If it loads while hidden, the next Show pays, and a
    // further Hide and Show pay nothing until another load.
    if (isShown && std::exchange(isUnseen, false)) service.Later({this, [this] { paid.Post(TestValue()); }});
  }

  LocalAdvertSdk& service;
  // None until an advert has loaded.
  Ref<Node> node;
  bool isCollapsible = false;
  bool isShown = true;
  bool isUnseen = false;
};

class LocalAdvertSdk::FullScreen final : public FullScreenAd {
 public:
  FullScreen(LocalAdvertSdk& service, TestAdvertKind kind) : service(service), kind(kind) {}

  bool CanShow() const override { return !isSpent; }
  std::string ResponseInfo() const override { return "test advert"; }
  void Show(Callback<const Reward&> rewarded) override {
    // Spent from the first call on, so a showing that fails uses the advert up too, and a second
    // call does nothing.
    if (std::exchange(isSpent, true)) return;
    onRewarded = std::move(rewarded);
    service.Answer(RequestName(kind, "show"), {this, &FullScreen::Present});
  }

 private:
  void Present(Outcome outcome) {
    // An error posts failedToPresent alone, with no opened or closed. Cancel still presents the
    // advert and is passed on as a flag.
    if (outcome == Outcome::Error) return failedToPresent.Post();
    ShowTestAdvert(kind, outcome == Outcome::Cancel, {this, &FullScreen::End});
    opened.Post();
    impression.Post();
    paid.Post(TestValue());
  }

  void End(Outcome outcome) {
    // The reward comes before closed, so that a listener to closed already knows whether it was
    // earned.
    if (outcome == Outcome::Ok) onRewarded({"Reward", 1});
    closed.Post();
  }

  LocalAdvertSdk& service;
  TestAdvertKind kind;
  Callback<const Reward&> onRewarded;
  bool isSpent = false;
};

void LocalAdvertSdk::Initialize(Action ready) {
  Node& watcher = Node::MakeRoot("AppStateWatcher");
  // Without this the watcher would go with its scene, and appStateChanged would fall silent.
  watcher.KeepAcrossScenes();
  watcher.Add<AppStateWatcher>();
  Later(std::move(ready));
}

Vec2 LocalAdvertSdk::AnchoredAdaptiveSize() const {
  // The height is kept in canvas units and converted, so both parts of the size are in pixels.
  return {Screen::Size().x, kTestBannerHeight * Screen::PixelsPerCanvasUnit()};
}

std::shared_ptr<BannerView> LocalAdvertSdk::CreateBanner(std::string_view, Vec2) {
  return std::make_shared<Banner>(*this);
}

// Keeps the contract of Loaded: an advert with an empty reason, or null with "no fill" for an
// outcome other than Ok.
void LocalAdvertSdk::Load(TestAdvertKind kind, const Loaded& done) {
  const auto respond = [this, kind, done](Outcome outcome) {
    if (outcome != Outcome::Ok) return done(nullptr, "no fill");
    done(std::make_shared<FullScreen>(*this, kind), "");
  };
  Answer(RequestName(kind, "load"), {this, respond});
}

}  // namespace pelmora
