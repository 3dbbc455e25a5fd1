#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "home/story/data_user_story.h"
#include "home/story/story_template.h"

namespace pelmora {

class StoryElement;

// The root of a story's scene: it knows which element comes next, records builds and finishes the story.
class StoryBase : public Component {
 public:
  // `elements` are in the order of their ids.
  StoryBase(std::shared_ptr<const StoryTemplate> content, std::vector<Ref<StoryElement>> elements, bool isStandIn)
      : wavesData(std::move(content)), elements(std::move(elements)), isStandIn(isStandIn) {}

  // Shows each element as the saved progress has it.
  void Init();

  const StoryTemplate& Content() const { return *wavesData; }
  // A scene that stands in for one that could not be loaded shows itself finished, and never touches the progress.
  bool IsStandIn() const { return isStandIn; }
  bool IsElementBuildDone(int id) const;

  const std::vector<Ref<StoryElement>>& Elements() const { return elements; }
  Ref<StoryElement> GetElementInWave(int wave, int id) const;
  Ref<StoryElement> GetElementSweeping() const;
  std::vector<Ref<StoryElement>> GetElementsFirstCanBuild() const;
  // Both stop at the last wave.
  const StoryTemplate::Wave& GetCurrentWave(int index) const;
  const StoryTemplate::Wave& GetNextWave(int index) const { return GetCurrentWave(index + 1); }
  // The figure of the home screen's badge.
  int IsHasElementCanBuild(int numHammer) const;

  // All that a build changes in the saves, in one step: the record, the next element or the rewards, and the price.
  void PayAndRecord(const StoryElementData& element);
  void OnElementInWaveBuild(int id, int wave, bool isAutoBuild);
  // Unlocks at most one element, and answers it unless it is the sweep.
  Ref<StoryElement> GetElementCanBuild(DataUserStory::ProgessDataSync progress) const;

  // Records the elements that build themselves, or else animates them and goes on to the story's end.
  void AutoBuildElementOnFinish(bool isSaveData);
  void ClaimRewardStory() const;
  void OnCompleteStory();

 private:
  std::shared_ptr<const StoryTemplate> wavesData;
  std::vector<Ref<StoryElement>> elements;
  bool isStandIn;
};

}  // namespace pelmora
