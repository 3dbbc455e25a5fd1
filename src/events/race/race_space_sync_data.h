#pragma once

#include <cstdint>
#include <string>

#include "engine/data/record.h"

namespace pelmora {

// One member of the race, in the cloud record. The player has no name, flag or timeline here; a rival has no date.
struct MemberRaceDataSync {
  static MemberRaceDataSync GetData(int id, bool isMe);
  static void SetData(int id, bool isMe, const MemberRaceDataSync& record);

  std::string nameMember;
  std::string linkFlag;
  bool IsFinished = false;
  int RememberCurrentLevelPass = 0;
  int CurrentLevelPass = 0;
  std::string ProgessRaceSave;
  int64_t TimeFinshRace = 0;

  PELMORA_RECORD(nameMember, linkFlag, IsFinished, RememberCurrentLevelPass, CurrentLevelPass, ProgessRaceSave,
                 TimeFinshRace)
};

// The space race, in the cloud record.
struct RaceSpaceSyncData {
  static RaceSpaceSyncData GetData();
  static void SetData(const RaceSpaceSyncData& record);

  MemberRaceDataSync playRaceData;
  MemberRaceDataSync boss1Data;
  MemberRaceDataSync boss2Data;
  MemberRaceDataSync boss3Data;
  bool IsOpenedTut = false;
  bool IsRacing = false;
  int64_t TimeStartRace = 0;
  int CurrentScoreElo = 0;

  PELMORA_RECORD(playRaceData, boss1Data, boss2Data, boss3Data, IsOpenedTut, IsRacing, TimeStartRace, CurrentScoreElo)
};

}  // namespace pelmora
