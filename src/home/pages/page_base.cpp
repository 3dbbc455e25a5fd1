/*
 * Storing the pager marks a page as set up; InitState runs then and at each choice, and the tab,
 * if present, follows.
 */
#include "home/pages/page_base.h"

#include "home/pages/choice_page_ui.h"
#include "home/pages/page_controller.h"

namespace pelmora {

void PageBase::Init(PageController& pager) {
  controller = pager;
  InitState();
}

void PageBase::OnChoicePage() {
  InitState();
  if (choicePageUI) choicePageUI->OnChoicePage();
}

void PageBase::OnHidePage() {
  if (choicePageUI) choicePageUI->OnHidePage();
}

}  // namespace pelmora
