/*
 * Keeps a garden's perches, picks the ones that birds may use and draws up the paths they fly.
 * InitState has to come before the searches and the random loops, since both work from the corners
 * it stores. GetCheckPoint and GetCheckPointEmpty2 shuffle the shared list itself, so a place in
 * the list stops matching a perch's number; FindById looks at the number.
 */
#include "birds/map.h"

#include "birds/bird_base.h"
#include "birds/fsm_bird.h"
#include "birds/level.h"
#include "board/game_play_controller.h"
#include "engine/core/random.h"
#include "foundation/util/helper_lists.h"

namespace pelmora {
namespace {

constexpr float kShakeDip = 0.12f;
constexpr float kShakeTime = 0.35f;
constexpr float kShortestDirection = 0.00001f;
constexpr int kFewestLoopPoints = 5;
constexpr int kMostLoopPoints = 9;

bool MayBeChased(const BirdBase& bird) {
  return bird.fsm->state != FSMBird::StateFSM::Catching && !bird.IsLockMove() && !bird.IsHasExtral();
}

}  // namespace

void StandingBase::Shake() {
  // Ends a shake still under way and restores the height, so that quick landings do not add up.
  // Each half then takes 0.175 seconds, down to 0.88 of the height and back.
  animShake.Complete();
  GetNode().SetScale(1);
  animShake = Tween().Scale(Vec2(1, 1 - kShakeDip), kShakeTime / 2).Ease(Ease::OutQuad).Loops(2, Loop::Yoyo);
}

bool CheckPointTran::IsOutScreen() const {
  const Ref<GamePlayController> play = GamePlayController::Instance();
  // Without a level in play no perch counts as outside, so RemoveCheckPointOutScreen keeps them
  // all.
  if (!play || !Level::Instance() || !Level::Instance()->map) return false;
  return !Level::Instance()->map->IsCheckPointInLimit(GetNode().WorldPosition());
}

void Map::Init(bool /*isRandomCheckPoint*/) {
  if (flockController) flockController->Init();
}

void Map::InitState(Vec2 topLeft, Vec2 topRight, Vec2 botLeft, Vec2 botRight) {
  posTopLeft = topLeft;
  posTopRight = topRight;
  posBotLeft = botLeft;
  posBotRight = botRight;
  isInitStateDone = true;
  for (int i = 0; i < std::ssize(checkPoints); ++i) checkPoints[i]->Init(i);
}

bool Map::IsCheckPointInLimit(Vec2 point) const {
  // Points on the border count as inside.
  return posTopLeft.x <= point.x && point.x <= posTopRight.x && posBotLeft.y <= point.y && point.y <= posTopRight.y;
}

Ref<CheckPointTran> Map::GetCheckPoint(bool isEmpty) {
  Helper::DisruptiveList(checkPoints);
  for (const Ref<CheckPointTran>& perch : checkPoints) {
    if (!IsCheckPointInLimit(perch->StandPoint())) continue;
    if (isEmpty ? perch->IsEmpty() : perch->birdOn && MayBeChased(*perch->birdOn)) return perch;
  }
  return nullptr;
}

Ref<CheckPointTran> Map::GetCheckPointEmpty2() {
  Helper::DisruptiveList(checkPoints);
  return GetCheckPointEmpty3(checkPoints, *this);
}

Ref<CheckPointTran> Map::GetCheckPointEmpty3(const std::vector<Ref<CheckPointTran>>& list, const Map& map) {
  if (list.empty()) return nullptr;
  const auto isInside = [&map](const Ref<CheckPointTran>& perch) {
    return map.IsCheckPointInLimit(perch->StandPoint());
  };
  for (const Ref<CheckPointTran>& perch : list) {
    if (perch->IsEmpty() && isInside(perch)) return perch;
  }
  // Two birds may then share a perch, but the bird stays where the player can reach it.
  const auto inside = std::ranges::find_if(list, isInside);
  return inside == list.end() ? list.front() : *inside;
}

std::array<Vec2, 4> Map::GetPathGoToCheckPoint(Vec2 origin, Vec2 targer) const {
  const Vec2 d = targer - origin;
  const float length = d.Length();
  // When both points coincide the direction stays zero, which avoids a division by zero and puts
  // all four points in one place.
  const Vec2 u = length > kShortestDirection ? d / length : Vec2();
  // The path bends to one side and then the other. From (0, 0) to (4, 0), the first bend lies 0.5
  // to 1 below the origin and the second 0.5 to 1 above (2, 0).
  const Vec2 a = origin + Vec2(u.y, -u.x) * Random::Range(0.5f, 1.0f);
  const Vec2 b = (origin + targer) / 2 + Vec2(-u.y, u.x) * Random::Range(0.5f, 1.0f);
  return {origin, a, b, targer};
}

std::vector<Vec2> Map::GetPathGoAround(Vec2 lastPost) const {
  return GetPathGoAround(lastPost, Random::Range(kFewestLoopPoints, kMostLoopPoints + 1));
}

std::vector<Vec2> Map::GetPathGoAround(Vec2 lastPost, int numPos) const {
  std::vector<Vec2> path;
  for (int i = 0; i < numPos; ++i) {
    path.emplace_back(Random::Range(posTopLeft.x, posTopRight.x), Random::Range(posBotLeft.y, posTopLeft.y));
  }
  path.push_back(lastPost);
  return path;
}

void Map::SetLayerCheckPoint() {
  std::vector<Ref<CheckPointTran>> sorted(checkPoints.rbegin(), checkPoints.rend());
  std::ranges::sort(sorted, [](const Ref<CheckPointTran>& a, const Ref<CheckPointTran>& b) {
    return a->GetNode().WorldPosition().y > b->GetNode().WorldPosition().y;
  });
  // Perches at heights 5, 3 and 1 get 100, 200 and 300, so a lower perch draws in front, with room
  // between two perches for a bird's own layers.
  for (int k = 0; k < std::ssize(sorted); ++k) sorted[k]->indexLayer = SPACE_LAYER_CHECK_POINT * (k + 1);
}

void Map::RemoveCheckPointOutScreen() {
  // The perches that remain keep their numbers, so gaps may appear and FindById returns none for a
  // removed one.
  std::erase_if(checkPoints, [](const Ref<CheckPointTran>& perch) { return perch->IsOutScreen(); });
}

Ref<CheckPointTran> Map::FindById(int id) const {
  const auto found =
      std::ranges::find_if(checkPoints, [id](const Ref<CheckPointTran>& perch) { return perch->id == id; });
  return found == checkPoints.end() ? nullptr : *found;
}

}  // namespace pelmora
