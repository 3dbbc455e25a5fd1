#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/node.h"
#include "online/game_server/ping_panel.h"

namespace pelmora {
namespace {

// Above the popups, and beneath the test sheets of the stand-ins.
constexpr Sorting kSorting{Layer::Overlay, 20'000};

}  // namespace

void PingPanel::Open() {
  if (ThisRun().instance) return;
  Node& root = Node::MakeRoot("PingPanel");
  Canvas::AddTo(root, kSorting);
  // In a corner of the banner's strip, which every scene keeps free, so that it hides no button.
  Node& strip = root.AddChild(
      "strip", {.at = {8, 8}, .size = {262, 44}, .anchor = anchor::kBottomLeft, .pivot = anchor::kBottomLeft});
  strip.Add<Image>(Sprite("ui/rounded"), Color::Hex(0x0A1330, 0.75f));
  Label& info = strip.AddChild("infoText").Stretch().Add<Label>("0 ms", TextStyle{.size = 22, .color = kWhite});
  Label& second = strip.AddChild("infoText_2").Stretch().Add<Label>("", TextStyle{.size = 22, .color = kWhite});
  root.Add<PingPanel>(Links{.infoText = info, .infoText_2 = second});
}

}  // namespace pelmora
