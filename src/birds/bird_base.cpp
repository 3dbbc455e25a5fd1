/*
 * Takes a bird from its seating through the finger's choice to its removal. Init resets the bird,
 * sends it to its perch and prepares the action that puts it to rest on arrival. From then on
 * hovering marks the bird in Level::birdChoosing, and lifting the finger either returns it to its
 * perch or passes it to the slot controller, which decides whether there is room. Nearly every
 * step of the finger first asks for a running game, ready obstacles and a living bird in the
 * garden, while the lock count decides whether the bird may really move.
 */
#include "birds/bird_base.h"

#include "birds/extral_play_controller.h"
#include "birds/fsm_bird.h"
#include "birds/level.h"
#include "birds/map.h"
#include "birds/return_controller.h"
#include "birds/slot_controller.h"
#include "board/boosters/item_controller.h"
#include "board/boosters/sugget_use_item_in_game.h"
#include "board/game_play_controller.h"
#include "board/tutorials/tutorial_fun_controller.h"
#include "engine/core/random.h"
#include "engine/graphics/rig.h"
#include "engine/input/touch_area.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "platform/haptics/haptics.h"

namespace pelmora {
namespace {

constexpr float kOutlineWidth = 7;
constexpr Color kOutlineColor = Color::Hex(0xFFF6C8);
constexpr Color kOutlineRedColor = Color::Hex(0xFF3B30);
constexpr float kCallSpacing = 1;
constexpr float kDropHeight = 0.5f;
constexpr float kDepthPerOrder = 1.0f / 1000;
constexpr float kFarthestDepth = -100;

GamePlayController& Play() { return *GamePlayController::Instance(); }
Level& TheLevel() { return *Level::Instance(); }

bool IsAllExtralReady() { return Level::Instance()->extralPlayController->IsAllExtralReady(); }

}  // namespace

// A name other than the slot's and the flight's, kBird among them, falls to the floor layer.
Layer bird_layer::Of(std::string_view layerName) {
  if (layerName == kBirdSlot) return Layer::Hover;
  return layerName == kBirdFly ? Layer::Move : FloorLayer(0);
}

void ExtralLayer::Init(int base) {
  indexLayerBase = base;
  SetLayer(3, bird_layer::kBirdFly);
}

// The added 1 keeps the pictures in front of the bird even with a base and a first layer of 0. A
// bird at order 10 with base 2 and first layer 3 puts the picture at 10 + 1 + 2 + 3 = 16.
void ExtralLayer::SetLayer(int layer, std::string_view layerName) {
  for (const Record& record : records) {
    if (record.graphic)
      record.graphic->SetSorting(Sorting{bird_layer::Of(layerName), layer + 1 + indexLayerBase + record.firstLayer});
  }
}

BirdBase::BirdBase(const Links& ui)
    : id(ui.id),
      icon(ui.icon),
      fsm(ui.fsm),
      isCallSoundIdle(ui.isCallSoundIdle),
      scaleBody(ui.scaleBody),
      body(ui.body),
      clickBirdClass(ui.clickBirdClass),
      collider2D(ui.collider2D),
      hitLaserPoint(ui.hitLaserPoint) {}

// The bird must already have its perch in checkPointIn, which the direct flight reads without a
// check. Of posStart only the height counts.
void BirdBase::Init(Vec2 posStart, Vec2 /*posMiddle*/, Vec2 posSpawn, Action actionCome, bool isFlyOut,
                    float delayTimeFlyOut) {
  fsm->Init(*this);
  lockMoveCount = 0;
  timmerCallSound = timmerSoundIdle = timmerDelayIdle = 0;
  state = StateBird::Idle;
  onGround = isBirdInGadern = isDie = isMatch2Done = false;
  fsm->ClearFSM();
  fsm->state = FSMBird::StateFSM::Idle;
  birdsDependence.clear();
  clickBirdClass->Init(*this);

  GetNode().KillTweens();
  const auto corners = TheLevel().ScreenCorners();
  // A bird whose place lies right of the middle enters from the right, one unit beyond the corner:
  // with a corner at x = 5 it starts at 6.
  const float x = posSpawn.x > 0 ? corners[1].x + 1 : corners[0].x - 1;
  GetNode().SetWorldPosition({x, posStart.y});
  // Runs when the flight reaches its middle point. The perch is tested again, since the bird may
  // have lost it on the way.
  readyAction = {this, [this, actionCome] {
                   if (actionCome) actionCome();
                   fsm->ChangeState(FSMBird::StateFSM::Idle);
                   if (checkPointIn) ChangeLayer(checkPointIn->indexLayer, bird_layer::kBird);
                   TheLevel().CheckAllBirdReady();
                 }};
  if (isFlyOut) {
    flyInitRoutine = StartRoutine(FlyInLater(delayTimeFlyOut, posSpawn));
  } else {
    GetNode().SetWorldPosition({posSpawn.x, posSpawn.y + kDropHeight});
    FlyCome(checkPointIn->MiddlePoint(), posSpawn, readyAction, checkPointIn->branch);
  }
  EventBus::Listen(EventID::DISABLE_OUTLINE_BIRD, {this, [this](const Payload&) { DisableOutLine(); }});
  // The payload may name one bird, which then stays while the others leave; without one, a null
  // reference lets every listening bird fly out.
  EventBus::Listen(EventID::FLY_OUT_RANDOM, {this, [this](const Payload& sender) {
                                               const auto* const bird = std::any_cast<Ref<BirdBase>>(&sender);
                                               FlyOutRandom(bird ? *bird : nullptr, true);
                                             }});
  // Equal to kCallSpacing, so the first highlight may chirp at once.
  timmerCallSound = 1;
  timmerDelayIdle = static_cast<float>(Random::Range(4, 6));
  isBirdInGadern = true;
}

// A bird that loses its perch during the delay starts no flight, and readyAction does not run from
// here.
Routine BirdBase::FlyInLater(float delay, Vec2 posSpawn) {
  co_await Seconds(delay);
  if (checkPointIn) FlyCome(checkPointIn->MiddlePoint(), posSpawn, readyAction, checkPointIn->branch);
}

// The count never falls below 0. The unlock event goes out at every release, even when locks
// remain: from 2 locks one release leaves 1, so a listener must still ask IsLockMove.
void BirdBase::SetLockMove(bool value) {
  lockMoveCount = value ? lockMoveCount + 1 : std::max(0, lockMoveCount - 1);
  if (!value) EventBus::Post(EventID::UNLOCK_MOVE_BIRD, Ref<BirdBase>(this));
}

// Reads only the other birds' own counts, not their ties, so birds tied to each other cannot send
// this into endless recursion.
bool BirdBase::IsLockMove() const {
  return lockMoveCount > 0 || std::ranges::any_of(birdsDependence, [](const Ref<BirdBase>& other) {
           return other && other->lockMoveCount > 0;
         });
}

void BirdBase::SetHasExtral(bool value) {
  hasExtralCount = value ? hasExtralCount + 1 : std::max(0, hasExtralCount - 1);
}

bool BirdBase::IsOutScreen() const {
  const Ref<Map> map = TheLevel().map;
  return map && !map->IsCheckPointInLimit(Position());
}

bool BirdBase::IsCanSellect() const {
  return IsAllExtralReady() && isBirdInGadern && !isDie && !IsLockMove() && TheLevel().slotController->IsHasSlot();
}

void BirdBase::OnHoverToBird() {
  Level& level = TheLevel();
  if (!Play().IsPlaying() || !level.isClickToScreen || !IsAllExtralReady() || !isBirdInGadern || isDie) return;
  // Comes before the lock test, so that a locked bird still answers the finger with its red
  // outline and a chirp.
  HightLight();
  // Holding the finger on the same bird must not restart the clip or post the event again, so
  // birdChoosing is compared here and set only at the end.
  if (level.birdChoosing != this && !IsLockMove()) {
    PlayAnim(SELLECT, true);
    fsm->ChangeState(FSMBird::StateFSM::Catching);
    EventBus::Post(EventID::CATCH_BIRD, Ref<BirdBase>(this));
    MusicManager::Instance()->PlayOneShot("bird_select");
  }
  level.birdChoosing = this;
}

void BirdBase::HightLight() {
  if (body->HasData()) body->SetOutline(IsLockMove() ? kOutlineRedColor : kOutlineColor, kOutlineWidth);
  if (timmerCallSound >= kCallSpacing) {
    MusicManager::Instance()->PlayOneShot(NameMusic::Fly, "chirp", audioCallSource);
    timmerCallSound = 0;
  }
}

void BirdBase::DisableOutLine() { body->SetOutline(Color(), 0); }

void BirdBase::OnNoneSellect() {
  if (!Play().IsPlaying() || !IsAllExtralReady() || !isBirdInGadern || isDie) return;
  DisableOutLine();
  // A locked bird only loses its outline and its place as the chosen one; its state stays.
  if (!IsLockMove()) fsm->ChangeState(FSMBird::StateFSM::FlyCurrentCheckPoint);
  TheLevel().birdChoosing = nullptr;
  EventBus::Post(EventID::EXIT_BIRD, Ref<BirdBase>(this));
}

void BirdBase::OnChoiceBird() {
  if (Play().IsPlaying() && IsAllExtralReady() && isBirdInGadern && !isDie) OnChoiceBirdHandle(false);
}

// Tests only the lock and the room in the slots, so a caller that skips OnChoiceBird must itself
// see to the running game and the living bird.
void BirdBase::OnChoiceBirdHandle(bool isUseManget) {
  if (IsLockMove()) return;
  Level& level = TheLevel();
  // Tied birds go together, so there must be room for all of them and this one: with 3 ties, 3
  // empty slots are refused and 4 are enough.
  if (!birdsDependence.empty() && std::ssize(birdsDependence) >= level.slotController->GetNumSlotEmpty()) return;
  DisableOutLine();
  // Kept before CheckSlot, so that the perch can still be freed should checkPointIn be cleared by
  // then, as one FlyToSlot does.
  const Ref<CheckPointTran> perch = checkPointIn;
  const CheckSlotData data = level.slotController->CheckSlot(*this);
  if (!data.isHasSlot) {
    fsm->lockFSM = false;
    OnNoneSellect();
    return;
  }
  isBirdInGadern = false;
  // Another bird may have taken the perch meanwhile, and its claim must stand.
  if (perch && perch->birdOn == this) perch->birdOn = nullptr;
  GamePlayController& play = Play();
  Level::Instance()->returnController->SetLockReturn(true);
  Level::Instance()->returnController->AddStack({this, data.slot});
  fsm->lockFSM = true;
  Level::Instance()->extralPlayController->CheckExtrals(*this, data.isMerge, isUseManget);
  EventBus::Post(EventID::EXIT_BIRD, Ref<BirdBase>(this));
  // The scene's core tutorial teaches tiles; only the obstacle lessons follow the birds.
  play.tutExtralController->NextTut();
  if (UseProfile::OnVibration()) Haptics::Get().Play(HapticKind::Selection);
  play.itemController->suggetUseItemInGame->ResetSugget();
}

// Picture, touch area and obstacles take the same layer together, so that the finger meets the
// bird that is drawn in front.
void BirdBase::ChangeLayer(int layer, std::string_view name) {
  sortingOrder = layer;
  layerName = name;
  body->SetSorting(Sorting{bird_layer::Of(name), layer});
  collider2D->SetSorting(Sorting{bird_layer::Of(name), layer});
  for (const Ref<ExtralLayer>& extral : extralsLayer) {
    if (extral) extral->SetLayer(layer, name);
  }
}

void BirdBase::ReloadCurrentLayer() {
  if (checkPointIn) ChangeLayer(checkPointIn->indexLayer, bird_layer::kBird);
}

// New pictures keep their own order until the next ChangeLayer; ReloadCurrentLayer brings that
// about for a perched bird.
void BirdBase::AddLayerExtral(const std::vector<Ref<ExtralLayer>>& layers) {
  extralsLayer.insert(extralsLayer.end(), layers.begin(), layers.end());
}

// Order 250 gives a depth of -0.25, and from order 100000 on the depth stays at -100.
void BirdBase::SetLayerPosZ() {
  GetNode().SetDepth(std::max(-static_cast<float>(sortingOrder) * kDepthPerOrder, kFarthestDepth));
}

void BirdBase::OnFrame() {
  if (timmerCallSound < kCallSpacing) timmerCallSound += FrameTime::Delta();
  PlaySoundIdle();
}

// The timer stands still while the bird is away from the garden, and goes on from the same value
// afterwards.
void BirdBase::PlaySoundIdle() {
  if (!isCallSoundIdle || !isBirdInGadern || isDie) return;
  timmerSoundIdle += FrameTime::Delta();
  if (timmerSoundIdle < timmerDelayIdle) return;
  timmerSoundIdle = 0;
  MusicManager::Instance()->PlayOneShot(NameMusic::Idle, "chirp", audioSourceIdle);
  timmerDelayIdle = static_cast<float>(Random::Range(5, 7));
}

// Both listeners capture this bird, so they must leave the bus with it.
void BirdBase::OnDestroy() {
  EventBus::Forget(EventID::DISABLE_OUTLINE_BIRD, Owner(this));
  EventBus::Forget(EventID::FLY_OUT_RANDOM, Owner(this));
  flyInitRoutine.Stop();
  dieRoutine.Stop();
}

}  // namespace pelmora
