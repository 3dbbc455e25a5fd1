#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class ChoicePageUI;
class PageController;

// A page's index in the pager.
enum class PageName { Shop, HomeDecor, Home, Team, Ranking };

// One page of the home screen.
class PageBase : public Component {
 public:
  explicit PageBase(PageName idPage) : idPage(idPage) {}

  virtual void Init(PageController& pager);
  // At each start of the page, for a page with something to refresh.
  virtual void InitState() {}
  virtual void OnChoicePage();
  virtual void OnHidePage();

  PageName IdPage() const { return idPage; }
  bool IsInited() const { return static_cast<bool>(controller); }

  // None for a page without a tab.
  Ref<ChoicePageUI> choicePageUI;

 private:
  PageName idPage;
  Ref<PageController> controller;
};

}  // namespace pelmora
