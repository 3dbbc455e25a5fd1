// Plays a bird-pair level as a player would: it taps two birds of a kind that it can see, goal kinds first.
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "birds/bird_base.h"
#include "birds/bird_tutorials.h"
#include "birds/boom_extral.h"
#include "birds/extral_play_controller.h"
#include "birds/level.h"
#include "birds/lock_stand_extral.h"
#include "birds/slot_controller.h"
#include "board/game_play_controller.h"
#include "drive/arguments.h"
#include "drive/bird_play.h"
#include "drive/player.h"
#include "drive/stage.h"
#include "engine/input/picking.h"

namespace pelmora::drive {
namespace {

// The house takes a pair at once, but a bird still on its way blocks a tap on the one behind it.
constexpr double kBetweenTaps = 0.25;
constexpr double kLongestWait = 5;
constexpr double kLongestReach = 1.5;
constexpr int kMostRounds = 400;
constexpr int kMostInterruptions = 10;

Level& TheLevel() { return *Level::Instance(); }

// And no bird can be chosen before the obstacles have shown themselves.
bool IsPlaying() {
  const Ref<GamePlayController> play = GamePlayController::Instance();
  return play && play->State() == StateGame::Playing && Level::Instance()->extralPlayController->IsAllExtralReady();
}

bool HasLost() {
  const Ref<GamePlayController> play = GamePlayController::Instance();
  return play && play->State() == StateGame::Lose;
}

bool HasWon() {
  const Ref<GamePlayController> play = GamePlayController::Instance();
  return play && play->State() == StateGame::Win;
}

struct Reachable {
  Ref<BirdBase> bird;
  Vec2 point;
};

// The birds that stand still in the garden with some part under no other, by kind in the order first seen. A roped
// bird comes first of its kind, since it can only begin a pair: it takes the house's two places with the bird tied to
// it.
std::map<int, std::vector<Reachable>> ReachableBirds() {
  std::map<int, std::vector<Reachable>> found;
  const TapMap taps;
  for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
    for (const Ref<BirdBase>& bird : birds) {
      if (!bird || !bird->isBirdInGadern || bird->isDie || !bird->onGround || bird->IsLockMove()) continue;
      if (const std::optional<Vec2> point = taps.PointOn(bird->GetNode())) found[kind].push_back({bird, *point});
    }
  }
  for (auto& [kind, birds] : found) {
    std::vector<Reachable> ordered;
    for (const bool isRoped : {true, false}) {
      for (const Reachable& r : birds) {
        if (r.bird->isRoping == isRoped) ordered.push_back(r);
      }
    }
    birds = std::move(ordered);
  }
  return found;
}

bool IsGoalLeft(int kind) {
  const RequriemntData* const* goal = TheLevel().requirements.Find(kind);
  return goal && (*goal)->numFound < (*goal)->numRequire;
}

// The bombs still counting.
std::vector<Ref<BoomExtral>> LiveBombs() {
  std::vector<Ref<BoomExtral>> bombs;
  for (const Ref<ExtralPlayBase>& extral : Level::Instance()->extralPlayController->extralInGame) {
    auto* const bomb = dynamic_cast<BoomExtral*>(extral.Get());
    if (bomb && bomb->state == StateExtral::Life && !bomb->IsEndExtral()) bombs.emplace_back(bomb);
  }
  return bombs;
}

// A key bird of a stand still shut, with a bird of its kind to pair it with: a pair that frees a bird the goals may
// need.
std::optional<std::pair<Reachable, Reachable>> StandKeyPair(const std::map<int, std::vector<Reachable>>& reachable) {
  for (const Ref<ExtralPlayBase>& extral : Level::Instance()->extralPlayController->extralInGame) {
    auto* const stand = dynamic_cast<LockStandExtral*>(extral.Get());
    if (!stand || stand->state != StateExtral::Life) continue;
    for (const LockStandExtral::KeyElement& element : stand->KeyElements()) {
      const auto found = reachable.find(element.id);
      if (element.isClear || found == reachable.end()) continue;
      const auto isKeyBird = [&element](const Reachable& r) { return r.bird == element.birdHasKey; };
      const auto key = std::ranges::find_if(found->second, isKeyBird);
      const auto other = std::ranges::find_if(found->second, std::not_fn(isKeyBird));
      if (key == found->second.end() || other == found->second.end()) continue;
      // A roped bird goes first.
      if (other->bird->isRoping) return std::pair(*other, *key);
      return std::pair(*key, *other);
    }
  }
  return std::nullopt;
}

bool IsBombBird(const BirdBase& bird) {
  return std::ranges::any_of(LiveBombs(),
                             [&bird](const Ref<BoomExtral>& bomb) { return bomb->data.birdParent.Get() == &bird; });
}

// The bird that an obstacle's lesson points at, while its hand rests on it.
Ref<BirdBase> LessonBird() {
  const Ref<TutorialFunController>& lessons = GamePlayController::Instance()->tutExtralController;
  if (!lessons) return nullptr;
  for (const Ref<TutorialBase>& step : lessons->tutorials) {
    const auto* const lesson = dynamic_cast<const TutorialExtral*>(step.Get());
    if (lesson && lesson->IsTuting() && lesson->BirdFollow()) return lesson->BirdFollow();
  }
  return nullptr;
}

// Two birds of one kind: the bird a lesson points at and another of its kind, as a player follows the lesson; then a
// bomb's bird and its pair; then a locked stand's key bird and its pair; while a bomb's bird stands behind others, a
// pair of those nearest to it; then of a goal still open if it can, else of the kind that shows the most birds. No pair
// of a live bomb's kind leaves the bomb's bird behind.
std::optional<std::pair<Reachable, Reachable>> ChooseAnyPair() {
  const auto reachable = ReachableBirds();
  if (const Ref<BirdBase> pointed = LessonBird()) {
    const auto found = reachable.find(pointed->id);
    if (found != reachable.end()) {
      const auto isPointed = [&pointed](const Reachable& r) { return r.bird == pointed; };
      const auto shown = std::ranges::find_if(found->second, isPointed);
      const auto other = std::ranges::find_if(found->second, std::not_fn(isPointed));
      if (shown != found->second.end() && other != found->second.end()) return std::pair(*shown, *other);
    }
  }
  std::set<int> bombKinds;
  std::vector<Vec2> hiddenBombs;
  for (const Ref<BoomExtral>& bomb : LiveBombs()) {
    const Ref<BirdBase>& carrier = bomb->data.birdParent;
    bombKinds.insert(carrier->id);
    const auto found = reachable.find(carrier->id);
    const auto isCarrier = [&carrier](const Reachable& r) { return r.bird == carrier; };
    if (found == reachable.end() || std::ranges::none_of(found->second, isCarrier)) {
      hiddenBombs.push_back(carrier->Position());
      continue;
    }
    const auto other = std::ranges::find_if(found->second, std::not_fn(isCarrier));
    if (other != found->second.end()) return std::pair(*std::ranges::find_if(found->second, isCarrier), *other);
  }
  if (const auto keys = StandKeyPair(reachable)) return keys;
  const auto isOpen = [&bombKinds](int kind) { return !bombKinds.contains(kind); };
  if (!hiddenBombs.empty()) {
    const auto nearness = [&hiddenBombs](const std::vector<Reachable>& birds) {
      float nearest = std::numeric_limits<float>::max();
      for (const Reachable& bird : birds) {
        for (const Vec2 bomb : hiddenBombs) nearest = std::min(nearest, Distance(bird.bird->Position(), bomb));
      }
      return nearest;
    };
    const std::vector<Reachable>* closest = nullptr;
    for (const auto& [kind, birds] : reachable) {
      if (birds.size() >= 2 && isOpen(kind) && (!closest || nearness(birds) < nearness(*closest))) closest = &birds;
    }
    if (closest) {
      std::vector<Reachable> byNearness = *closest;
      std::ranges::sort(byNearness, {}, [&](const Reachable& r) { return nearness({r}); });
      return std::pair(byNearness[0], byNearness[1]);
    }
  }
  const std::vector<Reachable>* best = nullptr;
  for (const auto& [kind, birds] : reachable) {
    if (birds.size() < 2 || !isOpen(kind)) continue;
    if (IsGoalLeft(kind)) return std::pair(birds[0], birds[1]);
    if (!best || birds.size() > best->size()) best = &birds;
  }
  // Only a bomb's kind is left to pair.
  if (!best) {
    for (const auto& [kind, birds] : reachable) {
      if (birds.size() >= 2 && (!best || birds.size() > best->size())) best = &birds;
    }
  }
  if (!best) return std::nullopt;
  return std::pair((*best)[0], (*best)[1]);
}

// The same, with a roped bird first: it needs both places of the house, and could not join a bird waiting there.
std::optional<std::pair<Reachable, Reachable>> ChoosePair() {
  std::optional<std::pair<Reachable, Reachable>> pair = ChooseAnyPair();
  if (pair && pair->second.bird->isRoping) std::swap(pair->first, pair->second);
  return pair;
}

bool IsHouseEmpty() {
  return TheLevel().slotController->GetNumSlotEmpty() == std::ssize(TheLevel().slotController->slots);
}

// A bird that waits in the house alone, once it has arrived.
Ref<BirdBase> WaitingBird() {
  const std::vector<Ref<BirdBase>> inHouse = TheLevel().slotController->GetBirdsInSlot();
  if (inHouse.size() != 1 || inHouse.front()->state != StateBird::InSlot) return nullptr;
  return inHouse.front();
}

// Waits for nothing to fly in front of the bird, then taps it. False when it stays out of reach.
bool TapBird(Player& player, const Ref<BirdBase>& bird) {
  std::optional<Vec2> point;
  const auto isInReach = [&] {
    if (!bird || !bird->isBirdInGadern) return false;
    point = TapMap().PointOn(bird->GetNode());
    return point.has_value();
  };
  if (!player.WaitUntil(isInReach, kLongestReach)) return false;
  player.TapAt(*point);
  player.Wait(kBetweenTaps);
  return true;
}

// Pairs the bird that waits, or sends it back when no bird of its kind can be reached; a roped bird cannot join it.
void ReleaseTheHouse(Player& player, const BirdBase& waiting) {
  const auto reachable = ReachableBirds();
  const auto found = reachable.find(waiting.id);
  if (found != reachable.end()) {
    const auto free = std::ranges::find_if(found->second, [](const Reachable& r) { return !r.bird->isRoping; });
    if (free != found->second.end() && TapBird(player, free->bird)) return;
  }
  const TapMap taps;
  for (const Node* button : FindNodes("sendBackBtn")) {
    if (const std::optional<Vec2> point = taps.PointOn(*button)) return player.TapAt(*point);
  }
  Fail("a bird waits in the house, and neither its pair nor the send-back button can be reached");
}

}  // namespace

