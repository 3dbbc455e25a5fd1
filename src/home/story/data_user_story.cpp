#include "home/story/data_user_story.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/profile/v_prefs.h"
#include "home/story/story_controller.h"
#include "home/story/story_string.h"

namespace pelmora {
namespace {

using Progress = DataUserStory::ProgessDataSync;
using Record = DataUserStory::ProgessDataSyncModel;

bool GetFlag(std::string_view key, bool fallback) { return VPrefs::GetInt(key, fallback ? 1 : 0) == 1; }
void SetFlag(std::string_view key, bool value) { VPrefs::SetInt(key, value ? 1 : 0); }

bool HoldsAnInt(std::string_view key) { return Prefs::KindOf(key).value_or(Prefs::Kind::Int) == Prefs::Kind::Int; }
bool HoldsText(std::string_view key) { return Prefs::KindOf(key).value_or(Prefs::Kind::Text) == Prefs::Kind::Text; }

// What can be read of the stored progress: the whole record, or else each of its elements that is whole, also where
// a write cut the text short or left junk after it.
Progress StoredProgress() {
  const std::string text = VPrefs::GetString(StoryString::PROGESS_BUILD);
  if (std::optional<Progress> whole = FromJsonText<Progress>(text)) return std::move(*whole);
  if (text.empty() && HoldsText(StoryString::PROGESS_BUILD)) return {};
  Progress readable;
  const Json stored = Json::ParseWholePart(text);
  for (const Json& item : stored["dataProgessBuild"].Items()) {
    if (Record record; FromJson(item, record)) readable.dataProgessBuild.push_back(record);
  }
  Log::ErrorOnce(
      fmt::format("The story's progress is damaged: {} of its elements can be read", readable.dataProgessBuild.size()));
  return readable;
}

}  // namespace

int DataUserStory::CurrentHammer() { return VPrefs::GetInt(StoryString::CURRENT_NUM_HAMMER, kFirstHammers); }
void DataUserStory::SetCurrentHammer(int value) { VPrefs::SetInt(StoryString::CURRENT_NUM_HAMMER, value); }

int DataUserStory::RememberCurrentHammer() {
  return VPrefs::GetInt(StoryString::REMEMBER_CURRENT_HAMMER, kFirstHammers);
}
void DataUserStory::SetRememberCurrentHammer(int value) { VPrefs::SetInt(StoryString::REMEMBER_CURRENT_HAMMER, value); }

int DataUserStory::CurrentWave() { return VPrefs::GetInt(StoryString::CURRENT_WAVE); }
void DataUserStory::SetCurrentWave(int value) { VPrefs::SetInt(StoryString::CURRENT_WAVE, value); }

int DataUserStory::CurrentStory() { return VPrefs::GetInt(StoryString::CURRENT_STORY); }
void DataUserStory::SetCurrentStory(int value) { VPrefs::SetInt(StoryString::CURRENT_STORY, value); }

// A damaged flag is judged by the progress: only a story that has none yet is new.
bool DataUserStory::IsNewStory() {
  if (HoldsAnInt(StoryString::IS_NEW_STORY)) return GetFlag(StoryString::IS_NEW_STORY, true);
  const bool isNew = StoredProgress().dataProgessBuild.empty();
  Log::Error("The story's new-story flag is damaged; the progress says it is {}", isNew ? "new" : "under way");
  SetIsNewStory(isNew);
  return isNew;
}
void DataUserStory::SetIsNewStory(bool value) {
  // The story's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("=============== Set IsNewStory ============= {}", value);
  SetFlag(StoryString::IS_NEW_STORY, value);
}

bool DataUserStory::IsConversionStartStory() { return GetFlag(StoryString::IS_CONVERSION_START_STORY, false); }
void DataUserStory::SetIsConversionStartStory(bool value) { SetFlag(StoryString::IS_CONVERSION_START_STORY, value); }

bool DataUserStory::IsCanChangeWave() { return GetFlag(StoryString::IS_CAN_CHANGE_WAVE, true); }
void DataUserStory::SetIsCanChangeWave(bool value) { SetFlag(StoryString::IS_CAN_CHANGE_WAVE, value); }

// A number in place of the text is damage, for the story's load to mend, and not an absent record.
DataUserStory::ProgessDataSync DataUserStory::ProgessData() {
  const bool isAbsent = VPrefs::GetString(StoryString::PROGESS_BUILD).empty() && HoldsText(StoryString::PROGESS_BUILD);
  if (isAbsent) StoryController::BuildDataNewStory();
  return StoredProgress();
}

bool DataUserStory::IsProgressDamaged() {
  const std::string text = VPrefs::GetString(StoryString::PROGESS_BUILD);
  if (text.empty()) return !HoldsText(StoryString::PROGESS_BUILD);
  return !FromJsonText<Progress>(text);
}

DataUserStory DataUserStory::GetData() {
  return {.progessDataSync = StoredProgress(),
          .currentStorySync = CurrentStory(),
          .currentHammerSync = CurrentHammer(),
          .currentWaveSync = CurrentWave(),
          .isCanChangeWaveSync = IsCanChangeWave(),
          .rememberCurrentHammerSync = RememberCurrentHammer(),
          .isNewStorySync = IsNewStory(),
          .isConversionStartStorySync = IsConversionStartStory()};
}

void DataUserStory::SetData(const DataUserStory& record) {
  SetProgessData(record.progessDataSync);
  SetCurrentStory(record.currentStorySync);
  SetCurrentHammer(record.currentHammerSync);
  SetCurrentWave(record.currentWaveSync);
  SetIsCanChangeWave(record.isCanChangeWaveSync);
  SetRememberCurrentHammer(record.rememberCurrentHammerSync);
  SetIsNewStory(record.isNewStorySync);
  SetIsConversionStartStory(record.isConversionStartStorySync);
}

void DataUserStory::ResetData() {
  SetCurrentWave(0);
  SetProgessData({});
  SetIsNewStory(true);
  SetIsConversionStartStory(false);
}

}  // namespace pelmora
