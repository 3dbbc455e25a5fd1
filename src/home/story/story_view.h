// How the story is laid out on the home screen.
#pragma once

#include <string>

#include "shell/widgets/pointing_hand.h"

namespace pelmora {

class Node;
class RewardStoryElement;
class StoryHomeController;

// The empty nodes of the home screen that the story fills.
struct StorySlots {
  // Fills the screen, behind everything.
  Node& scene;
  // In the top bar, and beside the play button. What goes in takes their size.
  Node& hammerCounter;
  Node& storyButton;
  // Fills the screen, above the home screen's widgets.
  Node& overlay;
};
StoryHomeController& MakeStoryHome(const StorySlots& slots);

RewardStoryElement& MakeProgressMark(Node& row, int index, int count);

}  // namespace pelmora
