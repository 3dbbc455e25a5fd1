#pragma once

#include "engine/scene/node.h"

namespace pelmora {

// Owns the list of stories and the one that the home screen shows.
class StoryController : public Component {
 public:
  void Init() {}

  // Saves a fresh progress record for the story on show; an empty one when there is none.
  static void BuildDataNewStory();
  static bool IsCurrentStoryFinish();
  // True once for each element that the player can newly afford.
  static bool IsHasElementCanBuildNoti();
};

}  // namespace pelmora
