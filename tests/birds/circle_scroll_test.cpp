/*
 * Checks which entry each of five scrolling items shows for content lists longer and shorter than
 * the row of items, and for an empty one.
 */
#include "birds/circle_scroll_rect.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

// An item over a list of numbers that remembers what it last showed.
class NumberItem : public CircleScrollRectItemBase {
 public:
  explicit NumberItem(int length) : length(length) {}
  void RefreshItemContent(const std::any& content) override { shown = std::any_cast<int>(content); }
  std::any GetContentListItem(int index) override { return index; }
  int GetContentListLength() override { return length; }

  int length;
  // Stays -1 when no content was ever handed over, as with an empty list.
  int shown = -1;
};

using CircleScrollTest = EngineTest;

TEST_F(CircleScrollTest, ItemsWrapTheContentAroundTheMiddleOne) {
  // Item i shows entry i - 2, wrapped by the length: item 0 gives 5 of seven entries and 1 of
  // three.
  const struct {
    int length;
    std::vector<int> shown;
  } cases[] = {{7, {5, 6, 0, 1, 2}}, {3, {1, 2, 0, 1, 2}}, {0, {-1, -1, -1, -1, -1}}};
  for (const auto& [length, shown] : cases) {
    SCOPED_TRACE(length);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) {
      NumberItem& item = Node::MakeRoot("item").Add<NumberItem>(length);
      item.itemListIndex = i;
      item.RefreshContentListLength(5);
      got.push_back(item.shown);
      if (length == 0) EXPECT_EQ(item.contentListIndex, 0);
    }
    EXPECT_EQ(got, shown);
  }
}

}  // namespace
}  // namespace pelmora
