/*
 * Creates the nodes that carry sprites, either filling the parent or at a given size.
 */
#include "skin/pictures.h"

namespace pelmora::skin {

Node& Group(Node& parent, std::string name, const Place& place) {
  Node& node = parent.AddChild(std::move(name), place);
  // A filling group still honours `at`, which shifts the whole stretched rectangle.
  return place.size == Vec2() ? node.Stretch().SetPosition(place.at) : node;
}

Image& Picture(Node& parent, std::string name, const PictureOptions& options) {
  return Group(parent, std::move(name), {options.at, options.size, options.anchor})
      .Add<Image>(options.sprite, options.tint);
}

Image& Strip(Node& parent, std::string name, const PictureOptions& options) {
  Image& image = Picture(parent, std::move(name), options);
  // A sprite 100 high shown at 50 gets a slice scale of 0.5. The floor of 1 avoids dividing by
  // zero for an empty sprite.
  return image.SetSliceScale(image.GetNode().Size().y / std::max(image.GetSprite().Size().y, 1.0f));
}

Image& Icon(Node& parent, std::string name, const IconOptions& options) {
  // Skips `Group`, so a size of 0 stays 0 instead of filling the parent.
  return parent.AddChild(std::move(name), {options.at, {options.size, options.size}, options.anchor})
      .Add<Image>(options.sprite, options.tint)
      .SetKeepAspect();
}

}  // namespace pelmora::skin
