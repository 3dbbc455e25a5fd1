/*
 * Builds a text line on an overlay canvas once, then on each frame blends the newest real frame
 * time into a running value and rewrites the text from it.
 */
#include "foundation/util/quillet/fps_display.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/screen.h"

namespace pelmora {

namespace quillet {

constexpr float kShareOfHeight = 0.02f;
constexpr float kSmoothing = 0.1f;
constexpr Color kNavy{0, 0, 0.5f};

void FPSDisplay::OnCreate() {
  GetNode().KeepAcrossScenes();
  Canvas::AddTo(GetNode(), {Layer::Overlay});
  const float height = Screen::CanvasSize().y * kShareOfHeight;
  Node& line = GetNode().AddChild("fps", {.size = {0, height}, .anchor = anchor::kTop, .pivot = anchor::kTop});
  label = line.StretchX().Add<Label>(
      "", TextStyle{.size = height, .color = kNavy, .align = TextAlign::Left, .shrink = false});
  Show();
}

void FPSDisplay::OnFrame() {
  // The value moves a tenth of the way to each new reading: from 20 ms, a single 120 ms frame
  // brings it to 30 ms.
  deltaTime = Lerp(deltaTime, FrameTime::Delta(TimeKind::Real), kSmoothing);
  Show();
}

void FPSDisplay::Show() const {
  label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace quillet

}  // namespace pelmora
