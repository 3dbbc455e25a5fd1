#pragma once

#include <optional>
#include <vector>

#include "home/pages/page_base.h"

namespace pelmora {

class Button;
class CanvasGroup;
class Label;
class LevelChestController;
class SaleHomeController;
class StartChestController;

// The middle page: the live events, the offers, both chests and the button that plays the next level.
class HomePage : public PageBase {
 public:
  struct Links {
    Link<Button> playBtn;
    // For hard and legendary levels, each with a label of its own.
    std::vector<Ref<Node>> hardModeObj;
    Link<Label> levelTxt;
    Link<Label> levelHardModeTxt;
    Link<Label> levelLegendaryModeTxt;
    Link<SaleHomeController> saleHomeController;
    Link<StartChestController> startChestController;
    Link<LevelChestController> levelChestController;
    Link<CanvasGroup> handTutPlayCG;
  };

  explicit HomePage(Links ui) : PageBase(PageName::Home), ui(std::move(ui)) {}

  // Only while the home scene is on stage.
  static HomePage& Get();

  void Init(PageController& pager) override;
  void InitState() override;
  void OnClickPlay();
  // Points a hand at the play button, for a player who is still new, once no tutorial points elsewhere.
  void SuggetClickPlayLevel();
  // A tutorial's hand is about to show: the hint gives way, and comes back when that hand has gone.
  void GiveWayToTutorialHand();

 private:
  void ShowLevel();

  Links ui;
  // Of the level to play. None when there is no such level yet.
  std::optional<int> idHardMode;
  TweenHandle suggetPlaySequence;
  RoutineHandle suggetClickPlayLevelCrout;
};

}  // namespace pelmora
