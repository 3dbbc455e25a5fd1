/*
 * Cuts boxes from horizontal shelves on a page, using the same kind of gap list for free heights
 * and for each shelf's free widths. Taking tries a close-fitting shelf, then a new one, then a
 * taller one. Giving back a shelf's last box returns its height to the page.
 */
#include "engine/graphics/render/shelf_packer.h"

#include <algorithm>

namespace pelmora {
namespace {

constexpr int kHeightStep = 8;

}  // namespace

std::optional<ShelfPacker::Box> ShelfPacker::Take(int width, int height) {
  if (width > pageWidth || height > pageHeight) return std::nullopt;
  // A height of 30 gives a shelf of 32, so a snug shelf may be up to 40 high. Once no new shelf
  // fits, one of up to 64 will do.
  const int shelfHeight = std::min(pageHeight, (height + kHeightStep - 1) / kHeightStep * kHeightStep);
  if (const std::optional<Box> snug = TakeFromShelves(width, height, shelfHeight + shelfHeight / 4)) return snug;
  if (const std::optional<int> top = rows.Take(shelfHeight)) {
    shelves.emplace(*top, Shelf{shelfHeight, Gaps(pageWidth)});
    return TakeFromShelves(width, shelfHeight, shelfHeight);
  }
  return TakeFromShelves(width, height, 2 * shelfHeight);
}

void ShelfPacker::GiveBack(const Box& box) {
  Shelf& shelf = shelves.at(box.top);
  shelf.columns.GiveBack(box.left, box.width);
  if (--shelf.boxCount > 0) return;
  rows.GiveBack(box.top, shelf.height);
  shelves.erase(box.top);
}

std::optional<ShelfPacker::Box> ShelfPacker::TakeFromShelves(int width, int lowest, int highest) {
  for (auto& [top, shelf] : shelves) {
    if (shelf.height < lowest || shelf.height > highest) continue;
    if (const std::optional<int> left = shelf.columns.Take(width)) {
      ++shelf.boxCount;
      return Box{*left, top, width};
    }
  }
  return std::nullopt;
}

std::optional<int> ShelfPacker::Gaps::Take(int length) {
  const auto gap = std::ranges::find_if(lengthAt, [length](const auto& each) { return each.second >= length; });
  if (gap == lengthAt.end()) return std::nullopt;
  const auto [start, gapLength] = *gap;
  lengthAt.erase(gap);
  if (gapLength > length) lengthAt[start + length] = gapLength - length;
  return start;
}

void ShelfPacker::Gaps::GiveBack(int start, int length) {
  // Joining with the gap after, then the one before, keeps touching gaps merged: with 0 to 10 and
  // 20 to 25 free, returning 10 to 20 leaves one gap of 25.
  if (const auto after = lengthAt.extract(start + length)) length += after.mapped();
  const auto gap = lengthAt.emplace(start, length).first;
  if (gap == lengthAt.begin()) return;
  auto& [startBefore, lengthBefore] = *std::prev(gap);
  if (startBefore + lengthBefore != start) return;
  lengthBefore += length;
  lengthAt.erase(gap);
}

}  // namespace pelmora
