#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

// Shows the popups that are due on arriving home one after another, most important first. Whoever announces a popup
// must add exactly one, and each must post `EventID::CLOSE_POPUP` as it ends; until then the screen takes no taps.
class SuggetPopupHomeController : public Component {
 public:
  enum class PriovitySugget {
    Normal,
    Important,
    HighQuality,
    Special,
    SupperShow,
    EpicShow,
    LegendaryShow,
    // Goes to a list of its own, which its owner drives and which holds back everything else.
    SuperStarLegendaryShow = 100,
  };
  struct SuggetPopupData {
    Action actionShow;
    PriovitySugget priovity = PriovitySugget::Normal;
  };

  explicit SuggetPopupHomeController(Node& panelClearClick) : panelClearClick(panelClearClick) {}

  void Init();
  void RegisterSuggetPopupShow(bool isHasSuperStarLegendaryShow);
  void AddActionShow(SuggetPopupData act);
  // Announces and adds at once.
  void Enqueue(SuggetPopupData act);
  bool IsHasPopupShow() const { return numRegisterSugget > 0; }

  // Starts showing as soon as every announced popup has been added.
  void CheckStartShowSugget() { StartRoutine(ShowWhenComplete()); }
  void ShowPopup();
  void OnClosePopup() { ShowPopup(); }

  // Both show the next top-priority entry. The second releases the queue when there is none.
  void SuggetSuperStarLegendaryShow();
  void NextSuggetSuperStarLegendaryShow();

  Ref<Node> panelClearClick;
  bool IsHasSuperStarLegendaryShow = false;

 private:
  Routine ShowWhenComplete();

  std::vector<SuggetPopupData> actionsSuggetShowPopup;
  std::vector<SuggetPopupData> actionsSuggetSuperStarLegendaryShow;
  // Announced and not yet shown; added.
  int numRegisterSugget = 0;
  int numRegisterd = 0;
  bool isShowed = false;
};

}  // namespace pelmora
