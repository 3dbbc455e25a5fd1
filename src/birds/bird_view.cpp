#include "birds/bird_base.h"
#include "birds/bird_line.h"
#include "birds/fsm_bird.h"
#include "engine/graphics/rig.h"
#include "engine/input/touch_area.h"
#include "engine/scene/template.h"

namespace pelmora {
namespace {

// The kinds of bird, each a skin of one rig. Their number is that of the art.
constexpr int kKinds = kBirdKinds;
// The rig is drawn in canvas units; a bird is about a perch's width.
constexpr float kRigScale = 1.0f / 55;
// As wide as a fingertip, which is a little more than the pitch of the perches.
constexpr Place kTouch{.at = {0, -0.05f}, .size = {1.7f, 1.75f}, .pivot = anchor::kBottom};
constexpr Vec2 kHitPoint{0, 0.8f};
constexpr float kSpeedMove = 11;
constexpr float kSpeedMoveToSlot = 12;
constexpr float kSpeedMoveInGadern = 3.3f;
// Along a curve as fast as straight across, so that a flight round the garden is over in a few seconds.
constexpr float kSpeedMovePathInGadern = kSpeedMoveInGadern;
constexpr float kSpeedMerge = 5.5f;

void BuildBird(Node& root, int kind) {
  root.SetPlace(kTouch);
  Node& scaleBody = root.AddChild("scaleBody", {.anchor = anchor::kBottom});
  Node& bodyNode = scaleBody.AddChild("body").SetScale(kRigScale);
  Rig& body = bodyNode.Add<Rig>("bird");
  body.SetSkin(fmt::format("k{}", kind));
  const BirdBase::Links links{
      .id = kind,
      .icon = fmt::format("birds/k{}_icon", kind),
      .scaleBody = scaleBody,
      .body = body,
      .fsm = root.Add<FSMBird>(),
      .clickBirdClass = root.Add<ClickBirdClass>(),
      .collider2D = root.Add<TouchArea>(),
      .hitLaserPoint = root.AddChild("hitLaserPoint", {.at = kHitPoint, .anchor = anchor::kBottom}),
      // Every other kind calls while it sits, so that the garden is never silent nor a din.
      .isCallSoundIdle = kind % 2 == 0,
  };
  BirdBase& bird = root.Add<BirdBase>(links);
  // The garden is large on screen, so its birds fly faster than the defaults.
  bird.speedMove = kSpeedMove;
  bird.speedMoveToSlot = kSpeedMoveToSlot;
  bird.speedMoveInGadern = kSpeedMoveInGadern;
  bird.speedMovePathInGadern = kSpeedMovePathInGadern;
  bird.speedMerge = kSpeedMerge;
}

const struct RegisterBirds {
  RegisterBirds() {
    for (int kind = 0; kind < kKinds; ++kind) {
      RegisteredTemplate(BirdTemplatePath(kind), [kind](Node& root) { BuildBird(root, kind); });
    }
  }
} kBirds;

}  // namespace

std::string BirdTemplatePath(int kind) { return fmt::format("Birds/Bird_{}", kind); }
}  // namespace pelmora
