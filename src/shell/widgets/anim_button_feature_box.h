#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Image;

// Makes a feature's button bob while it is shown, and switches its outline.
class AnimButtonFeatureBox : public Component {
 public:
  struct Links {
    Link<Node> outLine;
    Link<Node> ogMove;
    Link<Image> outLineBtn;
  };

  explicit AnimButtonFeatureBox(const Links& ui) : ui(ui) {}

  void OnOutLine() const;
  void OffOutLine() const;

 private:
  void OnEnable() override;
  void OnDisable() override { ui.ogMove->KillTweens(); }
  void Bob(float reach);

  Links ui;
};

}  // namespace pelmora
