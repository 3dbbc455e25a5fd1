/*
 * Hangs a tilted, bobbing hand picture under a plain tip node, so callers can move the tip without
 * disturbing the bob.
 */
#include "shell/widgets/pointing_hand.h"

#include "skin/motions.h"
#include "skin/pictures.h"

namespace pelmora {

Node& MakePointingHand(Node& parent, std::string name) {
  Node& tip = parent.AddChild(std::move(name));
  Node& hand = skin::Icon(tip, "picture", {.at = {30, -58}, .size = 170, .sprite = "icon/hand"}).GetNode();
  hand.SetRotation(24).Add<skin::Bob>(Vec2(9, -18), 0.9f);
  return tip;
}

}  // namespace pelmora
