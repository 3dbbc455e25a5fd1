#pragma once

#include <string>

#include "engine/graphics/image.h"
#include "skin/palette.h"

namespace pelmora::skin {

struct PictureOptions {
  Vec2 at;
  // None fills the parent.
  Vec2 size;
  Vec2 anchor = anchor::kCentre;
  std::string sprite = "ui/square";
  Color tint = kWhite;
};
// A sprite stretched to its size, by nine-slice when it has one.
Image& Picture(Node& parent, std::string name, const PictureOptions& options);
// A sprite with round ends, such as a pill or a ribbon, whose ends grow and shrink with its height.
Image& Strip(Node& parent, std::string name, const PictureOptions& options);

struct IconOptions {
  Vec2 at;
  float size = 120;
  Vec2 anchor = anchor::kCentre;
  std::string sprite;
  Color tint = kWhite;
};
// A sprite that keeps its shape within a square.
Image& Icon(Node& parent, std::string name, const IconOptions& options);

// An empty rectangle in which to build, or one that fills its parent when it has no size.
Node& Group(Node& parent, std::string name, const Place& place = {});

}  // namespace pelmora::skin
