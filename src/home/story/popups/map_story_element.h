/*
 * Declares a card of the story map together with the links and looks its view supplies. The map
 * calls Init once with the card's index, then InitState at each refresh.
 */
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class Image;
class Label;
class Sprite;
class StoryMap;

// One story's card on the map.
class MapStoryElement : public Component {
 public:
  // One look of the card.
  struct StateElementData {
    Color colorOutLineChapter;
    Color colorTextContent;
    std::string bgSpr;
    std::string titleSpr;
    // Greys the story picture as well as the one for stories to come.
    bool isIconGrey = false;
  };
  struct Links {
    Link<Image> bgImg;
    Link<Image> titleImg;
    Link<Label> chapterTxt;
    Link<Label> contentStoryTxt;
    // Starts the story.
    Link<Button> helpBtn;
    Link<Node> tutHelpObj;
    Link<Node> doneObj;
    Link<Node> lockObj;
    Link<Image> iconStory;
    // Lies over iconStory and is used only during the switch, where it brings in the finished
    // picture while the old one fades.
    Link<Image> iconFakeStory;
    Link<Image> iconCommingSoon;
    // The three looks are fixed when the card is built; InitState only chooses among them.
    StateElementData stateStoryPass;
    StateElementData stateStoryCurrent;
    StateElementData stateStoryLock;
  };

  explicit MapStoryElement(Links ui) : ui(std::move(ui)) {}

  void Init(StoryMap& owner, int index);
  void InitState(bool isCurrentStoryFinish, bool isAnimCompleteStory, bool isCommingSoon);

 private:
  void SetUpUI(const StateElementData& state) const;
  void ShowStory(bool isFinished) const;
  Sprite GetIconStory(bool isFinished) const;
  // The animated switch to the finished look.
  Routine ChangeStateUI();
  void OnClickHelp();

  Links ui;
  Ref<StoryMap> map;
  // Counts from 0. On the last card it equals the number of stories, so no story belongs to it.
  int idStory = 0;
};

}  // namespace pelmora
