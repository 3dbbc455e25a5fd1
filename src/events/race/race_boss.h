#pragma once

#include <optional>

#include "events/race/member_race.h"
#include "events/race/race_boss_data.h"

namespace pelmora {

// A simulated rival. Nothing is played: its level is read off a timeline that was drawn when the race began.
class RaceBoss final : public MemberRace {
 public:
  // From 1 to `kRivalCount`.
  explicit RaceBoss(int idBoss) : MemberRace(idBoss) {}

  std::string NameMember() const override;
  void SetNameMember(const std::string& value);
  std::string LinkFlag() const override;
  void SetLinkFlag(const std::string& value);
  // The timeline as JSON; empty between races.
  std::string ProgessRaceSave() const;
  void SetProgessRaceSave(const std::string& value);

  void StartEvent(RaceBossModelData& model);
  // Loads the timeline and catches up with the race clock. Only reaching the goal is left for the screens to show.
  void InitStateDataBoss(double raceTime);
  int GetCurrentLevelBoss(double time) const { return progessPlay ? progessPlay->LevelAt(time) : 0; }

  void SetData() override;
  void ResetData() override;

 private:
  std::optional<ProgessRaceBossData> progessPlay;
};

}  // namespace pelmora
