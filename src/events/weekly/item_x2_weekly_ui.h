#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Label;

// The time left on the double-egg booster. It hides while the booster is not running.
class ItemX2WeeklyUI : public Component {
 public:
  explicit ItemX2WeeklyUI(Ref<Label> timeCoolDownTxt) : timeCoolDownTxt(timeCoolDownTxt) {}

  void InitState();

 private:
  void OnFrame() override { InitState(); }

  Ref<Label> timeCoolDownTxt;
};

// A pill of 240 x 68.
ItemX2WeeklyUI& MakeItemX2WeeklyUI(Node& parent, Vec2 at, Vec2 anchor = anchor::kCentre);

}  // namespace pelmora
