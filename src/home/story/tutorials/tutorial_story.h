/*
 * Declares a tutorial step that lifts the story button onto a layer of its own and puts it back
 * after the tap.
 */
#pragma once

#include "home/story/tutorials/tutorial_story_controller.h"

namespace pelmora {

class Button;
class Image;

// Darkens the home screen around the story button until it is tapped.
class TutorialStory : public StoryTutorialStep {
 public:
  static constexpr std::string_view TUT_PLAY_STORY = "tut_play_story";

  struct Links {
    Link<Node> parentTut;
    Link<Image> panelBlack;
    Link<Node> tutObj;
    Link<Button> playStoryBtn;
    Link<Node> panelInteract;
  };

  explicit TutorialStory(const Links& ui) : ui(ui) {}

  void SetNameTut() override { nameTut = TUT_PLAY_STORY; }
  void StartTut() override;
  void OnEndTut() override;

 private:
  void LiftButton();
  void OnClickContinue();

  Links ui;
  // Nothing here resets it, so one object runs its step once.
  bool isStarted = false;
  // The button's home while it is lifted, written by LiftButton and read by OnClickContinue.
  Ref<Node> rememberPlayStoryParent;
  Vec2 rememberPlayStoryPosition;
  int rememberIndexPlayStory = 0;
};

}  // namespace pelmora
