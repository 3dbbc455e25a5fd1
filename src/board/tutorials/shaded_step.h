#pragma once

#include "board/tutorials/tutorial_base.h"

namespace pelmora {

class Image;

// A step that lays a shade and a hint over the screen. Any advance ends it.
class ShadedStep : public TutorialBase {
 public:
  struct Overlay {
    // Holds the other three.
    Link<Node> parentTut;
    Link<Image> panelBlack;
    Link<Node> tutObj;
    Link<Node> handTut;
  };

  explicit ShadedStep(const Overlay& overlay) : overlay(overlay) {}

  void Init(TutorialFunController& owner) override;
  bool IsCanEndTut() override { return true; }
  void OnEndTut() override;

 protected:
  // The shade starts clear.
  void ShowOverlay() const;
  void Darken() const;
  void PointAt(const Node& target) const;

  Overlay overlay;
};

}  // namespace pelmora
