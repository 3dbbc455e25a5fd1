#pragma once

#include "board/tutorials/tutorial_base.h"
#include "board/tutorials/tutorial_fun_controller.h"

namespace pelmora {

// Runs the steps that lead a new player to the story, through a first build and back to the levels.
class TutorialStoryController : public TutorialFunController {
 public:
  explicit TutorialStoryController(Node& handTutBuildElement) : handTutBuildElement(handTutBuildElement) {}

  // Only the first story shows the hand this way.
  void ActiveHandTutBuildElement(bool isActive) const;
  void SetAsLastSiblingHandTut() const { handTutBuildElement->BringToFront(); }
  Node& Hand() const { return *handTutBuildElement; }
  // Whether a step's hand or bubble is in sight.
  bool IsPointing() const;

 private:
  Ref<Node> handTutBuildElement;
};

// What the story's steps share: they need a story to build, and any advance ends them.
class StoryTutorialStep : public TutorialBase {
 public:
  bool IsCanShowTut() override;
  bool IsCanEndTut() override { return true; }

 protected:
  static TutorialStoryController& Tutorials();
  // For a step that has nothing left to point at.
  void Skip();
};

}  // namespace pelmora
