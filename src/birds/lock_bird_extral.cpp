/*
 * Runs a cage that holds one bird until the bird carrying its key flies off in a match. Init
 * blocks the caged bird's moves and hangs the key, Appear waits for the landing and then shows
 * cage and key, and CheckExtralHandle recognises the key bird's match flight. PlayAnimEnd sends
 * the key to the cage and opens it through a chain of callbacks, the last of which gives the bird
 * its moves back. Either bird may be missing, so each use checks for it.
 */
#include "birds/lock_bird_extral.h"

#include "birds/extral_play_controller.h"
#include "birds/key_flight.h"
#include "birds/level.h"
#include "engine/core/log.h"
#include "engine/graphics/rig.h"

namespace pelmora {
namespace {

using namespace key_flight;

}  // namespace

LockBirdExtral::LockBirdExtral(const Links& ui)
    : HoldingExtral(ExtralPlayType::LockBird),
      key(ui.key),
      skeGrade(ui.skeGrade),
      posLock(ui.posLock),
      keyLayer(ui.keyLayer),
      cageLayer(ui.cageLayer) {}

void LockBirdExtral::Init(const ExtralPlayData& entry, int index) {
  ExtralPlayBase::Init(entry, index);
  if (data.birdParent) data.birdParent->SetLockMove(true);
  birdHasKey = HangToken(entry.extralValues.at(0), *key, kKeyOnBird);
  if (birdHasKey) idBirdHasKey = birdHasKey->id;
  skeGrade->GetNode().SetActive(false);
  key->SetActive(false);
  keyLayer->Init(LayerBase);
  cageLayer->Init(LayerBase);
  if (birdHasKey) birdHasKey->AddLayerExtral({keyLayer});
  if (data.birdParent) data.birdParent->AddLayerExtral({cageLayer});
}

Routine LockBirdExtral::Appear() {
  co_await Until([this] { return !data.birdParent || data.birdParent->onGround; });
  skeGrade->GetNode().SetActive(true);
  skeGrade->ClearTracks();
  PlaySound("cage_lock", heldSource);
  // isShut lives in the coroutine's frame, so the callback can set it while the routine is
  // suspended.
  bool isShut = false;
  skeGrade->Play("lock", false, {this, [&isShut] { isShut = true; }});
  co_await Until([&isShut] { return isShut; });
  if (birdHasKey) {
    co_await BringToken(*key, kKeyAppearAt, *birdHasKey, kKeyOnBird * 0.5f,
                        [this] { PlaySound("key_appear", tokenSource); });
  }
  // Set before the controller is told, so that it already holds when IsExtralsReady runs.
  isReady = true;
  Level::Instance()->extralPlayController->IsExtralsReady();
  if (data.birdParent) data.birdParent->ReloadCurrentLayer();
  if (birdHasKey) birdHasKey->ReloadCurrentLayer();
}

void LockBirdExtral::CheckExtralHandle(BirdBase& bird, StandingBase* /*stand*/, bool isFlyMatch3,
                                       bool /*isUseManget*/) {
  if (!isFlyMatch3 || state == StateExtral::Success || bird.id != idBirdHasKey) return;
  if (!birdHasKey || birdHasKey->isBirdInGadern) return;
  SolveWhenMerged(birdHasKey);
}

void LockBirdExtral::PlayAnimEnd() {
  Log::Debug("=============== Boom Done ");
  const Vec2 from = key->WorldPosition();
  // The key bird is leaving, so the key goes under the common parent and no longer follows it.
  key->SetParent(&Level::Instance()->BirdParent(), true);
  key->SetActive(true);
  // Earlier tweens must end before the two below start, or they could go on changing the same
  // scale and position.
  key->KillTweens();
  key->SetScale(1);
  key->Tween().Scale(kKeyLift, kKeyLiftTime).Then({this, [this] { PlaySound("get_key", tokenSource); }});
  const Vec2 to = posLock->WorldPosition();
  key->Tween().MoveWorld(to, Distance(from, to) / kKeySpeed).Then({this, [this] {
                                                                     skeGrade->ClearTracks();
                                                                     PlaySound("cage_open", heldSource);
                                                                     key->SetActive(false);
                                                                     if (data.birdParent)
                                                                       data.birdParent->SetHasExtral(false);
                                                                     if (birdHasKey) birdHasKey->SetHasExtral(false);
                                                                     skeGrade->Play(
                                                                         "lock3", false,
                                                                         {this, [this] {
                                                                            skeGrade->GetNode().SetActive(false);
                                                                            if (data.birdParent)
                                                                              data.birdParent->SetLockMove(false);
                                                                          }});
                                                                   }});
  // Runs at once, while the key is still in flight, since the tweens above are only started here.
  ExtralPlayBase::PlayAnimEnd();
}

void LockBirdExtral::ResetExtral() {
  // PlayAnimEnd moves the key under BirdParent, so destroying this node alone would not take it
  // along.
  key->Destroy();
  GetNode().Destroy();
}

void LockBirdExtral::OnDestroy() {
  StopRoutines();
  // The tweens' callbacks use this object, and ResetExtral may have destroyed the key already.
  if (key) key->KillTweens();
}

}  // namespace pelmora
