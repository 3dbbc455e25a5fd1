#pragma once

#include <vector>

#include "home/pages/page_base.h"

namespace pelmora {

class PageView;

// The home screen's pages, side by side. Only the tabs turn them, and a page is set up when it is first asked for.
class PageController : public Component {
 public:
  // `pages` are in the order of `PageName`.
  PageController(std::vector<Ref<PageBase>> pages, PageView& horizontalScrollSnap);

  void Init();
  void ChangePage(PageName idPage, Callback<int> actionPageChangeDone = {});
  void OnPageChange(PageName idPage) const;
  PageBase& GetPage(PageName idPage) const { return *pages.at(static_cast<size_t>(idPage)); }
  // Swiping is always off, so there is nothing to lock.
  void LockScrollPage(bool /*isLock*/) const {}

  // While true the tabs do nothing.
  bool isLockSpace = false;

 private:
  std::vector<Ref<PageBase>> pages;
  Ref<PageView> horizontalScrollSnap;
  Callback<int> onSettled;
};

}  // namespace pelmora
