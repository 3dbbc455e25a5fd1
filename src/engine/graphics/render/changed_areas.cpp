#include "engine/graphics/render/changed_areas.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/graphics/render/occlusion.h"

namespace pelmora {
namespace {

// Every area costs a pass over the triangles and a call for each batch, so many small ones are joined.
constexpr size_t kMostAreas = 24;
// Two areas are drawn as one when that costs at most this many pixels more than drawing both. Areas that overlap but
// would cost more joined are drawn one after the other, which gives the same pixels.
constexpr float kJoiningSlack = 64;
// Filtering and rounding may reach a little past a triangle's corners.
constexpr float kBleed = 1;
// Beyond these, looking for the triangles that a texture change touches costs more than drawing them all.
constexpr size_t kMostChanges = 64;
// So that a triangle that shows a single texel still overlaps it.
constexpr float kTexelFraction = 1e-6f;

// The triangles of a mesh, with the texture of each.
class Triangles {
 public:
  explicit Triangles(const Mesh& mesh) {
    textures.reserve(mesh.vertices.size() / 3);
    for (const Mesh::Batch& batch : mesh.batches) textures.insert(textures.end(), batch.vertexCount / 3, batch.texture);
    corners = mesh.vertices.data();
  }

  size_t Count() const { return textures.size(); }
  const Texture* TextureOf(size_t i) const { return textures[i]; }
  const Vertex* CornersOf(size_t i) const { return corners + 3 * i; }

  // Alike to the byte, as the hash is: a minus zero that differs from a zero only costs a little drawing.
  bool AreAlike(size_t i, const Triangles& other, size_t j) const {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): equal bytes draw equal pixels, which is what counts.
    return textures[i] == other.textures[j] && std::memcmp(CornersOf(i), other.CornersOf(j), 3 * sizeof(Vertex)) == 0;
  }

  uint64_t HashOf(size_t i) const {
    constexpr uint64_t kPrime = 0x100000001B3;
    constexpr uint64_t kScatter = 0x9E3779B97F4A7C15;
    uint64_t hash = reinterpret_cast<uintptr_t>(textures[i]) * kScatter;
    const auto* bytes = reinterpret_cast<const unsigned char*>(CornersOf(i));
    for (size_t offset = 0; offset + sizeof(uint32_t) <= 3 * sizeof(Vertex); offset += sizeof(uint32_t)) {
      uint32_t word = 0;
      std::memcpy(&word, bytes + offset, sizeof(word));
      hash = (hash ^ word) * kPrime;
    }
    return hash ^ hash >> 29;
  }

  Rect Bounds(size_t i, Vec2 Vertex::* point) const {
    const Vertex* corner = CornersOf(i);
    Rect bounds{corner[0].*point, corner[0].*point};
    for (int k = 1; k < 3; ++k) {
      bounds.min = {std::min(bounds.min.x, (corner[k].*point).x), std::min(bounds.min.y, (corner[k].*point).y)};
      bounds.max = {std::max(bounds.max.x, (corner[k].*point).x), std::max(bounds.max.y, (corner[k].*point).y)};
    }
    return bounds;
  }

 private:
  std::vector<const Texture*> textures;
  const Vertex* corners = nullptr;
};

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

Rect Grown(const Rect& rect, float by) { return {rect.min - Vec2(by, by), rect.max + Vec2(by, by)}; }

// Joins rectangles as they come, so that thousands of changed triangles end as a handful of areas.
class Areas {
 public:
  void Add(const Rect& triangle) {
    Rect area = Grown(triangle, kBleed);
    area = {{std::floor(area.min.x), std::floor(area.min.y)}, {std::ceil(area.max.x), std::ceil(area.max.y)}};
    for (size_t i = 0; i < areas.size();) {
      if (Area(areas[i].Union(area)) > Area(areas[i]) + Area(area) + kJoiningSlack) {
        ++i;
        continue;
      }
      area = area.Union(areas[i]);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    }
    areas.push_back(area);
    if (areas.size() > kMostAreas) JoinCheapestPair();
  }

  std::vector<Rect> Take() { return std::move(areas); }

 private:
  void JoinCheapestPair() {
    size_t bestI = 0;
    size_t bestJ = 1;
    float bestGrowth = std::numeric_limits<float>::max();
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        const float growth = Area(areas[i].Union(areas[j])) - Area(areas[i]) - Area(areas[j]);
        if (growth < bestGrowth) std::tie(bestI, bestJ, bestGrowth) = std::tuple(i, j, growth);
      }
    }
    const Rect joined = areas[bestI].Union(areas[bestJ]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestI));
    Add(joined);
  }

  std::vector<Rect> areas;
};

// Where each triangle of a mesh lies in its drawing order, by hash.
class Positions {
 public:
  explicit Positions(const Triangles& triangles) : entries(triangles.Count()) {
    for (size_t i = 0; i < triangles.Count(); ++i) entries[i] = {triangles.HashOf(i), i};
    std::ranges::sort(entries);
  }

  // The first triangle from `from` on that is alike to that of the other mesh.
  std::optional<size_t> Next(const Triangles& other, size_t index, const Triangles& own, size_t from) const {
    const uint64_t hash = other.HashOf(index);
    const auto found = std::ranges::lower_bound(entries, Entry{hash, from});
    if (found == entries.end() || found->hash != hash || !own.AreAlike(found->index, other, index)) return std::nullopt;
    return found->index;
  }

