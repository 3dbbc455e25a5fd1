#pragma once

#include <string_view>

#include "engine/data/json.h"
#include "engine/scene/component.h"
#include "foundation/profile/gift_type.h"
#include "platform/analytics/analytics.h"

namespace pelmora {

// The mode that a level is played in.
PELMORA_ENUM(UnlockCondition, Normal);

// The game's one way to the analytics service. Until the gate opens, `LogEventFirebase` and `ResouceLog` wait and all
// else is dropped. No failure of the service leaves this class. It is a component only to hear the game quit.
class AnalyticsController : public Component {
 public:
  using Text = std::string_view;

  static constexpr Text RESOUCE_LOG = "v_resouce_log";
  // Reserved.
  static constexpr Text FIRST_OPEN = "v_first_open";
  static constexpr Text SESSION_LOG = "v_session_log";
  static constexpr Text LEVEL_LOG = "v_level_log";
  static constexpr Text FUNCTION_LOG = "v_function_log";
  static constexpr Text ADS_LOG = "v_ads_log";
  static constexpr Text IAP_LOG = "v_iap_log";

  // The gate. Opening it sends what has waited, oldest first.
  static bool FirebaseInitialized();
  static void SetFirebaseInitialized(bool value);

  static void LogEventFirebase(Text eventName, AnalyticsParameters parameters = {});
  static void LogEventFacebook(Text eventName, Json parameters = {});
  static void SetUserProperties();

  // Play.
  static void ResouceLog(GiftType type, ActionGiftType method, int value, Text placement);
  static void LogStartLevel(int level, UnlockCondition mode);
  static void LogLevelEnd(int level, UnlockCondition mode, bool success);
  static void LogTutLevelStart(int level);
  static void LogTutLevelEnd(int level);
  static void LogOpenFirstStory(bool isFirstOpen);
  static void SelectLevelEditorChoice(int level);

  // Purchases.
  static void LogBuyInapp(Text productId, Text transactionId);
  // Ignores the gate.
  static void LogIAPSDK(int level, UnlockCondition mode, double value, Text currency);

  // Rewarded adverts.
  static void LogRequestVideoReward(Text placement);
  static void LogVideoRewardShow(Text placement);
  static void LogClickToVideoReward(Text placement);
  static void LogVideoRewardLoadFail(Text placement, Text error);
  static void LogVideoRewardShowDone(Text placement);
  // The player asked for a video, whether or not there was one.
  static void LogWatchVideo(Text action, bool hasVideo, bool hasInternet, Text level);

  // Interstitials.
  static void LogInterLoad();
  static void LogInterLoadFail(Text error);
  static void LogInterClick();
  static void LogInterShow(Text placement);
  static void LogWatchInter(Text action, bool hasAds, bool hasInternet, Text level);

  static void LogAdsRevenue(Text eventName, Text source, Text unit, Text format, double value, Text currency);

  // Reserved for the attribution service.
  static void LogBuyInappAdjust() {}
  static void LogVideoRewardEligible() {}
  static void LogVideoRewardReady() {}
  static void LoadInterEligible() {}
  static void LogInterReady() {}

 private:
  // The gate of this run, and the events that wait for it to open.
  struct Run;
  static Run& ThisRun();

  void OnQuit() override { SetUserProperties(); }
};

}  // namespace pelmora
