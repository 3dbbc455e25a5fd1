#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/render/renderer.h"
#include "engine/graphics/render/shelf_packer.h"

namespace pelmora {

// Where a picture lies on the graphics card. One with no texture draws nothing.
struct Region {
  const Texture* texture = nullptr;
  // From the picture's lower left corner to its upper right one.
  Rect uv;
  // The picture's pixels, measured from its origin with y up.
  Rect bounds;
};

// Keeps the pictures in use on one shared texture, so that they draw in one batch, and forgets those unused the longest
// when it fills up. Large pictures, and whatever a single frame needs beyond that, get textures of their own.
class Atlas {
 public:
  enum class Kind : uint8_t { White, Sprite, Glyph };

  // Apart from the kind, the numbers mean what their maker likes.
  struct Key {
    Kind kind = Kind::White;
    uint64_t picture = 0;
    uint64_t variant = 0;

    bool operator==(const Key&) const = default;
  };

  struct KeyHash {
    size_t operator()(const Key& key) const {
      constexpr uint64_t kScatter = 0x9E3779B97F4A7C15;
      return key.picture * kScatter ^ key.variant;
    }
  };

  explicit Atlas(Renderer& renderer) : renderer(renderer) {}

  // Regions last until the next call.
  void BeginFrame();
  // Whether the frame had all its pictures. One that shows none is not yet the first picture.
  void EndFrame(bool isWhole) { hasWholeFrame |= isWhole && !entries.empty(); }
  int64_t Frame() const { return frame; }

  const Region* Find(const Key& key);
  // `corner` is the bitmap's lower left corner, seen from the picture's origin. An empty bitmap is remembered too.
  const Region& Add(const Key& key, const Bitmap& bitmap, Vec2 corner = {});
  // Adding in two steps, for a picture that is still being made. It must be filled before a frame that shows it is
  // drawn; one that has been forgotten meanwhile is not filled.
  const Region& Reserve(const Key& key, int width, int height, Vec2 corner = {});
  void Fill(const Key& key, const Bitmap& bitmap) { Fill(key, bitmap, bitmap.OpaqueCore()); }
  // With the bitmap's `OpaqueCore`, which a worker may have found.
  void Fill(const Key& key, const Bitmap& bitmap, const Rect& opaqueCore);
  // Fills a reserved picture a band of rows at a time, top first, from `firstRow`; the band that ends the picture
  // brings its opaque core. False for a picture that has been forgotten. The first band comes at the end of a frame's
  // painting, when a large picture that the frame did not show has stopped showing.
  bool FillRows(const Key& key, const Bitmap& rows, int firstRow, const Rect& opaqueCore);
  // Whether a picture of that size gets a texture of its own.
  bool HasOwnTexture(int width, int height) const;

  int UploadCount() const { return uploadCount; }
  // What was filled since the last call.
  std::vector<TextureChange> TakeChanges() { return std::move(changes); }
  size_t TextureBytes() const;

 private:
  struct Page {
    std::unique_ptr<Texture> texture;
    Vec2 size;
    ShelfPacker packer;
    // Made for one large picture.
    bool isOwn = false;
  };

  struct Entry {
    Region region;
    Page* page = nullptr;
    ShelfPacker::Box box;
    int64_t lastUsed = 0;
  };

  // The picture's texture is made as it is first filled, and those of large pictures unused for more frames than
  // that go first. None for a picture forgotten meanwhile.
  Entry* BeginFilling(const Key& key, int64_t unusedFrames);
  // Once all its rows are there.
  void Filled(const Entry& entry, const Rect& opaqueCore);
  void FindRoom(Entry& entry, int width, int height);
  // The shared page goes first.
  Page& AddPage(int width, int height, bool isShared = false);
  void Evict(int64_t unusedFrames, bool sparesSharedPage);

  Renderer& renderer;
  // The shared page is the first.
  std::list<Page> pages;
  std::unordered_map<Key, Entry, KeyHash> entries;
  int64_t frame = 0;
  bool hasWholeFrame = false;
  // The shared page is still the first picture's.
  bool isFirstPage = false;
  int uploadCount = 0;
  std::vector<TextureChange> changes;
};

}  // namespace pelmora