bool CanTapBird() { return IsPlaying() && Level::Instance() && !ReachableBirds().empty(); }

void LoseBirdLevel(Player& player) {
  if (!player.WaitUntil(IsPlaying, kLongestWait)) Fail("the bird level does not begin");
  if (LiveBombs().empty()) Fail("the bird level has no bomb to lose to");
  const auto sendBack = [&player] {
    const TapMap taps;
    for (const Node* button : FindNodes("sendBackBtn")) {
      if (const std::optional<Vec2> point = taps.PointOn(*button)) player.TapAt(*point);
    }
  };
  for (int round = 0; round < kMostRounds && !HasLost(); ++round) {
    if (player.WaitUntil([] { return IsPlaying() && WaitingBird(); }, kBetweenTaps)) sendBack();
    if (!player.WaitUntil([] { return HasLost() || (IsPlaying() && IsHouseEmpty()); }, kLongestWait)) {
      Fail("the house does not empty: {} birds in it", TheLevel().slotController->GetBirdsInSlot().size());
    }
    if (HasLost()) break;
    // One bird in and out again: a move on every bomb, and never a pair.
    const auto reachable = ReachableBirds();
    Ref<BirdBase> chosen;
    for (const auto& [kind, birds] : reachable) {
      for (const Reachable& target : birds) {
        if (!chosen && !IsBombBird(*target.bird) && !target.bird->isRoping) chosen = target.bird;
      }
    }
    if (!chosen) {
      player.Wait(kBetweenTaps);
      continue;
    }
    if (!TapBird(player, chosen) || HasLost()) continue;
    if (player.WaitUntil([] { return HasLost() || WaitingBird(); }, kLongestWait) && !HasLost()) sendBack();
  }
  if (!player.WaitUntil(HasLost)) Fail("the bomb does not go off");
}

