#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class Image;
class Label;
class StoryPanel;

// The story's part of the home screen: the hammers held, the progress, and the ways into the panel and the map.
class StoryHomeView : public Component {
 public:
  struct Links {
    Link<Node> hammerCounter;
    Link<Label> numHammerTxt;
    Link<Button> addHammerBtn;
    Link<Node> iconHammerTop;
    Link<Image> progessImg;
    Link<Label> progessTxt;
    Link<Button> openStoryBtn;
    Link<Button> openNewStoryBtn;
    Link<Node> notiCanBuildObj;
    Link<Label> numCanBuildTxt;
    Link<Node> storyBtnParents;
    Link<Node> parentBtnsBuild;
    Link<StoryPanel> storyPanel;
    Link<Node> parentUIHome;
  };

  explicit StoryHomeView(const Links& ui) : ui(ui) {}

  void Init();
  // For a visit without any story.
  void Hide() const;
  void UpdateUI() const;
  void CheckNotiCanBuild() const;

  // Flies the hammers won since the last visit to their counter.
  void ShowClaimHammer(const Action& onShowDone);
  void OpenStoryPanel() const;
  // The celebration, the chest, and then the map.
  void OnCompleteStory();

  StoryPanel& Panel() const { return *ui.storyPanel; }
  Node& ParentBtnsBuild() const { return *ui.parentBtnsBuild; }

 private:
  void OnFrame() override;

  void SetActiveNoti(bool isActive) const { ui.notiCanBuildObj->SetActive(isActive); }
  void ShowHammerAdd(int remeberHammer, int currentHammer, const Action& onShowDone);
  void OnClickOpenNewStory();
  void OnClickAddHammer();
  void ShowChest();
  Routine LeadToMap();

  Links ui;
};

}  // namespace pelmora
