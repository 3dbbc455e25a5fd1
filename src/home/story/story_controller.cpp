#include "home/story/story_controller.h"

#include "engine/core/log.h"
#include "home/story/data_user_story.h"

namespace pelmora {

void StoryController::BuildDataNewStory() {
  DataUserStory::SetProgessData({});
  Log::Debug("============== BUILD DATA STORY =============");
}

bool StoryController::IsCurrentStoryFinish() { return DataUserStory::ProgessData().IsFinishStory(); }

bool StoryController::IsHasElementCanBuildNoti() {
  DataUserStory::ProgessDataSync progress = DataUserStory::ProgessData();
  if (!progress.MarkAffordable(DataUserStory::CurrentHammer())) return false;
  progress.SaveData();
  return true;
}

}  // namespace pelmora
