/*
 * Sets up the tabs and the home page at the start and other pages on first request, then keeps
 * pages, tabs and scroll position in step.
 */
#include "home/pages/page_controller.h"

#include "engine/ui/page_view.h"
#include "home/pages/choice_page_ui.h"

namespace pelmora {

PageController::PageController(std::vector<Ref<PageBase>> pages, PageView& horizontalScrollSnap)
    : pages(std::move(pages)), horizontalScrollSnap(horizontalScrollSnap) {}

void PageController::Init() {
  horizontalScrollSnap->Scroller().SetEnabled(false);
  // RunOnce uses the callback up, so a later settling does not repeat it.
  horizontalScrollSnap->settled.Listen({this, [this](int index) { onSettled.RunOnce(index); }});
  for (const auto& page : pages) {
    if (page->choicePageUI) page->choicePageUI->Init(*page);
  }
  PageBase& home = GetPage(PageName::Home);
  home.Init(*this);
  home.choicePageUI->OnChoicePage();
}

void PageController::ChangePage(PageName idPage, Callback<int> actionPageChangeDone) {
  const int index = static_cast<int>(idPage);
  if (PageBase& page = GetPage(idPage); !page.IsInited()) page.Init(*this);
  // Compared before GoToPage moves the pager. Asking for the current page refreshes nothing but
  // still takes the new callback.
  if (index != horizontalScrollSnap->CurrentPage()) OnPageChange(idPage);
  // Set before the move, and it replaces a callback still waiting from an earlier change, which
  // then never runs.
  onSettled = std::move(actionPageChangeDone);
  horizontalScrollSnap->GoToPage(index);
}

void PageController::OnPageChange(PageName idPage) const {
  for (const auto& page : pages) page->IdPage() == idPage ? page->OnChoicePage() : page->OnHidePage();
}

}  // namespace pelmora
