#include "shell/effects/money_effect_controller.h"

#include "engine/core/random.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/reward_random.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

using Kind = MoneyEffect::TypeMoveEffect;

constexpr int kFewestPieces = 7;
constexpr int kMostPieces = 9;
// In world units.
constexpr float kPieceScatter = 0.3f;
constexpr float kPieceGap = 0.04f;

// None once the app is shutting down, when a popup that is torn down still claims its rewards.
Ref<MoneyEffectController> RootsController() { return GameController::ThisRun().moneyEffectController; }

}  // namespace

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
  const auto launch = [=](MoneyEffect& piece, int) { piece.SetUpMoveCome(posCome, itemType, actionCome, options); };
  StartRoutine(Burst(posSpawn, Random::Range(kFewestPieces, kMostPieces + 1), {this, launch}));
}

void MoneyEffectController::SpawnEffect_GoDestination2(Vec2 posSpawn, GiftType itemType, Action actionCome,
                                                       Vec2 posCome, int numSpawn, const FlyOptions& options) {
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
  effect.GetNode().SetParent(parent ? parent.Get() : parentPool.Get(), false);
  effect.GetNode().SetActive(true).SetWorldPosition(at);
  return effect;
}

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

}  // namespace pelmora
