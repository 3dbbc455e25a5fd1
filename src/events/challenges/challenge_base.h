#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "events/challenges/data_challenge.h"
#include "events/challenges/step_progress.h"
#include "services/segments/challenge_segemt_data.h"
#include "shell/popups/sugget_popup_home_controller.h"

namespace pelmora {

class ChallengeViewBase;
class ItemChallenge;

// A live event: it counts what won levels bring, climbs a list of steps within a season, and pays on the home screen,
// one step a visit. It lives on the root, so it outlives its `view`.
class ChallengeBase : public Component {
 public:
  using ConfigData = ChallengeSegemtData::ChallengeConfigData;
  using Priority = SuggetPopupHomeController::PriovitySugget;
  using Collectibles = std::vector<Ref<ItemChallenge>>;

  ChallengeBase(ChallengeType type, Reason reason) : typeChallenge(type), reasonClaimReward(reason), data(type) {}

  // Life cycle.
  virtual void Init();
  virtual void InitHome();
  virtual void InitStateHome();
  virtual void OnLeftHome();
  virtual void ResetDay() { data.ResetDay(); }

  // Steps. Their thresholds are running totals.
  virtual std::vector<int> Thresholds() const;
  int StepCount() const { return static_cast<int>(Thresholds().size()); }
  virtual int CurrentItemRequirement() const;
  virtual bool IsClaimAllReward() const { return data.CurrentIndexReward() >= StepCount(); }
  bool IsStepReached() const { return !IsClaimAllReward() && data.CurrentNumItem() >= CurrentItemRequirement(); }
  virtual bool IsHasClaimReward() const { return IsChallengeActive() && IsStepReached(); }
  StepProgress ProgressOf(int count) const { return StepProgress::Of(count, data.CurrentIndexReward(), Thresholds()); }

  // Seasons.
  virtual bool IsChallengeActive() const;
  // The player's level is high enough, and there is something to play for.
  bool IsUnlocked() const;
  bool IsSeasonOver() const;
  // Seconds to the season's end, by the clock; 0 once it is over.
  double TimeLeft() const;
  virtual void ResetSeason() { data.ResetData(); }

  // Levels.
  virtual void AddItem(int amount);
  bool IsCanSpawnItem() const { return IsChallengeActive() && IsCanSpawnItemHandle(); }
  int GetNumItemSpawn() const { return config->GetNumItemSpawn(); }
  virtual std::optional<Collectibles> SpawnItemChallegen(Node& parent);
  std::string IconItem() const;

  virtual void OpenBox(bool isSuggetHome) = 0;

  const ChallengeType typeChallenge;
  const Reason reasonClaimReward;
  DataChallenge data;
  // Built in until the first home screen of the run.
  std::shared_ptr<const ConfigData> config;
  Ref<ChallengeViewBase> view;
  // The claim that waits for the view's bar to fill. Run it with `RunOnce`.
  Action actionOpenBox;

 protected:
  virtual bool IsCanSpawnItemHandle() const { return true; }
  virtual void CheckChallenge();
  virtual std::vector<RewardRandom> ClaimReward();
  virtual void ActionOpenBox(const std::vector<RewardRandom>& rewards);
  virtual void CoolDownEnd();
  virtual void OnCoolDownEndDone() { actionCoolDownEndDoneInHome(); }
  void OnFrame() override { CoolDownEnd(); }

  // False for an empty prize.
  bool Grant(const RewardRandom& reward) const;
  // Belongs in the same frame as the grant, so that both are saved together.
  void AdvanceStep();
  void TakeConfig();
  void ResetSeasonIfOver();
  // For `actionCoolDownEndDoneInHome`: starts the next season under the player's eyes.
  void RenewSeasonAtHome();

  static SuggetPopupHomeController& HomeQueue();
  // Announces a popup to the home queue and adds it at once.
  static void QueuePopup(Action show, Priority priority);

  Action actionCoolDownEndDoneInHome;
  Priority priovitySugget = Priority::Special;

 private:
  void StartCountdown() { isCoolDownEnd = IsChallengeActive() && !IsSeasonOver(); }

  bool isCoolDownEnd = false;
};

}  // namespace pelmora