 private:
  struct Entry {
    uint64_t hash;
    size_t index;
    auto operator<=>(const Entry&) const = default;
  };

  std::vector<Entry> entries;
};

}  // namespace

std::vector<Rect> ChangedAreas(const Mesh& before, const Mesh& after, std::span<const TextureChange> changes) {
  const Triangles old(before);
  const Triangles now(after);
  const Positions oldPositions(old);
  const Positions nowPositions(now);
  const bool hasManyChanges = changes.size() > kMostChanges;
  const auto showsChange = [&](size_t j) {
    if (hasManyChanges) return true;
    const Rect uv = Grown(now.Bounds(j, &Vertex::uv), kTexelFraction);
    return std::ranges::any_of(changes, [&](const TextureChange& change) {
      return change.texture == now.TextureOf(j) && change.uv.Overlaps(uv);
    });
  };
  // What changed, with its place in its own frame; and for each triangle of the new frame that looks as it did, its
  // place in the old one.
  std::vector<std::pair<Rect, size_t>> gone;
  std::vector<std::pair<Rect, size_t>> come;
  constexpr size_t kChanged = std::numeric_limits<size_t>::max();
  std::vector<size_t> keptFrom(now.Count(), kChanged);
  const auto addNew = [&](size_t j) { come.emplace_back(now.Bounds(j, &Vertex::position), j); };
  const auto addOld = [&](size_t i) { gone.emplace_back(old.Bounds(i, &Vertex::position), i); };

  // Alike triangles are kept in order. Where the two part, the shorter way back to alike ones is taken: a thing that
  // moved in the drawing order counts as gone from its old place and come to its new one.
  size_t i = 0;
  size_t j = 0;
  while (i < old.Count() && j < now.Count()) {
    if (now.AreAlike(j, old, i)) {
      showsChange(j) ? addNew(j) : void(keptFrom[j] = i);
      ++i;
      ++j;
      continue;
    }
    const std::optional<size_t> inOld = oldPositions.Next(now, j, old, i);
    const std::optional<size_t> inNew = nowPositions.Next(old, i, now, j);
    if (!inOld && !inNew) {
      addOld(i++);
      addNew(j++);
    } else if (inOld && (!inNew || *inOld - i <= *inNew - j)) {
      while (i < *inOld) addOld(i++);
    } else {
      while (j < *inNew) addNew(j++);
    }
  }
  while (i < old.Count()) addOld(i++);
  while (j < now.Count()) addNew(j++);

  // A change beneath an opaque quad that both frames draw alike, later than the change, does not show.
  HidingParts hiding;
  if (!gone.empty() || !come.empty()) {
    // Only a quad over some change may hide it.
    Rect changed = (gone.empty() ? come : gone).front().first;
    for (const auto* all : {&gone, &come}) {
      for (const auto& [bounds, index] : *all) changed = changed.Union(bounds);
    }
    size_t end = now.Count();
    for (auto batch = after.batches.rbegin(); batch != after.batches.rend(); ++batch) {
      const size_t begin = end - static_cast<size_t>(batch->vertexCount) / 3;
      for (size_t quad = end; quad-- > begin;) {
        if (quad + 1 >= end || keptFrom[quad] == kChanged || keptFrom[quad + 1] != keptFrom[quad] + 1) continue;
        if (!now.Bounds(quad, &Vertex::position).Overlaps(changed)) continue;
        if (const std::optional<Rect> opaque = OpaquePixelsOfQuad(after, quad, *batch->texture)) {
          hiding.Add({*opaque, quad, keptFrom[quad]});
        }
      }
      end = begin;
    }
  }
  // What is left of a change once the opaque parts drawn after it have hidden whole strips of it from a side.
  const auto unhidden = [&](const Rect& bounds, size_t index,
                            size_t HidingParts::Part::* first) -> std::optional<Rect> {
    Rect rest = Grown(bounds, kBleed);
    for (bool isTrimmed = true; isTrimmed;) {
      isTrimmed = false;
      for (const HidingParts::Part& part : hiding.All()) {
        const Rect& hider = part.pixels;
        if (part.*first <= index || !hider.Overlaps(rest)) continue;
        for (float Vec2::* along : {&Vec2::x, &Vec2::y}) {
          float Vec2::* across = along == &Vec2::x ? &Vec2::y : &Vec2::x;
          if (hider.min.*across > rest.min.*across || hider.max.*across < rest.max.*across) continue;
          if (hider.min.*along <= rest.min.*along) {
            rest.min.*along = hider.max.*along;
          } else if (hider.max.*along >= rest.max.*along) {
            rest.max.*along = hider.min.*along;
          } else {
            continue;
          }
          isTrimmed = true;
          if (rest.min.*along >= rest.max.*along) return std::nullopt;
        }
      }
    }
    return rest;
  };
  Areas areas;
  for (const auto& [bounds, index] : gone) {
    if (const std::optional<Rect> rest = unhidden(bounds, index, &HidingParts::Part::firstBefore)) areas.Add(*rest);
  }
  for (const auto& [bounds, index] : come) {
    if (const std::optional<Rect> rest = unhidden(bounds, index, &HidingParts::Part::first)) areas.Add(*rest);
  }
  return areas.Take();
}

}  // namespace pelmora
