/*
 * Sends the front end's events to analytics once the start-up dependency check has succeeded.
 * OnFirstFrame starts that check, and its callback runs InitializeAnalytics, which turns
 * collection on, sets isReady, hooks up push messaging and finally lets a running loader go on to
 * the menu. The Log methods test isReady first and drop their event if it is not set; nothing is
 * queued for later.
 */
#include "classic/services/menu_analytics.h"

#include "classic/scenes/load_scene_manager.h"
#include "engine/core/log.h"
#include "platform/analytics/analytics.h"
#include "platform/push/push_messaging.h"

namespace pelmora::classic {
namespace {

// Levels past this one carry how far past it they are.
constexpr int kPlainLevels = 380;

void Send(std::string_view event, const AnalyticsParameters& parameters = {}) {
  Contain("front-end analytics", [&] { Analytics::Get().LogEvent(event, parameters); });
}

}  // namespace

void MenuAnalytics::OnCreate() {
  // The first one created in a run keeps the slot; one created while it is filled leaves it alone.
  if (!ThisRun().instance) ThisRun().instance = this;
}

void MenuAnalytics::OnFirstFrame() {
  Analytics::Get().CheckAndFixDependencies({this, [this](Outcome outcome) {
                                              if (outcome == Outcome::Ok) return InitializeAnalytics();
                                              Log::Error("Could not resolve all analytics dependencies: {}",
                                                         outcome == Outcome::Cancel ? "Cancel" : "Error");
                                            }});
}

void MenuAnalytics::InitializeAnalytics() {
  Log::Debug("Enabling data collection.");
  Analytics::Get().SetCollectionEnabled(true);
  isReady = true;
  PushMessaging& push = PushMessaging::Get();
  push.ListenForMessages({this, [](const std::string& message) {
                            Log::Debug("Received a new message");
                            Log::Debug("data: {}", message);
                          }});
  push.ListenForToken({this, [](const std::string&) { Log::Debug("Received a registration token"); }});
  Log::Debug("Messaging initialised");
  push.RequestPermission({this, [](Outcome outcome) {
                            Log::Debug("RequestPermissionAsync {}", outcome == Outcome::Ok ? "completed" : "canceled.");
                          }});
  // The check answers through a callback, so by now the loader may be absent or no longer running;
  // both are tested before the menu is loaded.
  if (const Ref<LoadSceneManager> loader = LoadSceneManager::Instance(); loader && loader->IsRunning()) {
    loader->LoadMenuScene();
  }
}

void MenuAnalytics::LogShowReward(const std::string& type) {
  if (isReady) Send("Ads_Reward", {{"Type", type}});
}

void MenuAnalytics::LogRewarded() {
  if (isReady) Send("Ads_Rewarded");
}

void MenuAnalytics::LogLevel(int level, const char* end) {
  if (!isReady) return;
  AnalyticsParameters parameters;
  // Level 380 sends no parameter, 381 sends Plus 1 and 400 sends Plus 20; the event name carries
  // the full level either way.
  if (level > kPlainLevels) parameters.push_back({"Plus", int64_t{level - kPlainLevels}});
  Send(fmt::format("Lv_{}_{}", level, end), parameters);
}

void MenuAnalytics::LogShowInter(int level) {
  if (isReady) Send("Ads_Inter", {{"CurentLevel", int64_t{level}}});
}

void MenuAnalytics::LogShowNative(int level) {
  if (isReady) Send("Ads_Native", {{"CurentLevel", int64_t{level}}});
}

void MenuAnalytics::LogUsePowerUp(const std::string& type, int level) {
  if (isReady) Send("PowerUp_" + type, {{"CurentLevel", int64_t{level}}});
}

// Spares callers the null test: with no instance made, the event is dropped without an error.
void LogShowReward(const std::string& type) {
  if (const Ref<MenuAnalytics> analytics = MenuAnalytics::Instance()) analytics->LogShowReward(type);
}

}  // namespace pelmora::classic
