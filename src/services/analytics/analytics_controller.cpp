/*
 * Turns game events into named events with text or number parameters and passes them to the
 * analytics service, behind a gate that starts closed in each run. LogEventFirebase queues what
 * comes early and SetFirebaseInitialized sends the queue when it opens the gate, while SendOrDrop
 * discards early events. Calls to the analytics service run inside IgnoreFailure, so its standard
 * exceptions do not reach the game.
 */
#include "services/analytics/analytics_controller.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/system/run_records.h"
#include "foundation/profile/use_profile.h"
#include "platform/reachability/reachability.h"
#include "platform/social/social_login.h"
#include "services/analytics/base_event.h"

namespace pelmora {
namespace {

using Text = std::string_view;

struct WaitingEvent {
  // An owned copy, since the view given to LogEventFirebase may not outlive the wait.
  std::string name;
  AnalyticsParameters parameters;
};

// Silently, since a failure's message may quote the event, and with it the login id.
template <class F>
void IgnoreFailure(F code) {
  // Absorbs std::exception and what derives from it; anything else thrown still reaches the
  // caller.
  try {
    code();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
  }
}

void Send(Text eventName, const AnalyticsParameters& parameters) {
  IgnoreFailure([&] { Analytics::Get().LogEvent(eventName, parameters); });
}

// An event that must survive a late start belongs in LogEventFirebase instead. The caller builds
// the parameters before the gate is checked, so a closed gate saves only the sending.
void SendOrDrop(Text eventName, const AnalyticsParameters& parameters = {}) {
  if (AnalyticsController::FirebaseInitialized()) Send(eventName, parameters);
}

// Nearly every value travels as text, numbers too.
template <class T>
AnalyticsParameter AsText(std::string name, const T& value) {
  return {std::move(name), fmt::format("{}", value)};
}

// Overload resolution prefers this to the template for a bool. The template would write "true" and
// "false", which would change the values that reports see.
AnalyticsParameter AsText(std::string name, bool value) { return {std::move(name), value ? "True" : "False"}; }

// Level and mode come first, then the extras in their given order. LogLevelEnd(5, mode, true) thus
// sends the level as "5", the mode, and success as "True".
AnalyticsParameters LevelAnd(int level, UnlockCondition mode, const AnalyticsParameters& more = {}) {
  AnalyticsParameters parameters = {AsText(Analytics::kParameterLevel, level), AsText("level_mode", mode)};
  parameters.insert(parameters.end(), more.begin(), more.end());
  return parameters;
}

// Shared by LogWatchVideo and LogWatchInter, so that both events carry the same four keys.
AnalyticsParameters AdvertWish(Text action, bool hasAds, bool hasInternet, Text level) {
  return {AsText("actionWatch", action), AsText("has_ads", hasAds), AsText("has_internet", hasInternet),
          AsText("level", level)};
}

}  // namespace

// Every service answers on the main thread, so the gate and its queue need no lock.
struct AnalyticsController::Run {
  bool isGateOpen = false;
  std::deque<WaitingEvent> waiting;
};

AnalyticsController::Run& AnalyticsController::ThisRun() { return RunRecords::Of<Run>(); }

bool AnalyticsController::FirebaseInitialized() { return ThisRun().isGateOpen; }

void AnalyticsController::SetFirebaseInitialized(bool value) {
  // Set before the queue is sent, so an event logged during the sending goes straight out and is
  // not queued again. Closing the gate leaves waiting events where they are.
  ThisRun().isGateOpen = value;
  if (!value) return;
  // The exchange empties the queue before the first send, so opening the gate twice sends nothing
  // twice, and the loop walks a deque that no other call can change.
  for (const WaitingEvent& event : std::exchange(ThisRun().waiting, {})) Send(event.name, event.parameters);
}

void AnalyticsController::LogEventFirebase(Text eventName, AnalyticsParameters parameters) {
  if (FirebaseInitialized()) return Send(eventName, parameters);
  ThisRun().waiting.push_back({std::string(eventName), std::move(parameters)});
}

void AnalyticsController::SetUserProperties() {
  // Nothing is queued here: a call before the gate opens has no effect, and the values are read
  // afresh on the next call. The three properties share one guard, so a failure in one skips those
  // after it.
  if (!FirebaseInitialized()) return;
  IgnoreFailure([] {
    Analytics::Get().SetUserProperty("retent_type", std::to_string(UseProfile::RetentionD()));
    Analytics::Get().SetUserProperty("days_played", std::to_string(UseProfile::DaysPlayed()));
    Analytics::Get().SetUserProperty("level", std::to_string(UseProfile::CurrentLevel()));
  });
}

void AnalyticsController::ResouceLog(GiftType type, ActionGiftType method, int value, Text placement) {
  // This outer guard also covers gathering the sender and the profile values, which happens before
  // Send applies its own. The parameters are fixed at the time of the call, so an event that waits
  // still reports the level at which it happened.
  IgnoreFailure([&] {
    const BaseEvent sender = BaseEvent::ForThisPlayer();
    LogEventFirebase(RESOUCE_LOG, {{"id_user", sender.idUser},
                                   {"id_game", sender.idGame},
                                   {"version", sender.version},
                                   {"segment", sender.segemnt},
                                   {"country", sender.country},
                                   {"level", UseProfile::CurrentLevel()},
                                   AsText("type_source", type),
                                   AsText("method", method),
                                   AsText("value", value),
                                   AsText("placement", placement)});
  });
}

void AnalyticsController::LogStartLevel(int level, UnlockCondition mode) {
  SendOrDrop(Analytics::kEventLevelStart, LevelAnd(level, mode));
}

void AnalyticsController::LogLevelEnd(int level, UnlockCondition mode, bool success) {
  SendOrDrop(Analytics::kEventLevelEnd, LevelAnd(level, mode, {AsText(Analytics::kParameterSuccess, success)}));
}

// The level is part of the event's name and there are no parameters: level 3 sends
// "tutorial_start_3".
void AnalyticsController::LogTutLevelStart(int level) { SendOrDrop(fmt::format("tutorial_start_{}", level)); }

void AnalyticsController::LogTutLevelEnd(int level) { SendOrDrop(fmt::format("tutorial_end_{}", level)); }

void AnalyticsController::LogOpenFirstStory(bool isFirstOpen) {
  SendOrDrop("first_open_story", {AsText("first_open", isFirstOpen)});
}

void AnalyticsController::SelectLevelEditorChoice(int level) {
  // The level is passed as a number here, whereas LevelAnd turns it into text.
  SendOrDrop("select_level_editorChoice", {{"level", level}});
}

void AnalyticsController::LogBuyInapp(Text productId, Text /*transactionId*/) {
  SendOrDrop("inapp_event", {AsText("id", productId)});
}

void AnalyticsController::LogIAPSDK(int level, UnlockCondition mode, double value, Text currency) {
  // Calls Send directly, so the event is neither queued nor dropped while the gate is closed,
  // though a failure is still swallowed. The value stays a number; level and currency travel as
  // text.
  Send("iap_sdk",
       LevelAnd(level, mode, {{Analytics::kParameterValue, value}, AsText(Analytics::kParameterCurrency, currency)}));
}

void AnalyticsController::LogEventFacebook(Text eventName, Json parameters) {
  // Depends on the social login being ready and not on the analytics gate; an event that comes
  // before then is dropped.
  if (SocialLogin::Get().IsInitialized()) SocialLogin::Get().LogAppEvent(eventName, parameters.Set("test", true));
}

void AnalyticsController::LogRequestVideoReward(Text placement) {
  SendOrDrop("ads_reward_offer", {AsText("placement", placement)});
}

void AnalyticsController::LogVideoRewardShow(Text placement) {
  SendOrDrop("ads_reward_show", {AsText("placement", placement)});
}

void AnalyticsController::LogClickToVideoReward(Text placement) {
  SendOrDrop("ads_reward_click", {AsText("placement", placement)});
}

void AnalyticsController::LogVideoRewardLoadFail(Text placement, Text error) {
  SendOrDrop("ads_reward_fail", {AsText("placement", placement), AsText("errormsg", error)});
}

void AnalyticsController::LogVideoRewardShowDone(Text placement) {
  SendOrDrop("ads_reward_complete", {AsText("placement", placement)});
}

void AnalyticsController::LogWatchVideo(Text action, bool hasVideo, bool hasInternet, Text level) {
  SendOrDrop("watch_video_game", AdvertWish(action, hasVideo, hasInternet, level));
}

void AnalyticsController::LogInterLoad() { SendOrDrop("ad_inter_load"); }

void AnalyticsController::LogInterLoadFail(Text error) { SendOrDrop("ad_inter_fail", {AsText("errormsg", error)}); }

void AnalyticsController::LogInterClick() { SendOrDrop("ad_inter_click"); }

void AnalyticsController::LogInterShow(Text placement) {
  // Checked once for both events, and before the network state is asked for.
  if (!FirebaseInitialized()) return;
  Send("ad_inter_show", {AsText("action_watch", placement), AsText("has_internet", Reachability::Get().IsReachable())});
  // The placement is itself the name of a second event, without parameters. A placement "shop"
  // sends "ad_inter_show" with action_watch "shop", then an event named "shop".
  Send(placement, {});
}

void AnalyticsController::LogWatchInter(Text action, bool hasAds, bool hasInternet, Text level) {
  SendOrDrop("show_inter", AdvertWish(action, hasAds, hasInternet, level));
}

void AnalyticsController::LogAdsRevenue(Text eventName, Text source, Text unit, Text format, double value,
                                        Text currency) {
  // Returning here skips the debug line as well as the event, so the log shows only revenue that
  // was handed to Send.
  if (!FirebaseInitialized()) return;
  // The level comes from the profile and the mode is fixed, as the caller supplies neither.
  Send(eventName, LevelAnd(UseProfile::CurrentLevel(), UnlockCondition::Normal,
                           {AsText("ad_source", source),
                            AsText("ad_unit_name", unit),
                            AsText("ad_format", format),
                            {Analytics::kParameterValue, value},
                            AsText(Analytics::kParameterCurrency, currency)}));
  // Without the unit, which is a setting that must stay out of the log.
  Log::Debug("ad_source| {}ad_format| {}value| {}currency| {}", source, format, value, currency);
}

}  // namespace pelmora
