#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Image;
class Label;
class ScoreIQController;
struct ComboData;

// The HUD's IQ score, with the current step of the combo chain on a bar that drains.
class ScoreIQView : public Component {
 public:
  struct Links {
    Link<Label> iqTxt;
    Link<Image> progessComboImg;
    Link<Label> comboTxt;
  };

  explicit ScoreIQView(const Links& ui) : ui(ui) {}

  void Init(ScoreIQController& scores);
  void AddCombo(const ComboData& step);
  void ResetCombo();
  void CoolDownCombo(float ratio);
  // Counts on from the number shown.
  virtual void UpdateIQValue();

 private:
  void ShowScore(int value);
  void ShowStep(int score, float ratio);

  Links ui;
  Ref<ScoreIQController> controller;
  TweenHandle textTween;
  int valueCache = 0;
};

// In the upper left corner of the HUD.
ScoreIQView& MakeScoreIQView(Node& hud);

}  // namespace pelmora
