// The movements and clips of a bird: onto a perch, along a curve, into the house and back, out of the garden, the
// merge of a pair and the lightning's strike.
#include <algorithm>
#include <numeric>

#include "birds/bird_base.h"
#include "birds/fsm_bird.h"
#include "birds/level.h"
#include "birds/map.h"
#include "board/game_play_controller.h"
#include "engine/core/random.h"
#include "engine/graphics/rig.h"
#include "engine/input/touch_area.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/helper_geometry.h"
#include "platform/haptics/haptics.h"
#include "shell/effects/fx_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kDropTime = 0.5f;
// The garden is drawn larger than the units these lengths were set in; this many world units make one of them.
constexpr float kGardenUnit = 2.2f;
// Comes to 1.54 world units, the shortest stretch of a path on which a bird glides.
constexpr float kGlideLength = 0.7f * kGardenUnit;
constexpr float kFlyOutReach = 10 * kGardenUnit;
constexpr float kFlyOutPace = 0.65f;
constexpr float kFlyOutLeft = 150;
constexpr float kFlyOutRight = 230;
constexpr int kFlyOutLayer = 10;
constexpr float kMergePeak = 1.2f;
constexpr float kMergeGrow = 0.25f;
constexpr float kMergeShrink = 0.15f;
constexpr Vec2 kCombineOffset{0, 0.15f};
constexpr float kDieDelay = 0.4f;
constexpr int kStruckLayer = 1000;
constexpr float kSoundFade = 0.5f;
constexpr float kGroundingReach = 0.7f * kGardenUnit;

Level& TheLevel() { return *Level::Instance(); }

// Adds up the straight stretches between waypoints; a path of fewer than two points has length 0.
float PathLength(const std::vector<Vec2>& path) {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  return length;
}

}  // namespace

// Mirrors the body by the sign of its x scale. Taking the absolute size first makes repeated calls
// harmless: a bird already facing left stays so.
void BirdBase::Face(bool isRight) {
  Node& node = body->GetNode();
  const float size = std::abs(node.Scale().x);
  node.SetScale({isRight ? size : -size, node.Scale().y});
}

// StopFlySound may still be fading this source or may have left it at 0, so without the kill and
// the full volume the next flight could be silent.
void BirdBase::PlayFlySound() {
  flySoundFade.Kill();
  audioFlySource.SetVolume(1);
  MusicManager::Instance()->PlayOneShot(NameMusic::Fly, "fly", audioFlySource);
}

// The last half second of a flight onto a perch or a place, which comes after its arrival.
void BirdBase::Drop(Vec2 posTrans, Action actionCome, Ref<StandingBase> standing) {
  // The landing clip and the move start together, so the clip plays while the bird sinks.
  GroundingHandle(posTrans);
  GetNode().Tween().MoveWorld(posTrans, kDropTime).Then({this, [this, standing] {
                                                           onGround = true;
                                                           if (standing) standing->Shake();
                                                           StopFlySound();
                                                           SetLayerPosZ();
                                                         }});
  // Called at once, not after the drop. Coming last, it has the final word on state and layer, and
  // a flight that it starts kills the drop, so that onGround stays false.
  if (actionCome) actionCome();
}

// A bird that has flown out or is merging takes no other flight.
bool BirdBase::BeginFlight() {
  // A refused flight does nothing at all: the caller's arrival action never runs, so nothing may
  // depend on it for such a bird.
  if (state == StateBird::MoveRandom || state == StateBird::Match3) return false;
  onGround = false;
  state = StateBird::Flying;
  if (body->HasData()) PlayAnim(FLY, true);
  TheLevel().isBirdFlying = true;
  // Ends any earlier flight or drop before the new one is set up, otherwise two moves would pull
  // at the same node.
  GetNode().KillTweens();
  GetNode().SetParent(&TheLevel().BirdParent());
  return true;
}

void BirdBase::FlyCome(Vec2 posMiddle, Vec2 posTrans, Action actionCome, Ref<StandingBase> standing, float speed,
                       Ease typeMove) {
  if (!BeginFlight()) return;
  const float pace = speed == -1 ? speedMove : speed;
  // Measured to the final place, though the flight itself ends at the middle point. With 10 units
  // to go at speed 5 it lasts 2 seconds, and the drop adds half a second.
  const float seconds = Distance(Position(), posTrans) / pace;
  Face(posTrans.x > Position().x);
  PlayFlySound();
  GetNode().Tween().MoveWorld(posMiddle, seconds).Ease(typeMove).Then({this, [this, posTrans, actionCome, standing] {
                                                                         // Set before Drop, whose action may choose another
                                                                         // state, such as InSlot; the other way round that
                                                                         // state would be lost.
                                                                         state = StateBird::Idle;
                                                                         // A bird left of the middle looks right and one on
                                                                         // the right looks left, so both face inwards.
                                                                         Face(Position().x < 0);
                                                                         Drop(posTrans, actionCome, standing);
                                                                       }});
}

