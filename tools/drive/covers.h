#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace pelmora::drive {

// The texts in sight whose letters lie under something else: a neighbour's picture or text, drawn later across them.
//
// What covers a label is a picture or a text, drawn after it, that is neither above the label in the tree nor below it
// (a button's own face, or a label's own badge, is the label's to arrange), that shows mostly opaque through its
// groups, that adds no light, and whose opaque pixels lie over the letters' bodies (baseline to capitals) by a line of
// a pixel or two, such as a caret. A plain colour is opaque throughout; a picture counts by its own pixels, each mostly
// opaque as drawn, so neither the clear margin of an icon nor a soft glint across a button does.
//
// A text also may not lie across the edge of a neighbour's frame or field drawn before it, partly on it and partly off
// it, as a notice that rises across a text field does: a text belongs on its ground or off it.
//
// What does not count: anything drawn before the last ground, a picture that fills the whole view, such as a popup's
// shade or a page's backdrop. The screen beneath a popup is meant to lie under it, and its texts are no longer in view;
// so only the popup's own texts, and whatever lies over them, are held to this. A ground covers nothing itself.
class Covers {
 public:
  explicit Covers(const std::vector<DrawItem>& stage = DrawList::Collect());

  struct Flaw {
    const Node* by = nullptr;
    // Drawn over the letters, or else beneath them, with its edge across them.
    bool isAbove = true;

    std::string Describe() const;
  };

  // What hides the label of this node, or lies across it.
  std::optional<Flaw> Of(const Node& node) const;

 private:
  std::unordered_map<const Node*, Flaw> found;
};

}  // namespace pelmora::drive
