#include "drive/covers.h"

#include <map>
#include <optional>

#include "drive/stage.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace pelmora::drive {
namespace {

// In canvas units: a line of a pixel or two across the letters, such as a caret, counts; a corner that grazes them
// by less than a stroke does not.
constexpr float kThinnest = 2;
constexpr float kLeastCover = 4;
// Mostly opaque: a glint that sweeps across a button is fainter.
constexpr float kOpaqueEnough = 0.7f;
// A ground leaves no more than this of the view uncovered, at its edges.
constexpr float kGroundShortfall = 0.02f;
constexpr int kMostSamples = 64;

float AlphaOf(const DrawItem& item) { return item.alpha * item.graphic->Alpha(); }

bool IsKin(const Node& a, const Node& b) { return a.IsWithin(b) || b.IsWithin(a); }

Rect Clipped(const DrawItem& item, Rect world) {
  if (item.clip) world = world.Intersection(*item.clip);
  return world.Intersection(Camera::View());
}

// In world units, for the scale of the canvas.
bool IsSome(const Rect& rect, float scale) {
  const Vec2 size = rect.Size() / scale;
  return std::min(size.x, size.y) >= kThinnest && std::max(size.x, size.y) >= kLeastCover;
}

bool IsGround(const DrawItem& item) {
  const auto* const image = dynamic_cast<const Image*>(item.graphic.Get());
  if (!image || AlphaOf(item) <= 0) return false;
  const Rect view = Camera::View();
  const Rect covered = Clipped(item, item.toWorld.Map(item.rect));
  const Vec2 shortfall = view.Size() * kGroundShortfall;
  return covered.min.x <= view.min.x + shortfall.x && covered.max.x >= view.max.x - shortfall.x &&
         covered.min.y <= view.min.y + shortfall.y && covered.max.y >= view.max.y - shortfall.y;
}

bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// In the world: the bodies of a label's letters, or the whole of a picture's rectangle.
std::vector<Rect> AreasOf(const DrawItem& item) {
  std::vector<Rect> areas;
  if (const auto* label = dynamic_cast<const Label*>(item.graphic.Get())) {
    if (IsBlank(label->Text())) return {};
    for (const Rect& band : label->LetterBands(item.rect)) areas.push_back(Clipped(item, item.toWorld.Map(band)));
  } else if (const auto* image = dynamic_cast<const Image*>(item.graphic.Get())) {
    areas.push_back(Clipped(item, item.toWorld.Map(image->PictureRect(item.rect))));
  }
  std::erase_if(areas, [](const Rect& area) { return area.Size().x <= 0 || area.Size().y <= 0; });
  return areas;
}

bool CanCover(const DrawItem& item) {
  const auto* const image = dynamic_cast<const Image*>(item.graphic.Get());
  const bool isDrawn = image ? !image->IsAdditive() && image->FillAmount() > 0
                             : dynamic_cast<const Label*>(item.graphic.Get()) != nullptr;
  return isDrawn && AlphaOf(item) >= kOpaqueEnough;
}

// A plain colour, or a picture in slices (a frame, a field, a button's face), whose rectangle is its shape.
bool IsPlain(const DrawItem& item) {
  const auto* const image = dynamic_cast<const Image*>(item.graphic.Get());
  return image && (!image->GetSprite() || image->GetSprite().IsSliced());
}

// Letters that are partly on a shape and partly off it lie across its edge.
bool SticksOut(const Rect& band, const Rect& overlap, float least) {
  return band.Size().x - overlap.Size().x >= least || band.Size().y - overlap.Size().y >= least;
}

// Whether a picture drawn between the edge and the text lies under the whole of these letters, so that the edge does
// not show through them: the plate of a badge or a ribbon that sits astride a frame.
bool IsGrounded(const std::vector<DrawItem>& stage, size_t edge, size_t text, const Rect& band) {
  for (size_t k = edge + 1; k < text; ++k) {
    if (!dynamic_cast<const Image*>(stage[k].graphic.Get()) || !CanCover(stage[k])) continue;
    for (const Rect& area : AreasOf(stage[k])) {
      if (area.Intersection(band) == band) return true;
    }
  }
  return false;
}

// Pictures read once for each check, by their number.
class Pixels {
 public:
  // Whether the opaque pixels of the item's picture within `area` are enough to hide letters. A plain colour, or a
  // picture in slices (a frame, a button's face), counts as opaque throughout.
  bool Cover(const DrawItem& item, const Rect& area, float scale) {
    const auto* const image = dynamic_cast<const Image*>(item.graphic.Get());
    if (!image || !image->GetSprite() || image->GetSprite().IsSliced()) return true;
    const std::optional<Bitmap>& bitmap = Read(image->GetSprite());
    if (!bitmap || bitmap->IsEmpty()) return true;

    const Rect picture = image->PictureRect(item.rect);
    const Affine toLocal = item.toWorld.Inverse();
    const float step = kThinnest * scale / 2;
    const int columns = std::clamp(static_cast<int>(std::ceil(area.Size().x / step)), 1, kMostSamples);
    const int rows = std::clamp(static_cast<int>(std::ceil(area.Size().y / step)), 1, kMostSamples);
    const Vec2 cell(area.Size().x / static_cast<float>(columns), area.Size().y / static_cast<float>(rows));
    std::optional<Rect> opaque;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const Vec2 corner = area.min + cell * Vec2(static_cast<float>(column), static_cast<float>(row));
        if (!IsOpaque(*bitmap, picture, image->Flip(), toLocal.Map(corner + cell / 2), AlphaOf(item))) continue;
        const Rect sample{corner, corner + cell};
        opaque = opaque ? opaque->Union(sample) : sample;
      }
    }
    return opaque && IsSome(*opaque, scale);
  }

 private:
  // Through the tint and the groups, as drawn.
  static bool IsOpaque(const Bitmap& bitmap, const Rect& picture, Vec2 flip, Vec2 local, float alpha) {
    const Vec2 centre = picture.Centre();
    const Vec2 point = centre + (local - centre) * flip;
    const float across = (point.x - picture.min.x) / picture.Size().x;
    const float down = (picture.max.y - point.y) / picture.Size().y;
    const int x = std::clamp(static_cast<int>(across * static_cast<float>(bitmap.Width())), 0, bitmap.Width() - 1);
    const int y = std::clamp(static_cast<int>(down * static_cast<float>(bitmap.Height())), 0, bitmap.Height() - 1);
    return static_cast<float>(bitmap.At(x, y).a) / UINT8_MAX * alpha >= kOpaqueEnough;
  }

  const std::optional<Bitmap>& Read(const Sprite& sprite) {
    const auto [entry, isNew] = read.try_emplace(sprite.Id());
    if (isNew) entry->second = sprite.Load();
    return entry->second;
  }

  std::map<uint64_t, std::optional<Bitmap>> read;
};

}  // namespace