void BirdBase::FlyComePath(std::vector<Vec2> path, Vec2 posTrans, Action actionCome, Ref<StandingBase> standing,
                           float speed, Ease typeMove) {
  if (!BeginFlight()) return;
  const float pace = speed == -1 ? speedMove : speed;
  const float seconds = PathLength(path) / pace;
  PlayFlySound();
  // Which waypoint the bird has passed, found from the time flown, since the curve keeps an even pace.
  struct Progress {
    float flown = 0;
    size_t waypoint = 0;
    Vec2 last;
  };
  // Shared, because the step is kept by the tween and runs long after this function has returned;
  // its copies must go on counting in the same record.
  auto progress = std::make_shared<Progress>(Progress{.last = Position()});
  const float total = PathLength(path);
  const auto step = [this, path, progress, seconds, total] {
    progress->flown += FrameTime::Delta();
    // Compares with the previous frame, so the bird turns with the curve; with no sideways
    // movement it faces right.
    Face(Position().x >= progress->last.x);
    progress->last = Position();
    // On a path of length 8 flown in 10 seconds, 5 seconds give 4. A path without length counts as
    // fully flown, which also avoids dividing by 0.
    const float reached = seconds > 0 ? progress->flown / seconds * total : total;
    float along = 0;
    size_t waypoint = 0;
    // Finds the last waypoint passed. With stretches of 1, 2 and 5 and 4 flown, 1 and 3 are behind
    // the bird and 8 is not, so the waypoint is 2.
    for (size_t i = 1; i < path.size() && along + Distance(path[i - 1], path[i]) <= reached; ++i) {
      along += Distance(path[i - 1], path[i]);
      waypoint = i;
    }
    // Handles each waypoint once, so a clip is not restarted on every frame. If a slow frame
    // passes several, the last one decides the clip.
    for (; progress->waypoint < waypoint; ++progress->waypoint) {
      const size_t i = progress->waypoint + 1;
      // The stretch that ends at this waypoint decides: level or falling and long enough means
      // gliding, anything else means beating wings with their sound.
      if (path[i].y <= path[i - 1].y && Distance(path[i], path[i - 1]) >= kGlideLength) {
        PlayAnim(GLIDE, true);
      } else {
        PlayAnim(FLY, true);
        PlayFlySound();
      }
    }
  };
  GetNode()
      .Tween()
      .PathWorld(path, seconds)
      .Ease(typeMove)
      .OnStep({this, step})
      .Then({this, [this, posTrans, actionCome, standing] {
               state = StateBird::Idle;
               Drop(posTrans, actionCome, standing);
             }});
}

void BirdBase::FlyToSlot(Vec2 posMiddle, Vec2 posTrans, int indexLayer, Action actionCome) {
  FlyCome(posMiddle, posTrans,
          {this,
           [this, actionCome] {
             // Replaces the Idle that FlyCome set a moment before.
             state = StateBird::InSlot;
             if (actionCome) actionCome();
             // Emptied before it is called, so it runs once, and an action that it stores for a
             // later flight is not wiped.
             if (Action kept = std::exchange(actionComeDontDestry, {})) kept();
             // Undoes the inward turn at the end of FlyCome: in the house every bird looks right.
             Face(true);
           }},
          nullptr, speedMoveToSlot);
  // Takes effect at take-off, so the bird is drawn on the slot layer during the whole flight.
  ChangeLayer(indexLayer, bird_layer::kBirdSlot);
}

void BirdBase::FlyToSlot(Vec2 posMiddle, Vec2 posTrans, int indexLayer, Action actionCome, Action actionComeDontDestry,
                         Action /*actionScaleDone*/) {
  // Unlike the shorter form, this one gives the perch up before leaving. Only a claim that is
  // still this bird's own is cleared.
  if (checkPointIn) {
    if (checkPointIn->birdOn == this) checkPointIn->birdOn = nullptr;
    checkPointIn = nullptr;
  }
  FlyCome(posMiddle, posTrans,
          {this,
           [this, actionCome, kept = std::move(actionComeDontDestry)] {
             state = StateBird::InSlot;
             if (actionCome) actionCome();
             // Overwrites an action still waiting in the member, which then does not run; this
             // flight's own takes its place and is called at once.
             this->actionComeDontDestry = kept;
             if (Action held = std::exchange(this->actionComeDontDestry, {})) held();
             Face(true);
           }},
          nullptr, speedMoveToSlot);
  ChangeLayer(indexLayer, bird_layer::kBirdSlot);
}

