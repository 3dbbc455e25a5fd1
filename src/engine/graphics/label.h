#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/text_style.h"

namespace pelmora {

struct TextLayout;

// Plain text, never markup, in its node's rectangle.
class Label : public Graphic {
 public:
  explicit Label(std::string_view text = {}, const TextStyle& style = {});

  const std::string& Text() const { return text; }
  Label& SetText(std::string_view value);
  const TextStyle& Style() const { return style; }
  Label& SetStyle(const TextStyle& value);

  // The room that the text needs at its full size, outline included; a wrapping label keeps to its present width.
  Vec2 PreferredSize() const;
  // The room that it takes as drawn.
  Vec2 DrawnSize() const;
  // True when the text sticks out of the rectangle, or had to shrink too far to be read with ease.
  bool Overflows() const;
  // Where the body of each line's letters stands as drawn in `rect`, from the baseline to the top of the capitals.
  std::vector<Rect> LetterBands(const Rect& rect) const;

  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  // A layout, and what it was made for.
  struct CachedLayout {
    std::shared_ptr<const TextLayout> layout;
    Vec2 box;
    int fontsVersion = 0;
  };

  const TextLayout& LayOut(CachedLayout& cache, Vec2 box) const;
  // The resolution that the glyphs should have now.
  float ChooseResolution(const Painter& painter) const;

  std::string text;
  TextStyle style;

  mutable CachedLayout fitted;
  mutable CachedLayout preferred;
  // The one last drawn, whose glyphs the text may show a little longer.
  mutable std::shared_ptr<const TextLayout> shownLayout;
  // Pixels to a unit: what the glyphs were rendered for, what the frames' allowance is rendering the next ones for, and
  // what the screen last asked for.
  mutable float resolution = 0;
  mutable float pendingResolution = 0;
  mutable float wantedResolution = 0;
  // Placed each for its place between two pixels, as glyphs that are not stretched need.
  mutable bool hasSharpGlyphs = false;
  mutable int steadyFrames = 0;
};

}  // namespace pelmora
