#include "home/story/story_controller.h"

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/notices/event_bus.h"
#include "engine/storage/assets.h"
#include "engine/storage/zip.h"
#include "foundation/localisation/localize.h"
#include "foundation/static_resources/static_controller.h"
#include "foundation/util/event_id.h"
#include "home/online_player.h"
#include "home/story/data_user_story.h"
#include "home/story/story_base.h"
#include "home/story/story_home_controller.h"
#include "home/story/story_scene_view.h"
#include "home/story/story_simple_data.h"
#include "shell/popups/confirm_box.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

// Takes back the one ShowQueue made by InitCurrentStory, before the caller hears the outcome.
void EndLoad(const StoryLoad& load, const Action& outcome) {
  if (load.showLoading) WaitingBox::Setup().HideQueue();
  outcome();
}

// The archive holds the static-resource store's own folder, and may write nowhere else. Whatever goes wrong here, the
// store may still be able to download the story.
void ExtractDefaultArchive(const std::filesystem::path& staticFolder) {
  // The story's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("Extract default config");
  const std::filesystem::path path = Assets::PathOf(StoryController::kDefaultArchive);
  Log::Debug("{}", path.string());
  const std::optional<Zip> archive = Zip::FromFile(path);
  Log::Debug("Init Default Data: {}", archive ? "Success" : "DataProcessingError");
  const std::string within = staticFolder.filename().string() + "/";
  // An archive that could not be opened counts as refused, so it is logged as damaged too.
  const Zip::Extracted extracted = archive ? archive->ExtractTo(staticFolder, within) : Zip::Extracted::Refused;
  if (extracted == Zip::Extracted::Refused) Log::Error("{} is damaged", StoryController::kDefaultArchive);
  // The lines before this one name the file and the system's reason.
  if (extracted == Zip::Extracted::Unwritten) {
    Log::Error("{} is whole, but not all of it could be written into {}", StoryController::kDefaultArchive,
               staticFolder.string());
  }
}

}  // namespace

StoryController::StoryController() = default;
StoryController::~StoryController() = default;

StoryController& StoryController::Get() { return *ThisRun().instance; }

void StoryController::Init() {
  const Json index = Assets::ReadJson("stories/index.json");
  FromJson(index["defaultStaticResourceIds"], defaultStaticResourceIds);
  for (const Json& entry : index["allStoryData"].Items()) {
    // Each entry has its own allocation, so the pointers that ChooseStory and FindStory hand out
    // stay good while the vector grows.
    FromJson(entry, *allStoryData.emplace_back(std::make_unique<StorySimpleData>()));
  }
}

Ref<StoryBase> StoryController::CurrentStory() {
  const Ref<StoryController> stories = ThisRun().instance;
  return stories ? stories->currentStory : nullptr;
}

Ref<StoryBase> StoryController::PlayableStory() {
  const Ref<StoryBase> story = CurrentStory();
  return story && !story->IsStandIn() ? story : nullptr;
}

void StoryController::InitCurrentStory(const StoryLoad& load) {
  if (load.showLoading) WaitingBox::Setup().ShowQueue();
  StartRoutine(LoadStory(ChooseStory(load), load, false));
}

// A forced id wins, and gives null if no story has it. Otherwise the index is clamped to the list:
// with 3 stories, index 3 becomes 2. The empty list must be answered first, since std::clamp may
// not be given an upper bound of -1 with a lower bound of 0.
StorySimpleData* StoryController::ChooseStory(const StoryLoad& load) const {
  if (load.forceStoryId) return FindStory(*load.forceStoryId);
  if (allStoryData.empty()) return nullptr;
  const int index = load.currentIDNextStory < 0 ? DataUserStory::CurrentStory() : load.currentIDNextStory;
  return &StoryAt(std::clamp(index, 0, GetTotalStory() - 1));
}

StorySimpleData* StoryController::FindStory(int storyId) const {
  const auto match = std::ranges::find(allStoryData, storyId, &StorySimpleData::storyId);
  return match == allStoryData.end() ? nullptr : match->get();
}

// Takes its arguments by value, because the routine goes on after the caller's own variables are
// gone.
Routine StoryController::LoadStory(Ref<StorySimpleData> entry, StoryLoad load, bool isStandIn) {
  currentStoryData = entry;
  if (!entry) {
    EndLoad(load, load.onFail);
    co_return;
  }
  if (entry->IsDefault() && !entry->IsExistOnLocal()) {
    for (const std::string& id : defaultStaticResourceIds) StaticController::AddDefaultResources(id);
    // Shared by the routine and the worker's callback, so the flag lives as long as either of
    // them. It marks the end of the extraction, not its success.
    const auto isExtracted = std::make_shared<bool>(false);
    Workers::Run(std::bind_front(ExtractDefaultArchive, StaticController::StaticHomePath()),
                 {this, [isExtracted] { *isExtracted = true; }});
    co_await Until([isExtracted] { return *isExtracted; });
  }
  // The routine ends here, so the callbacks carry their own copies of `load` and `isStandIn`.
  entry->LoadStoryBase({this, [=, this](const StorySimpleData::Loaded& story) { StartStory(story, load, isStandIn); }},
                       {this, [=, this] { OnLoadFailed(load); }});
}

