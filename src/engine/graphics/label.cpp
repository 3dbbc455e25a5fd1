#include "engine/graphics/label.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text/text_layout.h"

namespace pelmora {
namespace {

// In font sizes. Capitals stand in the middle of their line.
constexpr float kCapHeight = 0.64f;
constexpr float kStrikeHeight = 0.29f;
constexpr float kStrikeThickness = 0.09f;

constexpr float kUnderlayFade = 3;

constexpr float kLargestGlyphPixels = 320;
constexpr int kFramesToSettle = 6;
// How far a growing label may stretch its glyphs before it gets larger ones.
constexpr float kMostStretch = 1.35f;
// In canvas units: the smallest text that reads with ease on a phone, 11 pixels on a window 540 wide.
constexpr float kSmallestTextSize = 22;

float Fraction(TextAlign align) { return static_cast<float>(align) / 2; }
float Fraction(VerticalAlign align) { return 1 - static_cast<float>(align) / 2; }

// A label on a fitted canvas measures its text in canvas units, so it may shrink only to what reads on the screen;
// in the world it shrinks by a share of its own size.
float SmallestSizeOf(const Node& node) {
  const Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return root->Get<Canvas>() ? kSmallestTextSize : 0;
}

uint32_t ToSteps(float pixels) {
  return static_cast<uint32_t>(std::lround(std::max(pixels, 0.0f) * GlyphImage::kSteps));
}

// Paints a layout glyph by glyph, so that a text that keeps changing renders nothing new. It works in the pixels of the
// glyphs, from the upper left corner of the text.
class TextPainter {
 public:
  TextPainter(Painter& painter, const TextLayout& layout, const TextStyle& style, float resolution, bool isSharp)
      : painter(painter),
        layout(layout),
        style(style),
        resolution(resolution),
        pixels(resolution * layout.scale),
        outlinePixels(resolution * layout.outlineScale),
        isSharp(isSharp) {}

  void Paint() {
    if (style.shadowColor.a > 0) PaintUnderlay(style.shadowOffset, style.shadowColor);
    if (style.outlineWidth > 0) PaintUnderlay({}, style.outlineColor);
    PaintLayer(0, {}, style.color, style.bottomColor.value_or(style.color));
  }

  // Paints nothing, but renders the glyphs that painting needs as far as the frame's allowance goes, and tells whether
  // they are all there.
  bool Render() {
    isRenderingOnly = true;
    Paint();
    return hasAllGlyphs;
  }

 private:
  // What lies under the letters fades ahead of them, or it would show through and darken them.
  void PaintUnderlay(Vec2 offset, Color color) {
    color.a *= std::pow(painter.Opacity(), kUnderlayFade);
    PaintLayer(style.outlineWidth, offset, color, color);
  }

  void PaintLayer(float outline, Vec2 offset, Color top, Color bottom) {
    const float fontSize = style.size * pixels;
    const float margin = style.outlineWidth * outlinePixels;
    float baseline = -fontSize * (1 + kCapHeight) / 2;
    for (const ShapedLine& line : layout.lines) {
      const float spare = layout.size.x * resolution - 2 * margin - line.width * fontSize;
      const Vec2 start = Vec2(margin + spare * Fraction(style.align), std::round(baseline)) + offset * outlinePixels;
      PaintLine(line, start, outline * outlinePixels, {top, bottom, start.y + fontSize * kCapHeight, start.y});
      baseline -= layout.linePitch * resolution;
    }
  }

  void PaintLine(const ShapedLine& line, Vec2 start, float outline, const Brush& brush) {
    const float fontSize = style.size * pixels;
    const float reach = fontSize + outline;
    if (!painter.IsVisible({start - Vec2(reach, reach), start + Vec2(line.width * fontSize + reach, reach)})) return;
    for (const ShapedLine::Glyph& glyph : line.glyphs) {
      const Vec2 exact = start + glyph.position * fontSize;
      const Vec2 origin(isSharp ? std::floor(exact.x) : exact.x, std::round(exact.y));
      const auto shift =
          std::min(static_cast<uint32_t>((exact.x - origin.x) * GlyphImage::kSteps), GlyphImage::kSteps - 1);
      const GlyphImage image{glyph.font, glyph.index, ToSteps(fontSize), ToSteps(outline), shift};
      if (isRenderingOnly) {
        hasAllGlyphs &= painter.RegionWithinAllowance(image) != nullptr;
        continue;
      }
      const Region& region = painter.RegionOf(image);
      painter.Paint({region, {origin + region.bounds.min, origin + region.bounds.max}}, brush);
    }
    if (!style.strikeThrough || isRenderingOnly) return;
    const Vec2 size = Vec2(line.width, kStrikeThickness) * fontSize + Vec2(outline, outline);
    painter.Paint(
        {painter.RegionOf(Sprite()), Rect::Around(start + Vec2(line.width / 2, kStrikeHeight) * fontSize, size)},
        brush);
  }

