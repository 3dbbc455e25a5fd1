#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace pelmora {

class CanvasGroup;
class Image;
class Label;

// One goal in the level's goal row: a kind of bird and how many are still needed. It ignores calls for other kinds.
class RequirementUI : public Component {
 public:
  struct Links {
    Link<Image> iconImg;
    Link<Image> tickedImg;
    Link<Label> requireTxt;
    // The whole card, which shows only where it has passed the level's title and clock.
    Link<CanvasGroup> group;
  };

  explicit RequirementUI(const Links& ui) : ui(ui) {}

  void Init(int idBird, const Sprite& icon, int numRequire);
  // Both take the world position of a place in the row. The first drops in from above, unseen until it has passed the
  // level's title and clock; the second slides over.
  void StartAnim(Vec2 position) const;
  void ResortRequirement(Vec2 position) const;

  void AddRequire(int idBird, int numRequire) const;
  void CompleteRequireTicked(int idBird) const;
  void CompleteRequire(int idBird);

  bool IsComplete() const { return isComplete; }

  // Runs when a completed goal has left, for the row to close the gap.
  Action onGone;

 private:
  void FlyAway();
  Vec2 InParent(Vec2 worldPoint) const;

  Links ui;
  int idBirdRequire = 0;
  bool isComplete = false;
};

// A board of 150 x 170 on two ropes.
RequirementUI& MakeRequirementUI(Node& parent);

}  // namespace pelmora
