#include "engine/graphics/text/text_layout.h"

namespace pelmora {
namespace {

constexpr float kSmallestScale = 0.3f;
constexpr float kSmallestReadableScale = 0.55f;
constexpr int kSearchSteps = 6;
// So that a box made to the measure of its text holds it.
constexpr float kTolerance = 1.001f;
constexpr float kTallLineFactor = 1.15f;
// In font sizes of the shrunk text: an outline keeps its width as the letters shrink, as long as it is no heavier
// than this, so that a shrunk label keeps the face of its button or ribbon.
constexpr float kHeaviestOutline = 0.14f;

float OutlineScale(const TextStyle& style, float scale) {
  if (!(style.outlineWidth > 0)) return scale;
  return std::max(scale, std::min(1.0f, kHeaviestOutline * style.size * scale / style.outlineWidth));
}

TextLayout LayOutAt(float scale, const std::string& text, const TextStyle& style, Fonts::Breaks breaks, float width) {
  const float fontSize = style.size * scale;
  const float outlineScale = OutlineScale(style, scale);
  const float outlines = 2 * style.outlineWidth * outlineScale;
  TextLayout layout{.lines = Fonts::Shape(text, style.weight, breaks, (width * kTolerance - outlines) / fontSize),
                    .scale = scale,
                    .outlineScale = outlineScale};
  if (layout.lines.empty()) return layout;
  layout.linePitch = fontSize * style.lineHeight * (Fonts::IsTall(text) ? kTallLineFactor : 1);
  const float widest = std::ranges::max_element(layout.lines, {}, &ShapedLine::width)->width;
  layout.size = {widest * fontSize + outlines,
                 fontSize + layout.linePitch * static_cast<float>(layout.lines.size() - 1)};
  return layout;
}

// The largest factor, up to 1, by which a size fits the box.
float FactorToFit(Vec2 size, Vec2 box) {
  const auto factor = [](float length, float room) {
    return room > 0 && length > room * kTolerance * kTolerance ? room / length : 1;
  };
  return std::min(factor(size.x, box.x), factor(size.y, box.y));
}

bool Fits(const TextLayout& layout, Vec2 box) { return FactorToFit(layout.size, box) == 1; }

// One line, as large as the box lets it be. Its outline keeps more of its width than the letters do, so the factor is
// found again for what that leaves.
TextLayout FitOnOneLine(const std::string& text, const TextStyle& style, Vec2 box, float smallest) {
  TextLayout layout = LayOutAt(1, text, style, Fonts::Breaks::None, 0);
  if (!style.shrink || Fits(layout, box)) return layout;
  float scale = std::max(FactorToFit(layout.size, box), smallest);
  for (int step = 0; step < 2 && scale > smallest; ++step) {
    const TextLayout tried = LayOutAt(scale, text, style, Fonts::Breaks::None, 0);
    if (Fits(tried, box)) break;
    scale = std::max(scale * FactorToFit(tried.size, box), smallest);
  }
  return LayOutAt(scale, text, style, Fonts::Breaks::None, 0);
}

// Smaller text breaks elsewhere, so the size has to be searched for. Words are split only as a last resort, by a
// label that wraps.
TextLayout FitWrapped(const std::string& text, const TextStyle& style, Vec2 box, float smallest) {
  const auto layOutAt = [&](float scale) { return LayOutAt(scale, text, style, Fonts::Breaks::BetweenWords, box.x); };
  TextLayout best = layOutAt(1);
  if (Fits(best, box)) return best;
  best = layOutAt(smallest);
  if (!Fits(best, box)) {
    return style.wrap ? LayOutAt(smallest, text, style, Fonts::Breaks::Anywhere, box.x) : best;
  }
  float tooLarge = 1;
  for (int step = 0; step < kSearchSteps; ++step) {
    TextLayout tried = layOutAt((best.scale + tooLarge) / 2);
    if (Fits(tried, box)) {
      best = std::move(tried);
    } else {
      tooLarge = tried.scale;
    }
  }
  return best;
}

// A label that does not wrap still breaks between its words, rather than shrink, where its lines fit the box at their
// full size; else it shrinks on one line.
TextLayout FitUnwrapped(const std::string& text, const TextStyle& style, Vec2 box, float smallest) {
  TextLayout line = FitOnOneLine(text, style, box, smallest);
  if (!style.shrink || line.scale == 1 || !(box.x > 0 && box.y > 0)) return line;
  TextLayout broken = LayOutAt(1, text, style, Fonts::Breaks::BetweenWords, box.x);
  return broken.lines.size() > 1 && Fits(broken, box) ? broken : line;
}

}  // namespace

TextLayout TextLayout::Fit(const std::string& text, const TextStyle& style, Vec2 box, float smallestSize) {
  if (text.empty() || style.size <= 0) return {};
  const float smallest = std::clamp(smallestSize / style.size, kSmallestScale, 1.0f);
  const bool wraps = style.wrap && box.x > 0;
  TextLayout layout = !wraps         ? FitUnwrapped(text, style, box, smallest)
                      : style.shrink ? FitWrapped(text, style, box, smallest)
                                     : LayOutAt(1, text, style, Fonts::Breaks::Anywhere, box.x);
  layout.overflows = layout.scale < kSmallestReadableScale || !Fits(layout, box);
  return layout;
}

}  // namespace pelmora
