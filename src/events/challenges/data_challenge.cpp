/*
 * Reads and writes one challenge's progress in the preferences, under keys made from a stem and
 * the type's name. The accessors go to the store on each call, so two records of one type see the
 * same progress. The Sync fields are a snapshot apart from that: GetData fills them for the cloud
 * record, and SetData writes them back through the setters.
 */
#include "events/challenges/data_challenge.h"

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/profile/stored.h"

namespace pelmora {

DataChallenge DataChallenge::GetData(ChallengeType type) {
  DataChallenge record(type);
  record.currentNumItemSync = record.CurrentNumItem();
  record.currentIndexRewardSync = record.CurrentIndexReward();
  record.rememberCurrentNumItemSync = record.RememberCurrentNumItem();
  // With a fallback, so that collecting the record stores nothing.
  const Stored<DateTime> end(record.Key(ChallengeString::TIME_END_CHALLENGE), Clock::Now().AddDays(-1));
  record.timeEndChallengeSync = end.Get().ToBinary();
  return record;
}

// Saves under the type given here and not the record's own, since the type isn't among the fields
// that PELMORA_RECORD lists.
void DataChallenge::SetData(ChallengeType type, const DataChallenge& record) {
  DataChallenge saved(type);
  saved.SetCurrentNumItem(record.currentNumItemSync);
  // A negative step is stored as it comes; CurrentIndexReward resets it at the next read.
  saved.SetCurrentIndexReward(record.currentIndexRewardSync);
  saved.SetTimeEndChallenge(DateTime::FromBinary(record.timeEndChallengeSync));
  saved.SetRememberCurrentNumItem(record.rememberCurrentNumItemSync);
}

int DataChallenge::CurrentNumItem() const { return Stored<int>(Key(ChallengeString::CURRENT_NUM_ITEM)).Get(); }

void DataChallenge::SetCurrentNumItem(int value) { Stored<int>(Key(ChallengeString::CURRENT_NUM_ITEM)).Set(value); }

// Though const, this writes to the store when the step is negative, so the damage is logged once
// and later reads find 0.
int DataChallenge::CurrentIndexReward() const {
  const Stored<int> stored(Key(ChallengeString::CURRENT_INDEX_REWARD));
  const int step = stored.Get();
  if (step >= 0) return step;
  Log::Error("The step of {} reached, {}, is damaged, so it starts again from the first", EnumName(type), step);
  stored.Set(0);
  return 0;
}

void DataChallenge::SetCurrentIndexReward(int value) {
  Stored<int>(Key(ChallengeString::CURRENT_INDEX_REWARD)).Set(value);
}

int DataChallenge::RememberCurrentNumItem() const {
  return Stored<int>(Key(ChallengeString::REMEMBER_CURRENT_NUM_ITEM)).Get();
}

void DataChallenge::SetRememberCurrentNumItem(int value) {
  Stored<int>(Key(ChallengeString::REMEMBER_CURRENT_NUM_ITEM)).Set(value);
}

DateTime DataChallenge::TimeEndChallenge() const {
  return Stored<DateTime>(Key(ChallengeString::TIME_END_CHALLENGE)).Get();
}

void DataChallenge::SetTimeEndChallenge(DateTime value) {
  Stored<DateTime>(Key(ChallengeString::TIME_END_CHALLENGE)).Set(value);
}

// Both counts go to zero together, so NumUnseenItems gives 0 and the home button has nothing to
// fly in.
void DataChallenge::ResetData() {
  SetCurrentNumItem(0);
  SetCurrentIndexReward(0);
  SetRememberCurrentNumItem(0);
}

// For the royal pass the item count lies under "current_num_item_RoyalPass". Renaming a stem or an
// enum value would cut players off from their saved progress.
std::string DataChallenge::Key(std::string_view stem) const { return std::string(stem).append(EnumName(type)); }

}  // namespace pelmora
