#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class CanvasGroup;
class Graphic;

// One part of a tutorial page, whose groups, images or texts fade in or out together.
class TutPopupElement : public Component {
 public:
  enum class AnimObj { CanvasGroup, Image, Text };

  struct Links {
    std::vector<Ref<CanvasGroup>> canvasGroup;
    // These two are tinted white as they fade.
    std::vector<Ref<Graphic>> imageBG;
    std::vector<Ref<Graphic>> textContent;
  };

  explicit TutPopupElement(Links ui) : ui(std::move(ui)) {}

  // With `scales`, the element also grows as it is shown.
  void Init(bool scales);
  // Hides it.
  void InitState();
  // `actionDone` follows the last fade, and so never runs for an empty list.
  void PlayShow(AnimObj animObj, float timeShow, const Action& actionDone = {});
  void PlayEnd(AnimObj animObj, float timeShow, const Action& actionDone = {});

 private:
  TweenHandle Fade(AnimObj animObj, float from, float to, float seconds) const;

  Links ui;
  bool isScale = false;
};

}  // namespace pelmora
