/*
 * Wraps the shared story map in a popup that closes by its button or as soon as a story is started
 * from a card.
 */
#include "home/story/popups/map_story_box.h"

#include "engine/ui/button.h"
#include "home/story/popups/story_map.h"

namespace pelmora {

MapStoryBox& MapStoryBox::Setup(bool isPostEventPopupClose, bool isAnimCompleteStory) {
  auto& box = ObtainBox<MapStoryBox>(MAP_STORY_BOX);
  box.isPostEventPopupClose = isPostEventPopupClose;
  // Must be set before the refresh on the next line, which reads the flag and clears it.
  box.map->isAnimCompleteStory = isAnimCompleteStory;
  box.map->InitState();
  return box;
}

void MapStoryBox::Init() {
  closeBtn->clicked.Listen({this, &MapStoryBox::Close});
  map->onStoryStarted = {this, &MapStoryBox::Close};
  map->Init();
}

}  // namespace pelmora
