/*
 * Places birds in the house, decides whether two of them pair, and sends them back to the garden.
 * CheckSlot claims a place at once and leaves the outcome to the landing callback: a match goes to
 * the level, a mismatch goes through CheckWaring and SendBackWrongPair to the place's own delayed
 * send-back. A place counts as taken from the moment of the claim, so birds still in flight are
 * included wherever places are counted. Init must run before play, since it numbers the places and
 * empties them. The undo action and the developer keys end in the same OnClickSlot as the
 * send-back button.
 */
#include "birds/slot_controller.h"

#include "birds/bird_base.h"
#include "birds/level.h"
#include "birds/return_controller.h"
#include "board/boosters/item_controller.h"
#include "board/boosters/sugget_use_item_in_game.h"
#include "board/game_play_controller.h"
#include "engine/input/input.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/use_profile.h"
#include "platform/haptics/haptics.h"

namespace pelmora {
namespace {

constexpr float kSendBackDelay = 0.15f;
constexpr float kWrongPairWait = 0.3f;
constexpr float kShakeDegrees = 5;
constexpr float kShakeStep = 0.15f;
constexpr int kShakeSteps = 6;
constexpr int kDangerPlaces = 6;

Level& TheLevel() { return *Level::Instance(); }

}  // namespace

int SlotTran::IdBirdOn() const { return birdOn ? birdOn->id : -1; }

void SlotTran::OnClickSlot() {
  if (!birdOn || birdOn->state != StateBird::InSlot) return;
  // A send-back may already be pending for this place. Left running, it would send off whichever
  // bird took the place next.
  removeBirdRoutine.Stop();
  // The place is emptied before the bird is told to leave, so it already reads as free while
  // ComeToGadern runs.
  std::exchange(birdOn, nullptr)->ComeToGadern();
}

// Calling again before the delay is over restarts it, so a place has at most one send-back
// pending.
void SlotTran::ComeToGadernBird() {
  removeBirdRoutine.Stop();
  removeBirdRoutine = StartRoutine(SendBackLater());
}

Routine SlotTran::SendBackLater() {
  co_await Seconds(kSendBackDelay);
  // The place may have been emptied meanwhile, by the send-back button or a revive.
  if (const Ref<BirdBase> bird = std::exchange(birdOn, nullptr)) bird->ComeToGadern();
}

void SlotController::Init() {
  for (int i = 0; i < std::ssize(slots); ++i) slots[i]->Init(i);
}

int SlotController::GetNumSlotEmpty() const {
  return static_cast<int>(std::ranges::count_if(slots, [](const Ref<SlotTran>& slot) { return slot->IsEmpty(); }));
}

// Takes the first empty place. With kind 3 in place 0, another 3 goes to place 1 and isMerge is
// true on return, before it has landed; a 5 flies there too, but its landing starts the warning. A
// full house returns isHasSlot false and leaves the bird untouched.
CheckSlotData SlotController::CheckSlot(BirdBase& birdCome) {
  CheckSlotData data;
  const auto free = std::ranges::find_if(slots, [](const Ref<SlotTran>& slot) { return slot->IsEmpty(); });
  if (free == slots.end()) return data;
  SlotTran& slot = **free;
  const int index = static_cast<int>(free - slots.begin());
  // Claimed before the flight starts, so a second bird chosen meanwhile is given the next place.
  slot.birdOn = birdCome;
  data.isHasSlot = true;
  Level& level = TheLevel();
  level.CheckRequiremntTicked(birdCome.id);
  const Vec2 middle = slot.posMiddle->WorldPosition();
  const Vec2 stand = slot.posTrans->WorldPosition();
  // The first place has nothing before it to compare with, so the bird simply flies in and waits.
  if (index == 0) {
    birdCome.FlyToSlot(middle, stand, slot.indexLayer, {}, {});
  } else if (slots[0]->birdOn && slots[0]->birdOn->id == birdCome.id) {
    data.isMerge = true;
    // Both birds are held by Ref and tested on landing, because either may be gone by the time the
    // flight ends.
    const Ref<BirdBase> first = slots[0]->birdOn;
    const Ref<BirdBase> second = birdCome;
    birdCome.FlyToSlot(middle, stand, slot.indexLayer, {}, {this, [first, second] {
                                                              if (first && second)
                                                                TheLevel().Match2Bird(*first, *second);
                                                            }});
    level.CheckMatch2Bird();
  } else {
    birdCome.FlyToSlot(middle, stand, slot.indexLayer, {}, {this, [this] {
                                                              CheckWaring();
                                                              StartRoutine(SendBackWrongPair());
                                                            }});
  }
  return data;
}

// A mismatched bird leaves about 0.45 s after landing: 0.3 s here and 0.15 s in the place's own
// delay. The place is looked at again after the wait, as it may have been emptied by then. The
// bird in place 0 stays.
Routine SlotController::SendBackWrongPair() {
  co_await Seconds(kWrongPairWait);
  if (slots.size() > 1 && !slots[1]->IsEmpty()) slots[1]->ComeToGadernBird();
}

// Forgets the birds without flying them back and lifts the lock on returning. ResetSlot is the one
// that sends them home.
void SlotController::ReloadSlot() {
  Level::Instance()->returnController->SetLockReturn(false);
  for (const Ref<SlotTran>& slot : slots) slot->birdOn = nullptr;
}

// Unlike OnClickSlot, this also turns back birds that have not landed yet, since it does not look
// at their state.
void SlotController::ResetSlot() {
  for (const Ref<SlotTran>& slot : slots) {
    if (const Ref<BirdBase> bird = std::exchange(slot->birdOn, nullptr)) bird->ComeToGadern();
  }
}

void SlotController::OnClickSlot() {
  for (const Ref<SlotTran>& slot : slots) slot->OnClickSlot();
}

std::vector<Ref<BirdBase>> SlotController::GetBirdsInSlot() const {
  std::vector<Ref<BirdBase>> birds;
  for (const Ref<SlotTran>& slot : slots) {
    if (slot->birdOn) birds.push_back(slot->birdOn);
  }
  return birds;
}

void SlotController::CheckWaring() {
  for (const Ref<Node>& mark : warningScaleObj) mark->SetActive(true);
  if (houseParent) {
    // A warning during an earlier shake would otherwise start from a tilted house. Stopping the
    // old turn and setting the rotation to zero gives each shake the same start.
    houseParent->KillTweens();
    houseParent->SetRotation(0);
    houseParent->Tween()
        .Turn(kShakeDegrees, kShakeStep)
        .Loops(kShakeSteps, Loop::Yoyo)
        .Then({this, [this] {
                 for (const Ref<Node>& mark : warningScaleObj) mark->SetActive(false);
               }});
  }
  if (UseProfile::OnVibration()) Haptics::Get().Play(HapticKind::Failure);
  MusicManager::Instance()->PlayOneShot(NameMusic::WrongMove);
}

// True only with at least six birds and no two alike: kinds 1 to 6 are a danger, while 1, 1, 2, 3,
// 4, 5 are not.
bool SlotController::IsWarningDanger() const {
  if (std::ssize(GetBirdsInSlot()) < kDangerPlaces) return false;
  std::map<int, int> kinds;
  for (const Ref<BirdBase>& bird : GetBirdsInSlot()) ++kinds[bird->id];
  return std::ranges::none_of(kinds, [](const auto& kind) { return kind.second >= 2; });
}

// Closes the gap at idSlot by moving later birds one place down. The flights start first, because
// that loop reads each bird from its old place, which the shift below overwrites.
void SlotController::ReSortSlot(int idSlot) {
  for (size_t i = static_cast<size_t>(idSlot) + 1; i < slots.size(); ++i) {
    const SlotTran& before = *slots[i - 1];
    if (slots[i]->birdOn) {
      slots[i]->birdOn->FlyToSlot(before.posMiddle->WorldPosition(), before.posTrans->WorldPosition(),
                                  before.indexLayer, {});
    }
  }
  for (size_t i = static_cast<size_t>(idSlot); i + 1 < slots.size(); ++i) slots[i]->birdOn = slots[i + 1]->birdOn;
}

// With isUse false this only asks whether there is a bird to send back and changes nothing. The
// result tells that the house held a bird, not that one has left, since birds in flight are
// counted too.
bool ReturnController::Return(bool isUse) {
  GamePlayController& play = *GamePlayController::Instance();
  if (!play.IsPlaying()) return false;
  const size_t birds = Level::Instance()->slotController->GetBirdsInSlot().size();
  if (birds == 0 || !isUse) return birds > 0;
  Level::Instance()->slotController->OnClickSlot();
  play.itemController->suggetUseItemInGame->ResetSugget();
  return true;
}

// The developer keys, which stay live in every level: H undoes, Space sends the house's birds back.
void ReturnController::OnFrame() {
  if (Input::WasKeyPressed("h")) Return();
  if (Input::WasKeyPressed("space")) Level::Instance()->slotController->OnClickSlot();
}

}  // namespace pelmora
