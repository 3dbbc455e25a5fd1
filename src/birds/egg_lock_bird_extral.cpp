/*
 * Hides one bird in an egg until a hammer that rides on another bird breaks it. Init conceals the
 * held bird's kind, locks the bird and hangs the hammer; Appear shows egg and hammer once the held
 * bird has landed. A matching pair seen by CheckExtralHandle starts the solved step, after which
 * PlayAnimEnd flies the hammer to the egg and Break gives the bird back.
 */
#include "birds/egg_lock_bird_extral.h"

#include <fmt/format.h>

#include "birds/extral_play_controller.h"
#include "birds/level.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rig.h"

namespace pelmora {
namespace {

constexpr Vec2 kHammerOnBird{0, -1.5f};
constexpr Vec2 kHammerAppearAt{0, 2.15f};
// Where the hammer rests on its bird once it has arrived: at its feet, clear of its face.
constexpr Vec2 kHammerRest{0.42f, -0.55f};
// A scale, not a height: the hammer grows to one and a half times its size.
constexpr float kHammerLift = 1.5f;
constexpr float kHammerLiftTime = 0.35f;
constexpr float kSpinTime = 0.15f;
constexpr float kHalfTurn = 180;
constexpr float kRestingTurn = 0.703f;
constexpr float kHideHammerAfter = 0.2f;
// As the birds' flights, the hammer's pace is measured in garden units, 2.2 of ours each.
constexpr float kHammerSpeed = 7.5f * 2.2f;
constexpr float kShardsFrom = 0.5f;
constexpr float kShardsTo = 1.4f;
constexpr float kShardsTime = 0.45f;

}  // namespace

EggLockBirdExtral::EggLockBirdExtral(const Links& ui)
    : HoldingExtral(ExtralPlayType::EggLock),
      hammer(ui.hammer),
      hammerImg(ui.hammerImg),
      hammerIcon(ui.hammerIcon),
      skeEgg(ui.skeEgg),
      posLock(ui.posLock),
      fxEggDestroy(ui.fxEggDestroy),
      eggExtralLayer(ui.eggExtralLayer),
      hammerLayer(ui.hammerLayer) {}

void EggLockBirdExtral::Init(const ExtralPlayData& entry, int index) {
  ExtralPlayBase::Init(entry, index);
  if (BirdBase* const held = data.birdParent.Get()) {
    held->SetLockMove(true);
    held->DisableBody();
    // The real kind must be saved before it is overwritten, since Break restores it from here.
    remeberIDBirdParent = held->id;
    held->id = kHiddenKind;
  }
  // The level leaves out an egg entry without its three values or with a skin it has no picture for.
  idBirdHasKey = static_cast<int>(entry.extralValues.at(1));
  // Skins count from 0 for the pictures but from 1 in the rig: value 1 takes hammerIcon[1] and
  // "skin-2".
  const auto skin = static_cast<size_t>(entry.extralValues.at(2));
  if (skin < hammerIcon.size()) hammerImg->SetSprite(hammerIcon[skin]);
  birdHasKey = HangToken(entry.extralValues.at(0), *hammer, kHammerOnBird);
  skeEgg->SetSkin(fmt::format("skin-{}", skin + 1));
  skeEgg->GetNode().SetActive(false);
  hammer->SetActive(false);
  fxEggDestroy->SetActive(false);
  hammerLayer->Init(LayerBase);
  eggExtralLayer->Init(LayerBase);
  if (birdHasKey) birdHasKey->AddLayerExtral({hammerLayer});
  if (data.birdParent) data.birdParent->AddLayerExtral({eggExtralLayer});
}

Routine EggLockBirdExtral::Appear() {
  // A held bird that no longer exists also ends the wait, which could otherwise never finish.
  co_await Until([this] { return !data.birdParent || data.birdParent->onGround; });
  skeEgg->GetNode().SetActive(true);
  skeEgg->ClearTracks();
  PlaySound("egg_lock", heldSource);
  bool isDown = false;
  skeEgg->Play("1-fall", false, {this, [&isDown] { isDown = true; }});
  // The idle loop starts only after the fall clip's callback, so that it does not cut the fall
  // short.
  co_await Until([&isDown] { return isDown; });
  skeEgg->Play("2-idle", true);
  if (birdHasKey) {
    co_await BringToken(*hammer, kHammerAppearAt, *birdHasKey, kHammerRest,
                        [this] { PlaySound("hammer_appear", tokenSource); });
  }
  ExtralPlayController& controller = *Level::Instance()->extralPlayController;
  if (IsCampaign()) controller.InitDestroyExtralButton(ExtralPlayType::EggLock, *this);
  // The flag goes up before the controller is called, so it is already true during that call.
  isReady = true;
  controller.IsExtralsReady();
  if (data.birdParent) data.birdParent->ReloadCurrentLayer();
  if (birdHasKey) birdHasKey->ReloadCurrentLayer();
}

void EggLockBirdExtral::CheckExtralHandle(BirdBase& bird, StandingBase* /*stand*/, bool isFlyMatch3,
                                          bool /*isUseManget*/) {
  // Any pair of the hammer's kind solves the egg; it breaks once the hammer's own bird has been paired.
  if (!isFlyMatch3 || bird.id != idBirdHasKey) return;
  SolveWhenMerged(birdHasKey);
}

void EggLockBirdExtral::PlayAnimEnd() {
  const Vec2 from = hammer->WorldPosition();
  hammer->SetParent(&Level::Instance()->BirdParent(), true);
  hammer->SetActive(true);
  hammer->KillTweens();
  hammer->SetScale(1);
  hammer->Tween().Scale(kHammerLift, kHammerLiftTime).Then({this, [this] { PlaySound("get_hammer", tokenSource); }});
  // This spin never finishes by itself; the KillTweens in Break or OnDestroy ends it.
  hammer->Tween().Turn(kHalfTurn, kSpinTime).Ease(Ease::Linear).Loops(kEndless, Loop::Incremental);
  const Vec2 to = posLock->WorldPosition();
  // The time follows from the distance, so the pace is the same from any bird: at 16.5 units a
  // second, 3.3 units take 0.2 seconds. Arrival runs Break.
  hammer->Tween().MoveWorld(to, Distance(from, to) / kHammerSpeed).Then({this, [this] { Break(); }});
  ExtralPlayBase::PlayAnimEnd();
}

void EggLockBirdExtral::Break() {
  skeEgg->ClearTracks();
  // The body returns as the shell starts to break, but the kind and the lock wait for the clip's
  // end, so until then the bird still reads kHiddenKind.
  if (data.birdParent) data.birdParent->ActiveBody();
  PlaySound("egg_open", heldSource);
  skeEgg->Play("3-break", false, {this, [this] {
                                    skeEgg->GetNode().SetActive(false);
                                    if (BirdBase* const held = data.birdParent.Get()) {
                                      held->id = remeberIDBirdParent;
                                      held->SetLockMove(false);
                                      held->SetHasExtral(false);
                                    }
                                    if (birdHasKey) birdHasKey->SetHasExtral(false);
                                  }});
  // The endless spin has to stop before the resting angle is set, or it would go on turning the
  // hammer.
  hammer->KillTweens();
  hammer->SetRotation(kRestingTurn);
  StartRoutine(HideHammerLater());
  fxEggDestroy->SetActive(true);
  fxEggDestroy->KillTweens();
  fxEggDestroy->SetScale(kShardsFrom);
  fxEggDestroy->Tween().Scale(kShardsTo, kShardsTime);
  if (auto* const shards = fxEggDestroy->Get<Image>()) {
    shards->SetAlpha(1);
    // Growth and fade share the same 0.45 seconds, and the end of the fade hides the node.
    shards->Tween().Fade(0, kShardsTime).Ease(Ease::InQuad).Then({this, [this] { fxEggDestroy->SetActive(false); }});
  }
}

Routine EggLockBirdExtral::HideHammerLater() {
  co_await Seconds(kHideHammerAfter);
  hammer->SetActive(false);
}

void EggLockBirdExtral::ResetExtral() { GetNode().Destroy(); }

// This replaces the base's OnDestroy, so it has to stop the routines itself. PlayAnimEnd moves the
// hammer out to the level's bird root, so it is hidden and its tweens are ended here explicitly.
void EggLockBirdExtral::OnDestroy() {
  StopRoutines();
  if (hammer) {
    hammer->SetActive(false);
    hammer->KillTweens();
  }
}

}  // namespace pelmora
