#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {

class StoryBase;
class StorySimpleData;
struct StoryTemplate;

// Which story to load, and how.
struct StoryLoad {
  Action onSuccess;
  Action onFail;
  // The default story then stands in for one that cannot be loaded.
  bool autoLoadOnFail = false;
  bool showLoading = false;
  std::optional<int> forceStoryId;
  // The index of the story to move on to; -1 for the saved one.
  int currentIDNextStory = -1;
};

// Owns the list of stories and the one that the home screen shows.
class StoryController : public Component {
 public:
  static constexpr std::string_view kDefaultArchive = "DefaultAsset.zdf";

  StoryController();
  ~StoryController() override;

  // The root's.
  static StoryController& Get();
  struct Run {
    // The root's one, which the composition root names.
    Ref<StoryController> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
  // Reads the list. No story is loaded yet.
  void Init();

  int GetTotalStory() const { return static_cast<int>(allStoryData.size()); }
  StorySimpleData& StoryAt(int index) const { return *allStoryData.at(index); }
  // The scene on show, if any; and the same unless it only stands in for the player's own story.
  static Ref<StoryBase> CurrentStory();
  static Ref<StoryBase> PlayableStory();

  // Loads a story and puts its scene on the home screen.
  void InitCurrentStory(const StoryLoad& load);
  // When the next story cannot be loaded the player is told, and nothing changes.
  void NextStory(const Action& actionLoadSuccess, const Action& actionFail = {});
  // For leaving the home screen during a load.
  void StopCroutineLoadStory();

  // Saves a fresh progress record for the story on show; an empty one when there is none.
  static void BuildDataNewStory();
  // Rebuilds a damaged progress record from the loaded story, keeping every element that can still be read.
  static void MendDataStory();
  static bool IsCurrentStoryFinish();
  // True once for each element that the player can newly afford.
  static bool IsHasElementCanBuildNoti();

 private:
  StorySimpleData* ChooseStory(const StoryLoad& load) const;
  StorySimpleData* FindStory(int storyId) const;
  Routine LoadStory(Ref<StorySimpleData> entry, StoryLoad load, bool isStandIn);
  void StartStory(const std::shared_ptr<const StoryTemplate>& story, const StoryLoad& load, bool isStandIn);
  void OnLoadFailed(const StoryLoad& load);

  std::vector<std::unique_ptr<StorySimpleData>> allStoryData;
  std::vector<std::string> defaultStaticResourceIds;
  Ref<StoryBase> currentStory;
  Ref<StorySimpleData> currentStoryData;
};

}  // namespace pelmora
