/*
 * Starts the app's root and keeps its counts of days and visits. The start runs in two stages: the
 * first frame checks the hooks, starts the controllers, brings the day's counts up to date and
 * asks for consent; the answer then sets off segments, adverts and the loading screen. What the
 * stages share lies in the run's record or the saved profile, and work that belongs to outer code
 * is reached through the hooks.
 */
#include "shell/game_controller.h"

#include <array>
#include <stdexcept>
#include <tuple>

#include "engine/core/text.h"
#include "engine/system/device.h"
#include "engine/time/clock.h"
#include "engine/ui/scene_fade.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/time_manager.h"
#include "platform/haptics/haptics.h"
#include "services/analytics/analytics_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/popups/level/revive_box.h"
#include "shell/save_trouble_notice.h"
#include "shell/start_loading.h"

namespace pelmora {
namespace {

constexpr float kFadeRate = 2;

// The hooks have different signatures and cannot share an array as pointers, so each is reduced to
// its name and whether it is filled.
struct Hook {
  const char* name;
  bool isFilled;
};

}  // namespace

std::vector<std::string> GameController::UnfilledHooks() {
  const Run::Above& above = ThisRun().above;
  const Run::Level& level = ThisRun().level;
  // The array's length is deduced, and the build check below rests on it: 14 hooks in each record
  // make 28, or 224 bytes where a pointer takes 8. Only sizes are compared there, so keeping each
  // name beside its own field is up to whoever edits the list.
  const auto hooks = std::to_array<Hook>({
      {"above.start", above.start != nullptr},
      {"above.newDay", above.newDay != nullptr},
      {"above.askConsent", above.askConsent != nullptr},
      {"above.startAdverts", above.startAdverts != nullptr},
      {"above.homeHasReward", above.homeHasReward != nullptr},
      {"above.showInterstitial", above.showInterstitial != nullptr},
      {"above.showVideoReward", above.showVideoReward != nullptr},
      {"above.showBanner", above.showBanner != nullptr},
      {"above.openShop", above.openShop != nullptr},
      {"above.restorePurchases", above.restorePurchases != nullptr},
      {"above.reviewInGame", above.reviewInGame != nullptr},
      {"above.playsBirdLevels", above.playsBirdLevels != nullptr},
      {"above.addDoubleItemsTime", above.addDoubleItemsTime != nullptr},
      {"above.addRacePanel", above.addRacePanel != nullptr},
      {"level.pauseForPopup", level.pauseForPopup != nullptr},
      {"level.revive", level.revive != nullptr},
      {"level.useBooster", level.useBooster != nullptr},
      {"level.nextBoosterLesson", level.nextBoosterLesson != nullptr},
      {"level.boosterTapped", level.boosterTapped != nullptr},
      {"level.coinsWon", level.coinsWon != nullptr},
      {"level.hammersWon", level.hammersWon != nullptr},
      {"level.starsWon", level.starsWon != nullptr},
      {"level.iqScored", level.iqScored != nullptr},
      {"level.hardMode", level.hardMode != nullptr},
      {"level.itemsCollected", level.itemsCollected != nullptr},
      {"level.addIqScorePass", level.addIqScorePass != nullptr},
      {"level.startIqScorePass", level.startIqScorePass != nullptr},
      {"level.endLevel", level.endLevel != nullptr},
  });
  // Both records hold only hooks, so one added to either and not listed here stops the build.
  static_assert(std::tuple_size_v<decltype(hooks)> * sizeof(void (*)()) == sizeof(Run::Above) + sizeof(Run::Level));

  std::vector<std::string> unfilled;
  for (const Hook& hook : hooks) {
    if (!hook.isFilled) unfilled.emplace_back(hook.name);
  }
  return unfilled;
}

// The instance is set at creation, while the hooks are checked on the first frame, which leaves
// the composition root the time between to fill them.
void GameController::OnCreate() {
  ThisRun().instance = this;
  GetNode().KeepAcrossScenes();
  GetNode().Add<SaveTroubleNotice>();
}

void GameController::Init() {
  // A hook left empty would crash where it is first called, with no name.
  if (const std::vector<std::string> unfilled = UnfilledHooks(); !unfilled.empty()) {
    throw std::logic_error("The composition root left the root's hooks empty: " + Join(unfilled, ", "));
  }
  Device::SetTargetFrameRate(kFrameRate);
  ThisRun().above.start();
  Haptics::Get().SetEnabled(UseProfile::OnVibration());
  Device::SetKeepsScreenAwake(true);
  // Must come before the visit is counted. After a day that ended at 5, the count is cleared to 0
  // and then becomes 1; the other way round, the first visit of the day would be lost.
  ResetDay();
  UseProfile::SetNumPlayedInDay(UseProfile::NumPlayedInDay() + 1);
  // The start goes on in OnConsentValidated, so a step that depends on the answer belongs there
  // and not after this call.
  ThisRun().above.askConsent({this, &GameController::OnConsentValidated});
}

void GameController::ResetDay() {
  const DateTime now = Clock::Now();
  // Compares the starts of the two days, not the times themselves: from 23:50 to 00:10 only twenty
  // minutes pass, yet the starts are a whole day apart and the counts are cleared.
  const int64_t sinceLastReset = TimeManager::CaculateTime(TimeManager::ParseTimeStartDay(UseProfile::LastTimeOnline()),
                                                           TimeManager::ParseTimeStartDay(now));
  if (sinceLastReset < TimeManager::kSecondsPerDay) return;

  // Written only past the check above, so here it marks the day of the last reset and not each
  // visit.
  UseProfile::SetLastTimeOnline(now);
  UseProfile::SetNumberLoseLevelInDay(0);
  // The boosters are listed by hand: a new one with a count of its own is cleared daily only once
  // it is named here.
  for (const GiftType booster : {GiftType::MangetItem, GiftType::ReturnItem, GiftType::FanItem, GiftType::IceItem,
                                 GiftType::LightElectricItem, GiftType::AddTimeItem}) {
    UseProfile::SetTurnSuggetBuyItemVideo(booster, 0);
  }
  ThisRun().above.newDay();
  ReviveBox::SetCurrentTurnSuggetReviveVideo(0);
  UseProfile::SetNumPlayedInDay(0);
}

void GameController::OnConsentValidated(bool consent) {
  // The consent step says yes when it could not ask, and no when it failed: neither overrules the player's own answer.
  if (!UseProfile::IsTrackedPremission()) UseProfile::SetGDPRContentValue(consent);
  // Runs whatever the answer was, so a refusal does not hold up the loading.
  InitLoadScence();
}

void GameController::InitLoadScence() {
  SegmentController::Init();
  ThisRun().above.startAdverts();
  if (ThisRun().startLoading) ThisRun().startLoading->Init();
}

void GameController::SetUserProperties() {
  const DateTime now = Clock::Now();
  // On the first run both dates become now before they are read below, so that day adds nothing to
  // the days played.
  if (UseProfile::IsFirstTimeInstall()) {
    UseProfile::SetFirstTimeOpenGame(now);
    UseProfile::SetLastTimeOpenGame(now);
    UseProfile::SetIsFirstTimeInstall(false);
  }
  UseProfile::SetRetentionD((now - UseProfile::FirstTimeOpenGame()).Days());
  // Goes by calendar date, so a second visit on one day adds nothing, while one at 09:00 after a
  // first at 20:00 the evening before adds a day.
  if (now.Date() > UseProfile::LastTimeOpenGame().Date()) {
    UseProfile::SetLastTimeOpenGame(now);
    UseProfile::SetDaysPlayed(UseProfile::DaysPlayed() + 1);
  }
  // Comes last because it is passed no values: the profile must already hold the new ones.
  AnalyticsController::SetUserProperties();
}

void GameController::LoadScene(std::string_view sceneName) { SceneFade::To(std::string(sceneName), kBlack, kFadeRate); }

bool GameController::PlaysBirdLevels() {
  // May be asked before the hooks are filled, and then the answer is false.
  const auto playsBirdLevels = ThisRun().above.playsBirdLevels;
  return playsBirdLevels && playsBirdLevels();
}

// Calls the hook unchecked, relying on Init to have thrown if it was empty.
bool GameController::CheckHomeIsHasReward() const { return ThisRun().above.homeHasReward(); }

}  // namespace pelmora
