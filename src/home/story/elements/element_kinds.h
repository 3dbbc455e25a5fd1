// The elements that look, move or react in a way of their own.
#pragma once

#include <vector>

#include "home/story/elements/story_element.h"

namespace pelmora {

// The story's bird, who cheers every other build.
class CharacterElement : public StoryElement {
 public:
  static constexpr std::string_view ANIM_HAPPY_FIRST = "happy1";
  static constexpr std::string_view ANIM_HAPPY_LAST = "happy2";

  using StoryElement::StoryElement;
  void Init(StoryBase& story, const DataUserStory::ProgessDataSyncModel& record) override;

 private:
  void OnOtherElemntBuildDone(int id);
};

// Burns once the element that it depends on is built.
class HeaterElement : public StoryElement {
 public:
  using StoryElement::StoryElement;

 private:
  void PlayAnimExtral() override { PlayAnimSkeleton("fire", true); }
};

// Is struck rather than built, and looks the same afterwards.
class MatchBoxElement : public StoryElement {
 public:
  using StoryElement::StoryElement;

 private:
  // It looks the same built or not, so there is nothing to set up.
  void InitState() override {}
  void PlayAnimBuild(const Action& onBuildDone) override;
};

// Also swaps two further bodies as its build ends.
class StoryElementMutilBody : public StoryElement {
 public:
  StoryElementMutilBody(StoryElementData data, const Parts& parts, Node& bodyFirst, Node& bodyLast)
      : StoryElement(std::move(data), parts), bodyFirst(bodyFirst), bodyLast(bodyLast) {}
  void Init(StoryBase& story, const DataUserStory::ProgessDataSyncModel& record) override;

 private:
  void OnBuildDoneHandle(const Action& onBuildDone) override;
  void ShowBody(bool isBuilt) const;

  Ref<Node> bodyFirst;
  Ref<Node> bodyLast;
};

// Stands in one place before its build and in another after it.
class StoryElementTwoPos : public StoryElement {
 public:
  using StoryElement::StoryElement;
  void Init(StoryBase& story, const DataUserStory::ProgessDataSyncModel& record) override;

 private:
  void OnBuildDoneHandle(const Action& onBuildDone) override;
  void StandAt(const StoryPiece& place) const;
};

// The broom that crosses the scene as the last build.
class SweepingElement : public StoryElement {
 public:
  SweepingElement(StoryElementData data, const Parts& parts, Node& bodySweep)
      : StoryElement(std::move(data), parts), bodySweep(bodySweep) {}
  void Init(StoryBase& story, const DataUserStory::ProgessDataSyncModel& record) override;

 private:
  void PlaySweeping(const Action& onSweepingDone) override;

  Ref<Node> bodySweep;
};

// Too large to shrink away: it fades from one picture to the other.
class WallElement : public StoryElement {
 public:
  using StoryElement::StoryElement;

 private:
  void PlayAnimBuild(const Action& onBuildDone) override;
};

}  // namespace pelmora
