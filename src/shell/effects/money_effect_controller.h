#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "shell/effects/money_effect.h"

namespace pelmora {

struct RewardRandom;

// Shows the short effects, above every popup, that confirm a gain or give a notice. All points are world points.
class MoneyEffectController : public Component {
 public:
  // `parentPool` is a fitted canvas.
  MoneyEffectController(Node& parentPool, Template effectTemplate)
      : parentPool(parentPool), effectTemplate(std::move(effectTemplate)) {}

  void InitState(Vec2 energy, Vec2 coin, Vec2 gem);

  void SpawnEffect_FlyUp(Vec2 posSpawn, GiftType itemType, int value, Color colorText = kWhite,
                         const FlyOptions& options = {});
  void SpawnEffectText_FlyUp(Vec2 posSpawn, std::string_view value, Color colorText = kWhite,
                             const FlyOptions& options = {});

  // Bursts of icons. Seven to nine fly straight, and every one runs `actionCome`.
  void SpawnEffect_GoDestination(Vec2 posSpawn, GiftType itemType, Action actionCome, Vec2 posCome,
                                 const FlyOptions& options = {});
  // They fly straight, and the first runs `actionCome`.
  void SpawnEffect_GoDestination2(Vec2 posSpawn, GiftType itemType, Action actionCome, Vec2 posCome, int numSpawn = 1,
                                  const FlyOptions& options = {});
  // They jump, and the last runs `actionCome`.
  void SpawnEffect_GoDestinationScale(Vec2 posSpawn, GiftType itemType, Action actionCome, Vec2 posCome,
                                      int numSpawn = 1, const JumpOptions& jump = {}, const FlyOptions& options = {});

  // The first free effect of that kind, or a new one. The caller activates it. Effects lent to a scene's canvas go
  // with the scene.
  MoneyEffect& GetPool(MoneyEffect::TypeMoveEffect kind);

 private:
  using Launch = Callback<MoneyEffect&, int>;

  MoneyEffect& Spawn(MoneyEffect::TypeMoveEffect kind, Vec2 at, const Ref<Node>& parent = nullptr);
  Routine Burst(Vec2 from, int count, Launch launch);

  Ref<Node> parentPool;
  Template effectTemplate;
  std::vector<Ref<MoneyEffect>> poolEffect;
  Vec2 posDestination_Enegry;
  Vec2 posDestination_Coin;
  Vec2 posDestination_Gem;
};

// A popup's panel with whatever sticks out of it, in the world: its ribbon, its close button.
Rect OutlineOf(const Node& panel);

// The two common uses of the root's controller: a claimed reward, and a video that could not be shown.
void FlyUpReward(Vec2 from, const RewardRandom& reward);
void ShowNoVideoNotice(Vec2 from);
// Beneath the popup that holds the button, where the screen has room for it, so that it hides none of the popup's
// words.
void ShowNoVideoNotice(const Node& button);

}  // namespace pelmora