  Painter& painter;
  const TextLayout& layout;
  const TextStyle& style;
  float resolution;
  // To one unit of the style, once it has shrunk, and to one of its outline and shadow.
  float pixels;
  float outlinePixels;
  // Glyphs that are being stretched gain nothing from being rendered for their place between two pixels.
  bool isSharp;
  bool isRenderingOnly = false;
  bool hasAllGlyphs = true;
};

}  // namespace

Label::Label(std::string_view text, const TextStyle& style) : text(text), style(style) {}

Label& Label::SetText(std::string_view value) {
  if (text != value) {
    text = value;
    fitted = preferred = {};
  }
  return *this;
}

Label& Label::SetStyle(const TextStyle& value) {
  if (style != value) {
    style = value;
    fitted = preferred = {};
  }
  return *this;
}

Vec2 Label::PreferredSize() const { return LayOut(preferred, {style.wrap ? GetNode().Size().x : 0, 0}).size; }

Vec2 Label::DrawnSize() const { return LayOut(fitted, GetNode().Size()).size; }

bool Label::Overflows() const { return LayOut(fitted, GetNode().Size()).overflows; }

std::vector<Rect> Label::LetterBands(const Rect& rect) const {
  if (text.empty()) return {};
  const TextLayout& layout = LayOut(fitted, rect.Size());
  const float fontSize = style.size * layout.scale;
  const float margin = style.outlineWidth * layout.outlineScale;
  const Vec2 spare = (rect.Size() - layout.size) * Vec2(Fraction(style.align), Fraction(style.verticalAlign));
  const Vec2 corner = rect.min + spare + Vec2(0, layout.size.y);
  std::vector<Rect> bands;
  float baseline = -fontSize * (1 + kCapHeight) / 2;
  for (const ShapedLine& line : layout.lines) {
    const float width = line.width * fontSize;
    const float left = margin + (layout.size.x - 2 * margin - width) * Fraction(style.align);
    bands.push_back({corner + Vec2(left, baseline), corner + Vec2(left + width, baseline + fontSize * kCapHeight)});
    baseline -= layout.linePitch;
  }
  return bands;
}

void Label::Draw(Painter& painter, const Rect& rect) const {
  if (text.empty()) return;
  // Text that is bound to its rectangle need not even be shaped while that is out of sight.
  const Vec2 margin(style.size, style.size);
  const bool isBound = style.shrink && rect.Size().x > 0 && rect.Size().y > 0;
  if (isBound && !painter.IsVisible({rect.min - margin, rect.max + margin})) return;

  const TextLayout& layout = LayOut(fitted, rect.Size());
  const float next = ChooseResolution(painter);
  if (layout.lines.empty()) return;
  const Vec2 spare = (rect.Size() - layout.size) * Vec2(Fraction(style.align), Fraction(style.verticalAlign));
  const float onScreen = painter.PixelsPerUnit();
  const float largest = kLargestGlyphPixels / style.size;
  const auto textPainter = [&](float pixelsPerUnit, bool isSharp) {
    const float glyphPixels = std::min(pixelsPerUnit, largest);
    painter.SetTransform(Affine::Of(rect.min + spare + Vec2(0, layout.size.y), 0, Vec2(1, 1) / glyphPixels));
    if (isSharp && glyphPixels == onScreen) painter.SnapToPixels();
    return TextPainter(painter, layout, style, glyphPixels, isSharp);
  };
  const bool isSharp = std::min(next, largest) == onScreen;
  // Text that has glyphs to show renders those of another size within the frame's allowance, and shows its own until
  // they are all there, so that no frame renders a screenful of them. New words have none to show.
  const bool mayWait = resolution > 0 && !painter.IsExact() && shownLayout == fitted.layout &&
                       (std::min(next, largest) != std::min(resolution, largest) || isSharp != hasSharpGlyphs);
  if (!mayWait || textPainter(next, isSharp).Render()) {
    resolution = next;
    hasSharpGlyphs = isSharp;
  }
  pendingResolution = resolution == next ? 0 : next;
  shownLayout = fitted.layout;
  if (resolution > 0) textPainter(resolution, hasSharpGlyphs).Paint();
}

const TextLayout& Label::LayOut(CachedLayout& cache, Vec2 box) const {
  if (!cache.layout || cache.box != box || cache.fontsVersion != Fonts::Version()) {
    cache = {std::make_shared<TextLayout>(TextLayout::Fit(text, style, box, SmallestSizeOf(GetNode()))), box,
             Fonts::Version()};
  }
  return *cache.layout;
}

// While its scale changes, a label stretches the glyphs that it has; at rest it gets ones that match the screen.
float Label::ChooseResolution(const Painter& painter) const {
  const float wanted = painter.PixelsPerUnit();
  steadyFrames = std::exchange(wantedResolution, wanted) == wanted ? std::min(steadyFrames + 1, kFramesToSettle) : 0;
  if (painter.IsExact() || steadyFrames == kFramesToSettle) return wanted;
  if (wanted <= resolution * kMostStretch) return resolution;
  // Larger glyphs that are on their way are finished first, unless the text has outgrown them too.
  if (pendingResolution > resolution && wanted <= pendingResolution * kMostStretch) return pendingResolution;
  return std::max(painter.RestingPixelsPerUnit(), std::min(resolution * 2, wanted * kMostStretch));
}

}  // namespace pelmora
