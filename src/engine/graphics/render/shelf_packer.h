#pragma once

#include <map>
#include <optional>

namespace pelmora {

// Hands out the boxes of a page, in rows of like height, and takes them back.
class ShelfPacker {
 public:
  struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
  };

  ShelfPacker(int width, int height) : pageWidth(width), pageHeight(height), rows(height) {}

  std::optional<Box> Take(int width, int height);
  void GiveBack(const Box& box);
  bool IsEmpty() const { return shelves.empty(); }

 private:
  // The free stretches of a line.
  class Gaps {
   public:
    explicit Gaps(int length) : lengthAt{{0, length}} {}

    std::optional<int> Take(int length);
    void GiveBack(int start, int length);

   private:
    std::map<int, int> lengthAt;
  };

  struct Shelf {
    int height;
    Gaps columns;
    int boxCount = 0;
  };

  std::optional<Box> TakeFromShelves(int width, int lowest, int highest);

  int pageWidth;
  int pageHeight;
  Gaps rows;
  std::map<int, Shelf> shelves;  // By their tops.
};

}  // namespace pelmora
