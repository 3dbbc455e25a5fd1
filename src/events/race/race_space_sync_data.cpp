#include "events/race/race_space_sync_data.h"

#include "engine/time/clock.h"
#include "events/race/race_space_challenge.h"

namespace pelmora {
namespace {

// Collecting a record must not write, so an absent date is not stored here.
int64_t PeekDate(std::string_view key) { return Stored<DateTime>(key, Clock::Now().AddDays(-1)).Get().ToBinary(); }

MemberRaceDataSync ReadProgress(const MemberRace& member) {
  return {.IsFinished = member.IsFinished(),
          .RememberCurrentLevelPass = member.RememberCurrentLevelPass(),
          .CurrentLevelPass = member.CurrentLevelPass()};
}

void WriteProgress(MemberRace& member, const MemberRaceDataSync& record) {
  member.SetIsFinished(record.IsFinished);
  member.SetRememberCurrentLevelPass(record.RememberCurrentLevelPass);
  member.SetCurrentLevelPass(record.CurrentLevelPass);
}

}  // namespace

MemberRaceDataSync MemberRaceDataSync::GetData(int id, bool isMe) {
  if (isMe) {
    MemberRaceDataSync record = ReadProgress(PlayerRace());
    record.TimeFinshRace = PeekDate(StringHelper::TIME_ME_FINISH_RACE_RACE_CHALLENGE);
    return record;
  }
  const RaceBoss boss(id);
  MemberRaceDataSync record = ReadProgress(boss);
  record.nameMember = boss.NameMember();
  record.linkFlag = boss.LinkFlag();
  record.ProgessRaceSave = boss.ProgessRaceSave();
  return record;
}

void MemberRaceDataSync::SetData(int id, bool isMe, const MemberRaceDataSync& record) {
  if (isMe) {
    PlayerRace me;
    WriteProgress(me, record);
    PlayerRace::SetTimeFinshRace(DateTime::FromBinary(record.TimeFinshRace));
    return;
  }
  RaceBoss boss(id);
  WriteProgress(boss, record);
  boss.SetNameMember(record.nameMember);
  boss.SetLinkFlag(record.linkFlag);
  boss.SetProgessRaceSave(record.ProgessRaceSave);
}

RaceSpaceSyncData RaceSpaceSyncData::GetData() {
  return {.playRaceData = MemberRaceDataSync::GetData(MemberRace::kPlayerId, true),
          .boss1Data = MemberRaceDataSync::GetData(1, false),
          .boss2Data = MemberRaceDataSync::GetData(2, false),
          .boss3Data = MemberRaceDataSync::GetData(3, false),
          .IsOpenedTut = RaceSpaceChallenge::IsOpenedTut(),
          .IsRacing = RaceSpaceChallenge::IsRacing(),
          .TimeStartRace = PeekDate(StringHelper::TIME_START_RACE_RACE_CHALLENGE),
          .CurrentScoreElo = EloRaceChallenge::CurrentScoreElo()};
}

void RaceSpaceSyncData::SetData(const RaceSpaceSyncData& record) {
  MemberRaceDataSync::SetData(MemberRace::kPlayerId, true, record.playRaceData);
  MemberRaceDataSync::SetData(1, false, record.boss1Data);
  MemberRaceDataSync::SetData(2, false, record.boss2Data);
  MemberRaceDataSync::SetData(3, false, record.boss3Data);
  RaceSpaceChallenge::SetIsOpenedTut(record.IsOpenedTut);
  RaceSpaceChallenge::SetIsRacing(record.IsRacing);
  RaceSpaceChallenge::SetTimeStartRace(DateTime::FromBinary(record.TimeStartRace));
  EloRaceChallenge::SetCurrentScoreElo(record.CurrentScoreElo);
}

}  // namespace pelmora