Covers::Covers(const std::vector<DrawItem>& stage) {
  size_t first = 0;
  for (size_t i = 0; i < stage.size(); ++i) {
    if (IsGround(stage[i])) first = i + 1;
  }
  const float scale = Camera::CanvasScale();
  Pixels pixels;
  for (size_t i = first; i < stage.size(); ++i) {
    const DrawItem& text = stage[i];
    const Node& node = text.graphic->GetNode();
    if (!dynamic_cast<const Label*>(text.graphic.Get()) || AlphaOf(text) < kOpaqueEnough || WhyHidden(node)) continue;
    const std::vector<Rect> letters = AreasOf(text);
    for (size_t j = first; j < stage.size() && !found.contains(&node); ++j) {
      const DrawItem& other = stage[j];
      if (j == i || !CanCover(other) || IsKin(node, other.graphic->GetNode())) continue;
      for (const Rect& area : AreasOf(other)) {
        for (const Rect& band : letters) {
          const Rect overlap = band.Intersection(area);
          if (!IsSome(overlap, scale)) continue;
          if (j > i && pixels.Cover(other, overlap, scale)) found[&node] = {&other.graphic->GetNode(), true};
          if (j < i && IsPlain(other) && SticksOut(band, overlap, kLeastCover * scale) &&
              !IsGrounded(stage, j, i, band)) {
            found[&node] = {&other.graphic->GetNode(), false};
          }
        }
      }
    }
  }
}

std::string Covers::Flaw::Describe() const { return (isAbove ? "under " : "across the edge of ") + by->Path(); }

std::optional<Covers::Flaw> Covers::Of(const Node& node) const {
  const auto entry = found.find(&node);
  if (entry == found.end()) return std::nullopt;
  return entry->second;
}

}  // namespace pelmora::drive
