#pragma once

#include <memory>

namespace pelmora {

class Node;
class StoryBase;
struct StoryTemplate;

// Lays a story's pictures and elements out around the middle of `parent`.
StoryBase& MakeStoryScene(Node& parent, const std::shared_ptr<const StoryTemplate>& story, bool isStandIn);

}  // namespace pelmora
