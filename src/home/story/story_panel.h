#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class CanvasGroup;
class HammerTopUI;
class RewardStoryElement;

// The full-screen view in which the player builds: the elements' buttons, the hammers held and the progress.
class StoryPanel : public Component {
 public:
  struct Links {
    Link<CanvasGroup> canvasGroup;
    Link<Button> backHomeBtn;
    Link<Button> storyMapBtn;
    Link<HammerTopUI> hammerTopUI;
    Link<Node> hammerIcon;
    // Keeps taps from the panel.
    Link<Node> panelInteract;
    Link<CanvasGroup> buildBtnsParentCG;
    Link<CanvasGroup> buildBtnsTutParentCG;
    Link<Node> progessImg;
    Link<Node> contentReward;
    // Where the panel goes while it is open.
    Link<Node> parentActive;
  };

  explicit StoryPanel(const Links& ui) : ui(ui) {}

  // Throws outside the home scene.
  static StoryPanel& Get();

  void Init();
  void OpenPanel();
  void OnClickBackHome();

  // A build's effect has reached the row of marks.
  void OnElementBuildDone() const;
  void SetActivePanelInteract(bool isActive) const { ui.panelInteract->SetActive(isActive); }
  void SetActiveBuildBtns(bool isActive) const;
  void SetActiveBuildBtnsTut(bool isActive) const;

  // World points for effects to leave and to reach.
  Vec2 HammerPosition() const { return ui.hammerIcon->WorldPosition(); }
  Vec2 ProgressPosition() const { return ui.progessImg->WorldPosition(); }

 private:
  void InitRewards();
  void ReloadRewardProgess();
  void OnOpened();
  void OnClickStoryMap();

  Links ui;
  std::vector<Ref<RewardStoryElement>> lstRewards;
  Ref<Node> parentDeActive;
  int remeberIndexDeActive = 0;
};

}  // namespace pelmora
