#pragma once

#include "engine/graphics/screen.h"
#include "engine/scene/node.h"

namespace pelmora {

// Keeps the upper edge of a panel below the screen's notch. Its lower edge stays where it is.
class SafeAreaTop : public Component {
 public:
  explicit SafeAreaTop(Rect safeArea = Screen::SafeArea()) : safeArea(safeArea) {}

  Node& Panel() const { return GetNode(); }

 private:
  void OnCreate() override {
    const Vec2 size = Panel().Size();
    const float inset = size.y * (Screen::Size().y - safeArea.max.y) / Screen::Size().y;
    Panel().SetSize({size.x, size.y - inset}).SetY(Panel().Position().y - inset * Panel().Pivot().y);
  }

  Rect safeArea;
};

}  // namespace pelmora
