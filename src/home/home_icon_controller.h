#pragma once

#include <vector>

#include "engine/graphics/canvas_group.h"
#include "engine/scene/node.h"

namespace pelmora {

// A part of the home screen that makes way for the story's build panel.
class IconMoveAnim : public Component {
 public:
  explicit IconMoveAnim(CanvasGroup& canvasGroup) : canvasGroup(canvasGroup) {}

  void Init() { posIn = GetNode().Position(); }
  void MoveOut() const { SetShown(false); }
  void MoveIn() const { SetShown(true); }

  Vec2 posIn;

 private:
  void SetShown(bool isShown) const;

  Ref<CanvasGroup> canvasGroup;
};

// Hides and shows those parts together, and covers the screen while they settle.
class HomeIconController : public Component {
 public:
  HomeIconController(std::vector<Ref<IconMoveAnim>> iconMoves, Node& panelBlack)
      : iconMoves(std::move(iconMoves)), panelBlack(panelBlack) {}

  void Init();
  void MoveOutAllIcons() const;
  void MoveInAllIcons() const;

 private:
  void OnSettled() const;

  std::vector<Ref<IconMoveAnim>> iconMoves;
  Ref<Node> panelBlack;
};

}  // namespace pelmora
