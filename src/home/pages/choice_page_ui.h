#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class CanvasGroup;
class PageBase;

// A page's tab.
class ChoicePageUI : public Component {
 public:
  struct Links {
    Link<Node> iconObj;
    Link<CanvasGroup> sellectGruop;
    Link<Node> circleIconSellect;
    Link<Button> choiceBtn;
  };

  explicit ChoicePageUI(const Links& ui) : ui(ui) {}

  virtual void Init(PageBase& page);
  // A tab shows nothing that changes between visits.
  virtual void InitState() {}
  void OnClickChoicePage() const;
  void OnChoicePage() const;
  void OnHidePage() const;

 private:
  Links ui;
  Ref<PageBase> controller;
};

}  // namespace pelmora
