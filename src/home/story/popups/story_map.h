#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class MapStoryElement;
class ScrollView;

// The list of story cards that the map popup and the map page share. The first story is at the bottom, and a card for
// stories yet to come at the top.
class StoryMap : public Component {
 public:
  explicit StoryMap(const Link<ScrollView>& scroll) : scroll(scroll) {}

  void Init();
  // Refreshes the cards and brings the one that matters into view: at once, or with a glide.
  void InitState();
  void ReInitStateElement();

  // The next refresh shows the current story's card turning into a finished one.
  bool isAnimCompleteStory = false;
  Action onStoryStarted;

 private:
  void Refresh(float scrollTime);

  Ref<ScrollView> scroll;
  // By the index of their story.
  std::vector<Ref<MapStoryElement>> elementsMapStory;
  RoutineHandle moveScrollToCurrentStoryCroutine;
};

// Both are in story_map_view.cpp.
StoryMap& MakeStoryMap(Node& viewport);
MapStoryElement& MakeStoryCard(Node& content, int index, int count);

}  // namespace pelmora