// Needs an empty perch, since the one found is used without a check. The bird counts as being in
// the garden only on arrival, so the finger cannot choose it on the way.
void BirdBase::ComeToGadern() {
  state = StateBird::Flying;
  Level& level = TheLevel();
  const Ref<CheckPointTran> perch = level.map->GetCheckPointEmpty2();
  ChangeLayer(perch->indexLayer, bird_layer::kBirdFly);
  FlyCome(perch->MiddlePoint(), perch->StandPoint(), {this, [this, perch] {
                                                        isBirdInGadern = true;
                                                        fsm->lockFSM = false;
                                                        if (perch) ChangeLayer(perch->indexLayer, bird_layer::kBird);
                                                        fsm->ChangeState(FSMBird::StateFSM::Idle);
                                                      }});
  // Claimed at take-off rather than on arrival, so that the perch already counts as taken while
  // the bird is in the air.
  perch->birdOn = this;
  checkPointIn = perch;
  level.ReturnRequiremnt(id);
}

void BirdBase::FlyOutRandom(Ref<BirdBase> bird, bool isPlaySoundFly) {
  // The named bird is the one that stays: its movement stops and nothing else changes.
  if (bird && bird == this) {
    GetNode().KillTweens();
    return;
  }
  onGround = false;
  if (body->HasData()) PlayAnim(FLY, true);
  GetNode().KillTweens();
  const float turn = Random::Range(0, 10) % 2 == 0 ? kFlyOutLeft : kFlyOutRight;
  const Vec2 direction = Helper::GetDirectionFromAngle_2({0, -1}, turn);
  const Vec2 target = Position() + direction * kFlyOutReach;
  // The way is 22 units at 0.65 of the bird's speed; at speed 5 that is 3.25 a second, or nearly 7
  // seconds.
  GetNode().Tween().MoveWorld(target, kFlyOutReach / (kFlyOutPace * speedMove));
  if (isPlaySoundFly) PlayFlySound();
  GetNode().SetParent(&TheLevel().BirdParent());
  // From here on BeginFlight refuses the bird, so no later order brings it back.
  state = StateBird::MoveRandom;
  Face(target.x > Position().x);
  ChangeLayer(kFlyOutLayer, bird_layer::kBirdFly);
  DisableOutLine();
}

// Does not go through BeginFlight, so a bird in the Match3 state can still move. With
// isSetStateIdle false its state stays untouched, and other flights remain barred.
void BirdBase::FlyMerge(Vec2 posTrans, Action actionCome, float speed, bool /*isSound*/, bool isSetStateIdle) {
  if (isSetStateIdle) state = StateBird::Flying;
  if (body->HasData()) PlayAnim(IDLE, true);
  TheLevel().isBirdFlying = true;
  GetNode().KillTweens();
  GetNode().SetParent(&TheLevel().BirdParent());
  const float pace = speed == -1 ? speedMove : speed;
  GetNode()
      .Tween()
      .MoveWorld(posTrans, Distance(Position(), posTrans) / pace)
      .Ease(Ease::InBack)
      .Then({this, [this, posTrans, actionCome, isSetStateIdle] {
               if (isSetStateIdle) state = StateBird::Idle;
               GroundingHandle(posTrans);
               if (actionCome) actionCome();
             }});
}

void BirdBase::ActiveMatch2() {
  // An earlier scaling would work against the sequence. The body then starts from its slot size of
  // 0.7, grows to 1.2 and shrinks to nothing, 0.4 seconds in all, before it is switched off.
  scaleBody->KillTweens();
  scaleBody->SetScale({scaleBirdSlot, scaleBirdSlot});
  scaleBody->SetActive(true);
  Sequence(*this)
      .Append(scaleBody->Tween().Scale(kMergePeak, kMergeGrow).Ease(Ease::OutBack))
      .Append(scaleBody->Tween().Scale(0, kMergeShrink))
      .Call({this, [this] { DisableBody(); }});
  GameController::ThisRun()
      .fXController->GetFX(FXController::TypeFX::Combine)
      .SetWorldPosition(Position() + kCombineOffset);
  // The level is checked at once, without waiting for the birds to vanish.
  TheLevel().CheckAllRequiremnt();
  TheLevel().CheckPassLevel();
  if (UseProfile::OnVibration()) Haptics::Get().Play(HapticKind::Success);
}

