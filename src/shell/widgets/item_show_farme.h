#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "services/segments/challenge_type.h"

namespace pelmora {

class Image;
class Label;

// The banner that slides in at the side of a level to catch a live event's collectibles and count them.
class ItemShowFarme : public Component {
 public:
  struct Links {
    Link<Image> iconItemImg;
    Link<Label> numItemTxt;
    Link<Node> contentRect;
  };

  explicit ItemShowFarme(const Links& ui) : ui(ui) {}

  void Init(ChallengeType challenge);
  // It leaves by itself, a while after the last showing.
  void Show(const Sprite& iconSpr, int amount);
  void UpdateScore(int amount);
  void Close();

  ChallengeType Type() const { return type; }
  // Collectibles fly here.
  Image& IconItemImg() const { return *ui.iconItemImg; }

 private:
  Links ui;
  ChallengeType type{};
  int currentScore = 0;
  RoutineHandle timer;
};

Template ItemShowFarmeTemplate();

}  // namespace pelmora
