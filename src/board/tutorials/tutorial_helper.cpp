/*
 * Drives a hand over three tiles with one endless sequence: it moves to a tile, presses, goes on,
 * then hides and begins again at the first. The handle kept in ThisRun lets a new call or KillMove
 * stop the running loop.
 */
#include "board/tutorials/tutorial_helper.h"

#include "board/item_tile.h"
#include "board/level_data_configs.h"

namespace pelmora {
namespace {

constexpr float kPressScale = 0.8f;
constexpr float kRestTime = 2;
constexpr float kReturnTime = 0.1f;

}  // namespace

void TutorialHelper::TutHandMove(Node& handTut, const std::vector<Ref<ItemTile>>& tutTile3) {
  if (tutTile3.size() != kMatchSize) return;
  // The old loop has to stop first, or two sequences would drive the hand.
  KillMove();
  const Vec2 start = tutTile3.front()->GetNode().WorldPosition();
  handTut.SetActive(true).SetScale(1).SetWorldPosition(start);

  const NodeTweener hand = handTut.Tween();
  Sequence loop(handTut);
  for (const Ref<ItemTile>& tile : tutTile3) {
    // The hand already stands on the first tile, so that one needs only the press.
    if (tile != tutTile3.front()) loop.Append(hand.MoveWorld(tile->GetNode().WorldPosition(), moveDuration));
    // One press is two loops of the yoyo: from 1 down to 0.8, then back to 1.
    loop.Append(hand.Scale(kPressScale, moveDuration).Ease(Ease::InOutQuad).Loops(2, Loop::Yoyo));
  }
  // The jump back to the start happens while the hand is hidden, and the two seconds of rest pass
  // before it shows again.
  ThisRun().firstMoveSequence =
      loop.Call({handTut, [&handTut, start] { handTut.SetActive(false).SetWorldPosition(start); }})
          .Interval(kRestTime)
          .Append(hand.Scale(1, kReturnTime))
          .Call({handTut, [&handTut] { handTut.SetActive(true); }})
          .Loops(kEndless);
}

}  // namespace pelmora