void BirdBase::LightingHit() {
  fsm->ClearFSM();
  // Set before the clip starts, so that PlayAnimIdle, should an earlier clip's end still call it,
  // returns without replacing the death clip.
  isDie = true;
  // Struck birds leave the garden: their perch is free, and no chase can wake them.
  isBirdInGadern = false;
  if (checkPointIn && checkPointIn->birdOn == this) checkPointIn->birdOn = nullptr;
  collider2D->SetEnabled(false);
  GetNode().KillTweens();
  body->GetNode().KillTweens();
  PlayAnim(DIE, false);
  // The handle is kept so that OnDestroy can stop the wait if the bird goes first.
  dieRoutine = StartRoutine(HideBodyLater());
  ChangeLayer(kStruckLayer, bird_layer::kBirdSlot);
  GameController::ThisRun().fXController->GetFX(FXController::TypeFX::ExplosionLightning).SetWorldPosition(Position());
}

Routine BirdBase::HideBodyLater() {
  co_await Seconds(kDieDelay);
  DisableBody();
}

// Without data nothing plays and actionDone is dropped, so no step that must happen may hang on it
// alone.
void BirdBase::PlayAnim(std::string_view nameAnim, bool isLoop, Action actionDone) {
  if (!body->HasData()) return;
  body->ClearTracks();
  body->Play(nameAnim, isLoop, std::move(actionDone));
}

// Keeps itself going: each clip plays once, and its end calls this again for a new pick. Any other
// clip breaks the chain, since a replaced clip does not report its end.
void BirdBase::PlayAnimIdle() {
  if (isDie) return;
  if (IsKeptOutOfSight()) {
    // Leaves no current clip, which is how LookAboutOnceSeen recognises that nothing else has
    // started.
    body->ClearTracks();
    StartRoutine(LookAboutOnceSeen());
    return;
  }
  PlayAnim(Random::Range(0, 10) % 2 != 0 ? IDLE : IDLE_2, false, {this, [this] { PlayAnimIdle(); }});
}

bool BirdBase::IsKeptOutOfSight() const {
  // The test for an empty list matters, because all_of is true for one, and a bird that nothing
  // covers would count as hidden.
  if (!isBirdInCover || !checkPointIn || checkPointIn->checkPointsCover.empty()) return false;
  // One free covering perch is enough to bring the bird into sight.
  return std::ranges::all_of(checkPointIn->checkPointsCover,
                             [](const Ref<CheckPointTran>& cover) { return !cover->IsEmpty(); });
}

// Another clip, such as a flight after a chase, ends the wait.
Routine BirdBase::LookAboutOnceSeen() {
  co_await Until([this] { return !IsKeptOutOfSight() || !body->CurrentClip().empty(); });
  // When another clip ended the wait, that clip goes on undisturbed.
  if (body->CurrentClip().empty()) PlayAnimIdle();
}

void BirdBase::GroundingHandle(Vec2 /*posCome*/) {
  if (!body->HasData()) return PlayAnimIdle();
  PlayAnim(GROUNDING, false, {this, [this] { OnAnimEndDone(GROUNDING); }});
}

void BirdBase::GroundingHandle2(Vec2 posCome) { StartRoutine(GroundWhenNear(posCome)); }

// Waits until the bird is within 1.54 units of the point, so it must be called for a bird on its
// way there.
Routine BirdBase::GroundWhenNear(Vec2 posCome) {
  co_await Until([this, posCome] { return Distance(Position(), posCome) <= kGroundingReach; });
  PlayAnim(GROUNDING, false, {this, [this] { OnAnimEndDone(GROUNDING); }});
}

void BirdBase::OnAnimEndDone(std::string_view finished) {
  if (finished == GROUNDING) PlayAnimIdle();
}

void BirdBase::StopFlySound() {
  flySoundFade.Kill();
  // Fades from the present volume, so a second call during a fade goes on from there without a
  // jump.
  flySoundFade = Tweens::Value(*this, audioFlySource.Volume(), 0, kSoundFade,
                               [this](float volume) { audioFlySource.SetVolume(volume); });
}

void BirdBase::DisableBody() {
  scaleBody->SetActive(false);
  collider2D->SetEnabled(false);
}

void BirdBase::ActiveBody() {
  scaleBody->SetActive(true);
  // A struck bird may be shown again, but it no longer takes the finger.
  collider2D->SetEnabled(!isDie);
}

}  // namespace pelmora
