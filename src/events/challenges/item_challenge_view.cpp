/*
 * Builds a collectible as a root node with a wiggling gift icon and an idle effect under it, and
 * puts the ItemChallenge component on the root.
 */
#include "events/challenges/challenge_controller.h"
#include "events/challenges/item_challenge.h"
#include "foundation/profile/gift_database.h"
#include "skin/skin.h"

namespace pelmora {

ItemChallenge& MakeItemChallenge(Node& parent, ChallengeType type) {
  // In world units, as the tiles are.
  constexpr float kSize = 1.25f;
  Node& root = parent.AddChild("ItemChallenge");
  const std::string sprite = GiftDatabase::GetIconItem(ChallengeController::GetGiftTypeItemChallenge(type));
  // The wiggle is on the child, so it leaves alone the root, whose position ItemChallenge::Init
  // sets.
  skin::Icon(root, "bodyMesh", {.size = kSize, .sprite = sprite}).GetNode().Add<skin::Wiggle>();
  skin::Emitter(root, "fxIdle", {.size = kSize});
  return root.Add<ItemChallenge>(type);
}

}  // namespace pelmora
