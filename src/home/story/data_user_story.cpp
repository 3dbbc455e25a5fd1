#include "home/story/data_user_story.h"

#include "engine/core/log.h"
#include "foundation/profile/v_prefs.h"
#include "home/story/story_controller.h"
#include "home/story/story_string.h"

namespace pelmora {
namespace {

bool GetFlag(std::string_view key, bool fallback) { return VPrefs::GetInt(key, fallback ? 1 : 0) == 1; }
void SetFlag(std::string_view key, bool value) { VPrefs::SetInt(key, value ? 1 : 0); }

DataUserStory::ProgessDataSync StoredProgress() {
  using Progress = DataUserStory::ProgessDataSync;
  return FromJsonText<Progress>(VPrefs::GetString(StoryString::PROGESS_BUILD)).value_or(Progress());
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

bool DataUserStory::IsNewStory() { return GetFlag(StoryString::IS_NEW_STORY, true); }
void DataUserStory::SetIsNewStory(bool value) {
  Log::Debug("=============== Set IsNewStory ============= {}", value);
  SetFlag(StoryString::IS_NEW_STORY, value);
}

bool DataUserStory::IsConversionStartStory() { return GetFlag(StoryString::IS_CONVERSION_START_STORY, false); }
void DataUserStory::SetIsConversionStartStory(bool value) { SetFlag(StoryString::IS_CONVERSION_START_STORY, value); }

bool DataUserStory::IsCanChangeWave() { return GetFlag(StoryString::IS_CAN_CHANGE_WAVE, true); }
void DataUserStory::SetIsCanChangeWave(bool value) { SetFlag(StoryString::IS_CAN_CHANGE_WAVE, value); }

DataUserStory::ProgessDataSync DataUserStory::ProgessData() {
  if (VPrefs::GetString(StoryString::PROGESS_BUILD).empty()) StoryController::BuildDataNewStory();
  return StoredProgress();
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
