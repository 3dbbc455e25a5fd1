/*
 * Lends short-lived effects out of a pool and launches them at world points. A request goes
 * through Spawn, which takes a free effect or makes one, hangs it on a canvas, activates it and
 * places it; a setter of the effect then tells it how to move. Bursts do the same once per piece
 * from a routine that goes on after the request has returned. An effect comes back to the pool by
 * deactivating itself, so nothing here hands it back. The free functions at the end go through the
 * root's controller and show nothing when there is none.
 */
#include "shell/effects/money_effect_controller.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/reward_random.h"
#include "shell/game_controller.h"
#include "shell/popups/base_box.h"

namespace pelmora {
namespace {

using Kind = MoneyEffect::TypeMoveEffect;

constexpr int kFewestPieces = 7;
constexpr int kMostPieces = 9;
// In world units.
constexpr float kPieceScatter = 0.3f;
constexpr float kPieceGap = 0.04f;

// Between a notice and the popup, and the room that the advert banner keeps at the foot of the screen.
constexpr float kNoticeGap = 24;
constexpr float kBannerRoom = 120;

// Where a notice about the button is spawned. In a popup it rises beneath the panel, or else above it, wherever the
// screen has the room, so that it hides none of the popup's words; elsewhere, or with no room, from the button.
Vec2 NoticePoint(const Node& button) {
  const Vec2 at = button.WorldPosition();
  const Node* box = &button;
  while (box && !box->Get<BaseBox>()) box = box->Parent();
  if (!box) return at;
  // The notice's sizes are in canvas units and the rectangles in world units, so each size is
  // scaled before the two are compared.
  const float scale = Camera::CanvasScale();
  const Rect popup = OutlineOf(box->Get<BaseBox>()->MainPanel());
  const Rect view = Camera::View();
  const float plate = MoneyEffect::kNoticePlateHeight * scale;
  const float rise = MoneyEffect::kNoticeRise * scale;
  const float gap = kNoticeGap * scale;
  const float lift = MoneyEffect::kNoticeLift * scale;
  // The centre of the notice as it first shows.
  const float beneath = popup.min.y - gap - rise - plate / 2;
  // The lift is taken off because the effect adds it again when it first shows. At scale 1, with
  // the view's foot at 0 and the popup's at 500, the centre is 500 - 24 - 190 - 52 = 234 and the
  // plate's lower edge 182, which clears the banner's 120, so the spawn point is 124.
  if (beneath - plate / 2 >= view.min.y + kBannerRoom * scale) return {at.x, beneath - lift};
  const float above = popup.max.y + gap + plate / 2;
  // Here the rise leads away from the popup, so its room is needed at the top of the view and not
  // in the gap.
  if (above + rise + plate / 2 <= view.max.y) return {at.x, above - lift};
  return at;
}

// None once the app is shutting down, when a popup that is torn down still claims its rewards.
Ref<MoneyEffectController> RootsController() { return GameController::ThisRun().moneyEffectController; }

}  // namespace

// Looks one level down: an inactive child adds nothing, and the children of a child are not
// visited.
Rect OutlineOf(const Node& panel) {
  Rect outline = panel.WorldRect();
  for (const Node* part : panel.Children()) {
    if (!part->IsActive()) continue;
    outline = outline.Union(part->WorldRect());
  }
  return outline;
}

void MoneyEffectController::InitState(Vec2 energy, Vec2 coin, Vec2 gem) {
  posDestination_Enegry = energy;
  posDestination_Coin = coin;
  posDestination_Gem = gem;
}

void MoneyEffectController::SpawnEffect_FlyUp(Vec2 posSpawn, GiftType itemType, int value, Color colorText,
                                              const FlyOptions& options) {
  MoneyEffect& effect = Spawn(Kind::FlyUp, posSpawn);
  if (options.isSpawnItemPlayer) {
    effect.SetMoveFlyUpCoinPlayer(itemType, value, colorText, options);
  } else {
    effect.SetMoveFlyUp(itemType, value, colorText, options);
  }
}

void MoneyEffectController::SpawnEffectText_FlyUp(Vec2 posSpawn, std::string_view value, Color colorText,
                                                  const FlyOptions& options) {
  MoneyEffect& effect = Spawn(Kind::FlyUp, posSpawn, options.parent);
  if (options.isSpawnItemPlayer) {
    effect.SetMoveTextFlyUpTypePlayer(value, colorText, options);
  } else {
    effect.SetMoveTextFlyUp(value, colorText, options);
  }
}

void MoneyEffectController::SpawnEffect_GoDestination(Vec2 posSpawn, GiftType itemType, Action actionCome, Vec2 posCome,
                                                      const FlyOptions& options) {
  // Captures by value, since the pieces are launched over later frames, when the caller's options
  // may be gone. Each piece carries the action, so it runs once per piece and must bear repeating.
  const auto launch = [=](MoneyEffect& piece, int) { piece.SetUpMoveCome(posCome, itemType, actionCome, options); };
  StartRoutine(Burst(posSpawn, Random::Range(kFewestPieces, kMostPieces + 1), {this, launch}));
}

void MoneyEffectController::SpawnEffect_GoDestination2(Vec2 posSpawn, GiftType itemType, Action actionCome,
                                                       Vec2 posCome, int numSpawn, const FlyOptions& options) {
  // The other pieces get an empty action. With a count of zero no piece is launched and the action
  // never runs.
  const auto launch = [=](MoneyEffect& piece, int index) {
    piece.SetUpMoveCome(posCome, itemType, index == 0 ? actionCome : Action(), options);
  };
  StartRoutine(Burst(posSpawn, numSpawn, {this, launch}));
}

void MoneyEffectController::SpawnEffect_GoDestinationScale(Vec2 posSpawn, GiftType itemType, Action actionCome,
                                                           Vec2 posCome, int numSpawn, const JumpOptions& jump,
                                                           const FlyOptions& options) {
  const auto launch = [=](MoneyEffect& piece, int index) {
    piece.SetUpMoveComeScale(posCome, itemType, index == numSpawn - 1 ? actionCome : Action(), options, jump);
  };
  StartRoutine(Burst(posSpawn, numSpawn, {this, launch}));
}

// Effects destroyed along with a scene's canvas leave empty references, which must go before the
// loop reads through them. A reused effect is returned still inactive, so a second call before it
// is activated would give out the same one.
MoneyEffect& MoneyEffectController::GetPool(Kind kind) {
  std::erase_if(poolEffect, [](const Ref<MoneyEffect>& effect) { return !effect; });
  for (const Ref<MoneyEffect>& effect : poolEffect) {
    if (effect->typeMoveEffect == kind && !effect->GetNode().IsActive()) return *effect;
  }
  auto& made = effectTemplate.Make<MoneyEffect>(parentPool.Get());
  made.typeMoveEffect = kind;
  poolEffect.emplace_back(made);
  return made;
}

MoneyEffect& MoneyEffectController::Spawn(Kind kind, Vec2 at, const Ref<Node>& parent) {
  MoneyEffect& effect = GetPool(kind);
  // Set on each spawn, as a reused effect may still hang on the canvas of its last use. The
  // position follows, so that it is the world point under the new parent.
  effect.GetNode().SetParent(parent ? parent.Get() : parentPool.Get(), false);
  effect.GetNode().SetActive(true).SetWorldPosition(at);
  return effect;
}

// Takes its arguments by value because they must last across the waits. Pieces start 0.04 seconds
// or more apart, so the ninth leaves at least 0.32 seconds after the first.
Routine MoneyEffectController::Burst(Vec2 from, int count, Launch launch) {
  for (int i = 0; i < count; ++i) {
    const Vec2 scatter{Random::Range(0.0f, kPieceScatter), Random::Range(0.0f, kPieceScatter)};
    launch(Spawn(Kind::MoveToCome, from + scatter), i);
    co_await RealSeconds(kPieceGap);
  }
}

void FlyUpReward(Vec2 from, const RewardRandom& reward) {
  if (const auto effects = RootsController()) {
    effects->SpawnEffect_FlyUp(from, reward.typeItem, reward.amount, kWhite, {.isUnlimitedItem = reward.isUnlimited});
  }
}

void ShowNoVideoNotice(Vec2 from) {
  if (const auto effects = RootsController()) {
    effects->SpawnEffectText_FlyUp(from, Localize("s_no_video"), kWhite, {.isSpawnItemPlayer = true});
  }
}

void ShowNoVideoNotice(const Node& button) { ShowNoVideoNotice(NoticePoint(button)); }

}  // namespace pelmora
