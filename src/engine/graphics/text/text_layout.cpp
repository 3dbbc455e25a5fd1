#include "engine/graphics/text/text_layout.h"

namespace pelmora {
namespace {

constexpr float kSmallestScale = 0.3f;
constexpr float kSmallestReadableScale = 0.55f;
constexpr int kSearchSteps = 6;
// So that a box made to the measure of its text holds it.
constexpr float kTolerance = 1.001f;
constexpr float kTallLineFactor = 1.15f;

TextLayout LayOutAt(float scale, const std::string& text, const TextStyle& style, Fonts::Breaks breaks, float width) {
  const float fontSize = style.size * scale;
  const float outlines = 2 * style.outlineWidth * scale;
  TextLayout layout{.lines = Fonts::Shape(text, style.weight, breaks, (width * kTolerance - outlines) / fontSize),
                    .scale = scale};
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

TextLayout FitUnwrapped(const std::string& text, const TextStyle& style, Vec2 box) {
  TextLayout layout = LayOutAt(1, text, style, Fonts::Breaks::None, 0);
  if (!style.shrink) return layout;
  layout.scale = std::max(FactorToFit(layout.size, box), kSmallestScale);
  layout.linePitch *= layout.scale;
  layout.size = layout.size * layout.scale;
  return layout;
}

// Smaller text breaks elsewhere, so the size has to be searched for. Words are split only as a last resort.
TextLayout FitWrapped(const std::string& text, const TextStyle& style, Vec2 box) {
  if (!style.shrink) return LayOutAt(1, text, style, Fonts::Breaks::Anywhere, box.x);
  const auto layOutAt = [&](float scale) { return LayOutAt(scale, text, style, Fonts::Breaks::BetweenWords, box.x); };
  TextLayout best = layOutAt(1);
  if (Fits(best, box)) return best;
  best = layOutAt(kSmallestScale);
  if (!Fits(best, box)) return LayOutAt(kSmallestScale, text, style, Fonts::Breaks::Anywhere, box.x);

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

}  // namespace

TextLayout TextLayout::Fit(const std::string& text, const TextStyle& style, Vec2 box) {
  if (text.empty() || style.size <= 0) return {};
  TextLayout layout = style.wrap && box.x > 0 ? FitWrapped(text, style, box) : FitUnwrapped(text, style, box);
  layout.overflows = layout.scale < kSmallestReadableScale || !Fits(layout, box);
  return layout;
}

}  // namespace pelmora
