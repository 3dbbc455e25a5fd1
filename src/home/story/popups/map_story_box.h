#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class StoryMap;

// The map of all stories, from which the player starts the next one.
class MapStoryBox : public BaseBox {
 public:
  static constexpr std::string_view MAP_STORY_BOX = "UI/Popups/MapStoryBox";

  MapStoryBox(const BoxFrame& frame, const Link<StoryMap>& map, const Link<Button>& closeBtn)
      : BaseBox(frame), map(map), closeBtn(closeBtn) {}

  // With `isAnimCompleteStory` the current story's card is seen to turn into a finished one.
  static MapStoryBox& Setup(bool isPostEventPopupClose = false, bool isAnimCompleteStory = false);

 private:
  void Init() override;

  Ref<StoryMap> map;
  Ref<Button> closeBtn;
};

}  // namespace pelmora
