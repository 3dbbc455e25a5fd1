/*
 * Lays pages side by side in the content of a scroll view and brings one of them to rest in view.
 * The end of a drag picks a page by place and speed, and `GoToPage` scrolls there. In between, the
 * layout done every frame holds the offset at the current page.
 */
#include "engine/ui/page_view.h"

namespace pelmora {
namespace {

constexpr float kTurnTime = 0.3f;
// A swipe this fast turns the page however short it was.
constexpr float kFlickSpeed = 600;

}  // namespace

PageView::PageView(ScrollView& scroller, int firstPage) : scroller(scroller), currentPage(firstPage) {
  scroller.dragEnded.Listen({this, &PageView::Snap});
}

PageView& PageView::AddTo(Node& viewport, int firstPage) {
  return viewport.Add<PageView>(ScrollView::AddTo(viewport, Axis::Horizontal), firstPage);
}

Node& PageView::AddPage(std::string name) {
  Node& page = scroller->Content().AddChild(std::move(name));
  Arrange();
  return page;
}

void PageView::GoToPage(int page, bool isAnimated) {
  // The inner maximum keeps the range valid while there are no pages; the page is then 0.
  currentPage = std::clamp(page, 0, std::max(PageCount() - 1, 0));
  moving = scroller->ScrollTo(static_cast<float>(currentPage) * scroller->ViewLength(), isAnimated ? kTurnTime : 0);
  moving.Then({this, [this] { settled.Post(currentPage); }});
  if (!isAnimated) settled.Post(currentPage);
}

// Runs every frame, so that the pages follow the size of the window.
void PageView::Arrange() const {
  const Vec2 size = scroller->GetNode().Size();
  Node& content = scroller->Content();
  content.SetSize({size.x * static_cast<float>(PageCount()), size.y});
  for (int page = 0; page < PageCount(); ++page) {
    // The middle of a page, from the left edge of the content: at a width of 300, page 2 is
    // centred at 750.
    const Vec2 middle{(static_cast<float>(page) + 0.5f) * size.x, 0};
    content.Child(page).SetPlace({.at = middle, .size = size, .anchor = anchor::kLeft});
  }
  // Leaves the offset to a drag or a turn under way; at rest it keeps the page in view when the
  // width changes.
  if (!scroller->IsDragged() && !moving.IsPlaying()) scroller->SetOffset(static_cast<float>(currentPage) * size.x);
}

void PageView::Snap() {
  const float place = scroller->Offset() / scroller->ViewLength();
  const float velocity = scroller->Velocity();
  // At 1.1 pages a slow release goes back to page 1, while a fast swipe forward goes on to page 2.
  // Results beyond the ends are clamped by `GoToPage`.
  const float page = velocity > kFlickSpeed    ? std::ceil(place)
                     : velocity < -kFlickSpeed ? std::floor(place)
                                               : std::round(place);
  GoToPage(static_cast<int>(page));
}

}  // namespace pelmora
