#pragma once

#include "engine/ui/scroll_view.h"

namespace pelmora {

// Shows the children of a horizontal scroll view one at a time, each as large as the view, and snaps to them after a
// swipe. Disabling the scroll view stops the swiping but not `GoToPage`.
class PageView : public Component {
 public:
  explicit PageView(ScrollView& scroller, int firstPage = 0);

  static PageView& AddTo(Node& viewport, int firstPage = 0);

  // Once the view has come to rest, with the page's index.
  Signal<int> settled;

  ScrollView& Scroller() const { return *scroller; }
  Node& AddPage(std::string name);
  int PageCount() const { return scroller->Content().ChildCount(); }
  // The page that is shown or being moved to.
  int CurrentPage() const { return currentPage; }
  void GoToPage(int page, bool isAnimated = true);

 private:
  void OnFirstFrame() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }

  void Arrange() const;
  void Snap();

  Ref<ScrollView> scroller;
  int currentPage;
  TweenHandle moving;
};

}  // namespace pelmora
