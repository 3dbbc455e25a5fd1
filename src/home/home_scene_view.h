// The pieces from which the home scene is laid out.
#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class LevelChestController;
class PageBase;
class StartChestController;

// What every page keeps clear at the top and at the bottom. The tab bar includes the banner's strip.
constexpr float kTopBarHeight = 140;
constexpr float kTabBarHeight = 280;

// The empty nodes of the home page in which other features stand.
struct HomePlaces {
  // Centred under the chests.
  Node& eventBanner;
  // For side icons. Each lines up those that are active, and shrinks them when they are many.
  Node& leftColumn;
  Node& rightColumn;
  Node& storyButton;
};
HomePlaces MakeHomePlaces(Node& page);

PageBase& MakeHomePage(Node& page, const HomePlaces& places);
LevelChestController& MakeLevelChest(Node& parent, const Place& place);
StartChestController& MakeStarChest(Node& parent, const Place& place);

}  // namespace pelmora
