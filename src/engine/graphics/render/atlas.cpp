#include "engine/graphics/render/atlas.h"

#include <bit>

#include "engine/graphics/screen.h"

namespace pelmora {
namespace {

// In frames. A full page gives up its oldest pictures first, and at last all that are not on the screen.
constexpr int64_t kEvictionAges[] = {1800, 120, 1};
constexpr int64_t kOwnTextureAge = 300;
constexpr int64_t kSweepInterval = 60;
// A picture that would take more than this part of the shared page gets its own texture.
constexpr float kLargestShare = 1.0f / 12;

float Area(Vec2 size) { return size.x * size.y; }

// Whether a picture of that size, with its border, gets a texture of its own rather than a place on the shared page.
// Its share is of the page's height rounded up to a power of two, so that a page cut to three screens takes the same
// pictures as the one of full height would.
bool IsLarge(Vec2 size, Vec2 sharedPage) {
  const Vec2 rounded(sharedPage.x, static_cast<float>(std::bit_ceil(static_cast<unsigned>(sharedPage.y))));
  return Area(size) > Area(rounded) * kLargestShare || size.x > sharedPage.x || size.y > sharedPage.y;
}

// Room for about three screens of pictures, and never less than the third size. Every pixel of a page is in memory
// from its making, so the full page is cut to the height that three screens of the window need. Making a texture clears
// all its memory, which for the full page takes milliseconds that the first picture should not wait for: until it is
// whole, the page has room for one screen.
Vec2 SharedPageSize(bool isFirstPicture) {
  constexpr Vec2 kSizes[] = {{1024, 512}, {1024, 1024}, {1024, 1536}, {1024, 2048}, {2048, 2048}, {4096, 2048}};
  constexpr size_t kSmallestFull = 2;
  const float screens = isFirstPicture ? 1 : 3;
  for (size_t i = isFirstPicture ? 0 : kSmallestFull; i < std::size(kSizes); ++i) {
    if (Area(kSizes[i]) >= screens * Area(Screen::Size())) return kSizes[i];
  }
  return std::end(kSizes)[-1];
}

// The part of a bordered picture where a filtered point shows only the opaque `core`, in texels from the border's
// corner. The border repeats the edge, so a core that reaches an edge reaches into the border too; a filter reads up to
// a texel away.
std::optional<Rect> SafelyOpaque(const Rect& core, Vec2 size) {
  constexpr float kFilterReach = 1;
  const Rect bordered{core.min + Vec2(core.min.x > 0 ? 1 : 0, core.min.y > 0 ? 1 : 0),
                      core.max + Vec2(core.max.x < size.x ? 1 : 2, core.max.y < size.y ? 1 : 2)};
  const Rect safe{bordered.min + Vec2(kFilterReach, kFilterReach), bordered.max - Vec2(kFilterReach, kFilterReach)};
  if (safe.min.x >= safe.max.x || safe.min.y >= safe.max.y) return std::nullopt;
  return safe;
}

}  // namespace

void Atlas::BeginFrame() {
  const Vec2 shared = SharedPageSize(!hasWholeFrame);
  if (pages.empty() || Area(pages.front().size) < Area(shared)) {
    if (isFirstPage && hasWholeFrame) {
      // After the first picture only what lay on shared pages is made again, which is so little that the workers
      // have it at once; pictures that are large beside the full page too keep their own.
      const auto isKept = [shared](const Page& page) { return page.isOwn && IsLarge(page.size, shared); };
      std::erase_if(entries, [&isKept](const auto& keyAndEntry) {
        const Page* const page = keyAndEntry.second.page;
        return page && !isKept(*page);
      });
      pages.remove_if([&isKept](const Page& page) { return !isKept(page); });
    } else {
      // A window that has grown needs all its pictures anew anyway.
      entries.clear();
      pages.clear();
    }
    AddPage(static_cast<int>(shared.x), static_cast<int>(shared.y), true);
    isFirstPage = !hasWholeFrame;
  }
  if (++frame % kSweepInterval == 0) Evict(kOwnTextureAge, true);
}

const Region* Atlas::Find(const Key& key) {
  const auto found = entries.find(key);
  if (found == entries.end()) return nullptr;
  found->second.lastUsed = frame;
  return &found->second.region;
}

const Region& Atlas::Add(const Key& key, const Bitmap& bitmap, Vec2 corner) {
  const Region& region = Reserve(key, bitmap.Width(), bitmap.Height(), corner);
  Fill(key, bitmap);
  return region;
}

const Region& Atlas::Reserve(const Key& key, int width, int height, Vec2 corner) {
  Entry entry{.lastUsed = frame};
  if (width > 0 && height > 0) {
    // A border keeps neighbours out of the filter.
    FindRoom(entry, width + 2, height + 2);
    const Vec2 size(width, height);
    const Vec2 upperLeft(entry.box.left + 1, entry.box.top + 1);
    const Vec2 texel(1 / entry.page->size.x, 1 / entry.page->size.y);
    entry.region = {entry.page->texture.get(),
                    {(upperLeft + Vec2(0, size.y)) * texel, (upperLeft + Vec2(size.x, 0)) * texel},
                    {corner, corner + size}};
  }
  return entries.emplace(key, entry).first->second.region;
}

Atlas::Entry* Atlas::BeginFilling(const Key& key, int64_t unusedFrames) {
  // A picture that took some frames to make may have been forgotten meanwhile.
  auto found = entries.find(key);
  if (found == entries.end() || !found->second.page) return nullptr;
  if (found->second.page->isOwn) {
    Evict(unusedFrames, true);
    found = entries.find(key);
    if (found == entries.end()) return nullptr;
  }
  return &found->second;
}

void Atlas::Fill(const Key& key, const Bitmap& bitmap, const Rect& opaqueCore) {
  const Entry* const entry = BeginFilling(key, 1);
  if (!entry) return;
  Texture& texture = *entry->page->texture;
  const int left = entry->box.left;
  const int top = entry->box.top;
  // The border repeats the picture's edge. A small picture goes up bordered at once; a large one, which should never
  // be in memory twice, goes up as it is, and its border a side at a time.
  constexpr int kLargestCopied = 64;
  if (bitmap.Height() <= kLargestCopied) {
    texture.Upload(left, top, bitmap.BorderedRows(0, bitmap.Height() + 2));
  } else {
    texture.Upload(left + 1, top + 1, bitmap);
    texture.Upload(left, top, bitmap.BorderedRows(0, 1));
    texture.Upload(left, top + bitmap.Height() + 1, bitmap.BorderedRows(bitmap.Height() + 1, 1));
    texture.Upload(left, top + 1, bitmap.Column(0));
    texture.Upload(left + bitmap.Width() + 1, top + 1, bitmap.Column(bitmap.Width() - 1));
  }
  Filled(*entry, opaqueCore);
}

bool Atlas::FillRows(const Key& key, const Bitmap& rows, int firstRow, const Rect& opaqueCore) {
  const auto found = entries.find(key);
  const Entry* const entry = firstRow == 0 ? BeginFilling(key, 0) : found == entries.end() ? nullptr : &found->second;
  if (!entry || !entry->page) return false;
  // The first band brings the border above the picture, and the last the one below.
  const bool isFirst = firstRow == 0;
  const bool isLast = firstRow + rows.Height() >= static_cast<int>(entry->region.bounds.Size().y);
  entry->page->texture->Upload(
      entry->box.left, entry->box.top + firstRow + (isFirst ? 0 : 1),
      rows.BorderedRows(isFirst ? 0 : 1, rows.Height() + (isFirst ? 1 : 0) + (isLast ? 1 : 0)));
  if (isLast) Filled(*entry, opaqueCore);
  return true;
}

void Atlas::Filled(const Entry& entry, const Rect& opaqueCore) {
  Texture& texture = *entry.page->texture;
  const Vec2 texel(1 / entry.page->size.x, 1 / entry.page->size.y);
  const Vec2 upperLeft(entry.box.left, entry.box.top);
  const Vec2 size = entry.region.bounds.Size();
  const Rect filled{upperLeft * texel, (upperLeft + size + Vec2(2, 2)) * texel};
  texture.ForgetOpaque(filled);
  if (const std::optional<Rect> opaque = SafelyOpaque(opaqueCore, size)) {
    texture.MarkOpaque({(upperLeft + opaque->min) * texel, (upperLeft + opaque->max) * texel});
  }
  changes.push_back({entry.page->texture.get(), filled});
  ++uploadCount;
}

bool Atlas::HasOwnTexture(int width, int height) const {
  // As `FindRoom` asks, with the border.
  return !pages.empty() && IsLarge(Vec2(width + 2, height + 2), pages.front().size);
}

size_t Atlas::TextureBytes() const {
  size_t bytes = 0;
  for (const Page& page : pages) bytes += static_cast<size_t>(Area(page.size)) * sizeof(Pixel);
  return bytes;
}

void Atlas::FindRoom(Entry& entry, int width, int height) {
  const auto takeFrom = [&](Page& page) {
    const std::optional<ShelfPacker::Box> box = page.packer.Take(width, height);
    entry.page = &page;
    entry.box = box.value_or(entry.box);
    return box.has_value();
  };

  Page& shared = pages.front();
  if (IsLarge(Vec2(width, height), shared.size)) {
    // A large picture no longer shown gives its texture back before another is made, so that a new scene's pictures
    // never stand in memory beside the old one's.
    Evict(1, true);
    Page& own = AddPage(width, height);
    own.isOwn = true;
    takeFrom(own);
    return;
  }
  if (takeFrom(shared)) return;
  for (const int64_t age : kEvictionAges) {
    Evict(age, false);
    if (takeFrom(shared)) return;
  }
  if (std::ranges::any_of(pages, takeFrom)) return;
  takeFrom(AddPage(static_cast<int>(shared.size.x), std::max(height, static_cast<int>(shared.size.y) / 2)));
}

Atlas::Page& Atlas::AddPage(int width, int height, bool isShared) {
  Page page{renderer.MakeTexture(width, height), {width, height}, {width, height}};
  Page& added = isShared ? pages.emplace_front(std::move(page)) : pages.emplace_back(std::move(page));
  changes.push_back({added.texture.get(), {{0, 0}, {1, 1}}});
  return added;
}

void Atlas::Evict(int64_t unusedFrames, bool sparesSharedPage) {
  const Page* const shared = &pages.front();
  std::erase_if(entries, [&](const auto& keyAndEntry) {
    const Entry& entry = keyAndEntry.second;
    if (frame - entry.lastUsed <= unusedFrames || (sparesSharedPage && entry.page == shared)) return false;
    if (entry.page) entry.page->packer.GiveBack(entry.box);
    return true;
  });
  pages.remove_if([shared](const Page& page) { return &page != shared && page.packer.IsEmpty(); });
}

}  // namespace pelmora
