#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class CanvasGroup;
class Image;
class Label;

// The story's bird speaking, line by line, between two black bars.
class ConversionStoryView : public Component {
 public:
  // A part that is laid out off the screen, and where it comes to.
  struct Slide {
    Ref<Node> node;
    Vec2 in;
    Vec2 out;
  };
  struct Links {
    Link<Button> skipBtn;
    Link<Button> nextBtn;
    Link<Label> conversionTxt;
    Link<Image> poorBirdObj;
    Link<Image> happyBirdObj;
    Link<CanvasGroup> conversionCG;
    Slide blackTopPanel;
    Slide blackBotPanel;
    Slide conversionPanel;
  };

  explicit ConversionStoryView(const Links& ui) : ui(ui) {}

  void Init();
  // `lines` are keys of the text table. With none there is nothing to show, and `done` runs at once.
  void Show(std::vector<std::string> lines, bool isHappyBird, const Action& done = {});
  void Next();
  void Close();

 private:
  void StartTyping();
  Routine RunText(std::string line);

  Links ui;
  std::vector<std::string> conversions;
  size_t currentIndexText = 0;
  Action actionConversionDone;
  RoutineHandle runTextCroutine;
};

}  // namespace pelmora