void WinBirdLevel(Player& player, const std::function<void(Player&)>& clearTheWay) {
  int interruptions = 0;
  for (int round = 0; round < kMostRounds && !HasWon(); ++round) {
    if (player.WaitUntil([] { return IsPlaying() && WaitingBird(); }, kBetweenTaps)) {
      ReleaseTheHouse(player, *WaitingBird());
      continue;
    }
    if (!player.WaitUntil([] { return HasWon() || (IsPlaying() && IsHouseEmpty()); }, kLongestWait)) {
      if (++interruptions > kMostInterruptions) {
        std::string inHouse;
        for (const Ref<BirdBase>& bird : TheLevel().slotController->GetBirdsInSlot()) {
          inHouse += fmt::format(" {} of kind {} ({}{})", bird->GetNode().Name(), bird->id, EnumName(bird->state),
                                 bird->isRoping ? ", roped" : "");
        }
        Fail("the level stays paused or the house full: the state is {}, birds in the house:{}",
             EnumName(GamePlayController::Instance()->State()), inHouse);
      }
      clearTheWay(player);
      continue;
    }
    if (HasWon()) return;
    const auto pair = ChoosePair();
    if (!pair) {
      // Birds that are still settling come within reach after a moment.
      player.Wait(kBetweenTaps);
      continue;
    }
    // A roped bird fills the house with the bird tied to it; its own pair follows once that one has been sent back.
    if (pair->first.bird->isRoping) {
      TapBird(player, pair->first.bird);
      player.WaitUntil([] { return HasWon() || HasLost() || (IsPlaying() && (WaitingBird() || IsHouseEmpty())); },
                       kLongestWait);
      continue;
    }
    for (const Reachable& target : {pair->first, pair->second}) TapBird(player, target.bird);
  }
  if (!player.WaitUntil(HasWon)) Fail("the birds are paired but the level is not won");
}

}  // namespace pelmora::drive