void StoryController::StartStory(const std::shared_ptr<const StoryTemplate>& story, const StoryLoad& load,
                                 bool isStandIn) {
  Log::Debug("Load current story success");
  // The old scene goes only now that the new content is here; a failed load leaves it standing.
  if (currentStory) currentStory->GetNode().SetActive(false).Destroy();
  currentStory = MakeStoryScene(StoryHomeController::Instance()->ParentStory(), story, isStandIn);
  currentStory->GetNode().SetSiblingIndex(0);

  Log::Debug("============== IsNewStory: {}", DataUserStory::IsNewStory());
  // The saved index moves on only after a successful load. From story 0, NextStory passes 1, and
  // the record goes from 0 to 1 here.
  if (load.currentIDNextStory > 0) {
    DataUserStory::ResetData();
    DataUserStory::SetCurrentStory(DataUserStory::CurrentStory() + 1);
  }
  // A record without elements would pass for a finished story.
  if (!isStandIn && (DataUserStory::IsNewStory() || DataUserStory::ProgessData().dataProgessBuild.empty())) {
    BuildDataNewStory();
    DataUserStory::SetIsNewStory(false);
    OnlinePlayer::Get().onNewStory();
  } else if (!isStandIn && (DataUserStory::IsProgressDamaged() || !DataUserStory::ProgessData().IsInElementOrder())) {
    MendDataStory();
  }
  // Must follow the building or mending of the record, since the elements are shown as the record
  // has them.
  currentStory->Init();
  EndLoad(load, load.onSuccess);
}

void StoryController::OnLoadFailed(const StoryLoad& load) {
  if (currentStoryData->IsDefault()) {
    Log::Error("Can't load default story");
  } else if (load.autoLoadOnFail) {
    // The retry keeps `load`, with autoLoadOnFail still set. What ends the chain is the IsDefault
    // check above, so the story with id 0 has to be a default one. If no story has that id,
    // LoadStory reports the failure.
    StartRoutine(LoadStory(FindStory(0), load, true));
    return;
  }
  EndLoad(load, load.onFail);
}

void StoryController::NextStory(const Action& actionLoadSuccess, const Action& actionFail) {
  const auto onSuccess = [actionLoadSuccess] {
    EventBus::Post(EventID::ON_NEW_STORY);
    actionLoadSuccess();
    WaitingBox::Setup().HideQueue();
  };
  const auto onFail = [actionFail] {
    WaitingBox::Setup().HideQueue();
    ConfirmBox::Setup().AddMessageYes(Localize("s_error_title"), Localize("s_story_load_fail"));
    actionFail();
  };
  WaitingBox::Setup().ShowQueue();
  InitCurrentStory({.onSuccess = {this, onSuccess},
                    .onFail = {this, onFail},
                    .showLoading = true,
                    .currentIDNextStory = DataUserStory::CurrentStory() + 1});
}

// Stopping the routines covers the wait for the archive. After that the routine has ended and the
// entry holds the callbacks, so it has to drop them itself.
void StoryController::StopCroutineLoadStory() {
  StopRoutines();
  if (currentStoryData) currentStoryData->ForgetCallers();
}

void StoryController::BuildDataNewStory() {
  DataUserStory::ProgessDataSync progress;
  if (const Ref<StoryBase> story = PlayableStory()) progress.StartStory(story->Content());
  DataUserStory::SetProgessData(progress);
  Log::Debug("============== BUILD DATA STORY =============");
}

// What could be read is kept; each other element starts afresh.
void StoryController::MendDataStory() {
  const DataUserStory::ProgessDataSync readable = DataUserStory::ProgessData();
  DataUserStory::ProgessDataSync progress;
  if (const Ref<StoryBase> story = PlayableStory()) progress.StartStory(story->Content());
  // The fresh record sets which elements there are, and the readable one only fills in what it
  // can.
  const int kept = progress.KeepFrom(readable);
  DataUserStory::SetProgessData(progress);
  Log::Error("The story's progress was damaged, and is mended: {} of {} elements kept", kept,
             progress.dataProgessBuild.size());
}

bool StoryController::IsCurrentStoryFinish() { return DataUserStory::ProgessData().IsFinishStory(); }

bool StoryController::IsHasElementCanBuildNoti() {
  DataUserStory::ProgessDataSync progress = DataUserStory::ProgessData();
  if (!progress.MarkAffordable(DataUserStory::CurrentHammer())) return false;
  // Without this save the next call would read the old marks and answer true again for the same
  // element.
  progress.SaveData();
  return true;
}

}  // namespace pelmora
