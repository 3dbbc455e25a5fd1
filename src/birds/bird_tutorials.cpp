#include "birds/bird_tutorials.h"

#include <array>
#include <limits>

#include "birds/bird_base.h"
#include "birds/extral_play_controller.h"
#include "birds/level.h"
#include "birds/map.h"
#include "board/game_play_controller.h"
#include "engine/graphics/canvas_group.h"
#include "engine/notices/event_bus.h"
#include "engine/scene/scenes.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"

namespace pelmora {
namespace {

constexpr float kFade = 0.3f;
constexpr float kHandGlide = 0.5f;
// From a bird's feet to the near edge of a panel that stands above or below it, clear of the bird and of the hand.
constexpr float kExplanationAbove = 1.78f;
constexpr float kExplanationBelow = 0.9f;
constexpr float kTapAbove = 1.95f;
constexpr float kTapBelow = 1.3f;
// Between the edges of the two panels.
constexpr float kPanelsGap = 0.3f;
// Birds this close in height stand in one row, and the explanation goes above.
constexpr float kOneRow = 1.0f;
// A panel may stand aside of its bird, as far as its tail still reaches, where that hides fewer birds: the nearest
// spots first.
constexpr std::array kLeans{0.0f, 0.5f, -0.5f, 1.0f, -1.0f};
// A bird counts as hidden under a panel that covers this share of its frame; one that the lesson is about, or that an
// obstacle binds, counts as this many others.
constexpr float kHidesBird = 0.2f;
constexpr int kOwnBirdWeight = 10;
// What it costs the explanation to stand on the other side of its bird, and the hand's panel to stand beyond the
// explanation, away from its bird.
constexpr int kOtherSide = 5;
constexpr int kFarFromBird = 100;
// The birds that a lesson teaches to tap are at least a pair.
constexpr size_t kPair = 2;
// A bird's position is at its feet; the finger touches them from below, so that the hand hangs under the bird and
// leaves the whole of it in sight.
constexpr Vec2 kOnBird{0.15f, -0.05f};

Level& TheLevel() { return *Level::Instance(); }

// The lowest edge of what shows in a subtree, or `below` when nothing does.
float LowestEdge(const Node& node, float below) {
  if (!node.IsActiveInTree()) return below;
  float lowest = below;
  if (node.Size().x > 0 && node.Size().y > 0) lowest = std::min(lowest, node.WorldRect().min.y);
  for (const Node* child : node.Children()) lowest = std::min(lowest, LowestEdge(*child, lowest));
  return lowest;
}

// Where the level's title, tag, clock and goal cards end, at the top of the screen: a panel stays below it.
float HudBottom(const Node& hud) {
  float bottom = hud.WorldRect().max.y;
  for (const std::string_view name : {"levelTxt", "hardTag", "legendaryTag", "clock", "requirementUIParent"}) {
    if (const Node* part = hud.Find(name)) bottom = std::min(bottom, LowestEdge(*part, bottom));
  }
  return bottom;
}

float HalfHeight(const CanvasGroup& panel) {
  const Node& bubble = *panel.GetNode().Find("note");
  return bubble.Size().y * bubble.WorldScale().y / 2;
}

// The centre of a panel whose near edge stands `clear` above or below a bird's feet.
float PanelY(const CanvasGroup& panel, float feetY, float clear, bool isAbove) {
  return isAbove ? feetY + clear + HalfHeight(panel) : feetY - clear - HalfHeight(panel);
}

int BirdsInGarden(int kind) {
  const auto* const birds = TheLevel().birdsInLevel.Find(kind);
  if (!birds) return 0;
  return static_cast<int>(
      std::ranges::count_if(*birds, [](const Ref<BirdBase>& bird) { return bird && bird->isBirdInGadern; }));
}

// The rect of a panel's note grown by half the gap that the panels keep between them.
Rect Spaced(const Rect& note) {
  const Vec2 gap{0, kPanelsGap / 2};
  return {note.min - gap, note.max + gap};
}

void FadeIn(CanvasGroup& panel) {
  panel.KillTweens();
  panel.GetNode().SetActive(true);
  panel.SetAlpha(0);
  panel.Tween().Fade(1, kFade);
}

}  // namespace

bool IsBirdLevelSpawned() {
  const Ref<GamePlayController> play = GamePlayController::Instance();
  return play && Level::Instance() && Level::Instance()->HasGarden() && Level::Instance()->map &&
         Level::Instance()->extralPlayController && Level::Instance()->extralPlayController->isSpawnedExtral;
}

void TutorialGamePlay2::Init(TutorialFunController& owner) {
  TutorialBase::Init(owner);
  tutObj->SetAlpha(0);
  tutObj->GetNode().SetActive(false);
}

int TutorialGamePlay2::TutKind() const {
  if (idBirdTut >= 0) return idBirdTut;
  for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
    if (!TheLevel().requirements.Contains(kind)) return kind;
  }
  return -1;
}

bool TutorialGamePlay2::IsCanShowTut() {
  if (!IsBirdLevelSpawned() || UseProfile::CurrentLevel() != 1 || !TutorialBase::IsCanShowTut()) return false;
  const int kind = TutKind();
  return kind >= 0 && BirdsInGarden(kind) == 0;
}

void TutorialGamePlay2::OnCreate() {
  EventBus::Listen(EventID::EXIT_BIRD, {this, [this](const Payload&) { OnExitBird(); }});
}

void TutorialGamePlay2::OnExitBird() {
  if (std::exchange(isShowing, false)) return controller->NextTut();
  if (controller && IsCanShowTut()) {
    isShowing = true;
    controller->StartTut();
  }
}

void TutorialGamePlay2::StartTut() { FadeIn(*tutObj); }

void TutorialGamePlay2::OnEndTut() {
  MarkDone();
  tutObj->KillTweens();
  tutObj->Tween().Fade(0, kFade).Then({this, [this] { tutObj->GetNode().SetActive(false); }});
}

void TutorialExtral::Init(TutorialFunController& owner) {
  TutorialBase::Init(owner);
  ui.parentTut->SetActive(false);
  ui.tutObjExtral->GetNode().SetActive(false);
  ui.tutObjSolve->GetNode().SetActive(false);
  isTuting = false;
  birdFollow = nullptr;
}

int TutorialExtral::ExtralKind() const {
  if (lesson.idBirdExtral >= 0 || !IsBirdLevelSpawned()) return lesson.idBirdExtral;
  if (lesson.isExtralByKey) return PairKind(0);
  for (const ExtralPlayData& entry : TheLevel().levelConfig.extralsConfig) {
    if (entry.type != lesson.typeExtral || !entry.birdParent) continue;
    if (entry.birdParent->id >= 0) return entry.birdParent->id;
    // An egg hides its bird's kind; the level still lists the bird under it.
    for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
      if (std::ranges::find(birds, entry.birdParent) != birds.end()) return kind;
    }
  }
  return -1;
}

int TutorialExtral::PairKind(size_t index) const {
  // A stand's first value leads its pairs.
  const size_t first = lesson.typeExtral == ExtralPlayType::LockStand ? 1 : 0;
  for (const ExtralPlayData& entry : TheLevel().levelConfig.extralsConfig) {
    if (entry.type != lesson.typeExtral) continue;
    const std::vector<std::pair<int, int>> pairs = bird_rules::Pairs(entry.extralValues, first);
    if (index < pairs.size()) return pairs[index].second;
  }
  return -1;
}

int TutorialExtral::SolveKind() const {
  if (lesson.idBirdSolve >= 0 || !IsBirdLevelSpawned()) return lesson.idBirdSolve >= 0 ? lesson.idBirdSolve : -1;
  if (!lesson.isSolveByKey) return ExtralKind();
  return PairKind(static_cast<size_t>(lesson.keyIndex));
}

std::vector<Ref<BirdBase>> TutorialExtral::KeyBirds() const {
  const int kind = SolveKind();
  const auto* const special = TheLevel().specialBirds.Find(kind);
  std::vector<Ref<BirdBase>> keys = special ? *special : std::vector<Ref<BirdBase>>();
  // A file that stands less than a pair of the kind on special points makes up the pair with the first others of it.
  if (const auto* const all = TheLevel().birdsInLevel.Find(kind)) {
    for (auto bird = all->begin(); keys.size() < kPair && bird != all->end(); ++bird) {
      if (std::ranges::find(keys, *bird) == keys.end()) keys.push_back(*bird);
    }
  }
  return keys;
}

int TutorialExtral::SolveBirdsInGarden() const { return static_cast<int>(SolveBirds().size()); }

bool TutorialExtral::IsCanShowTut() {
  return IsBirdLevelSpawned() && UseProfile::CurrentLevel() == lesson.levelUnlockExtral && TutorialBase::IsCanShowTut();
}

bool TutorialExtral::IsCanEndTut() { return SolveBirdsInGarden() <= lesson.numLeftBirdSolve; }

Ref<BirdBase> TutorialExtral::FirstBoundBird() const {
  const auto* const birds = TheLevel().birdsInLevel.Find(ExtralKind());
  if (!birds) return nullptr;
  const auto found =
      std::ranges::find_if(*birds, [](const Ref<BirdBase>& bird) { return bird && bird->IsHasExtral(); });
  return found == birds->end() ? nullptr : *found;
}

std::vector<Ref<BirdBase>> TutorialExtral::SolveBirds() const {
  std::vector<Ref<BirdBase>> birds;
  for (const Ref<BirdBase>& bird : KeyBirds()) {
    if (bird && bird->isBirdInGadern) birds.push_back(bird);
  }
  std::ranges::sort(birds, {}, [](const Ref<BirdBase>& bird) { return bird->Position().x; });
  return birds;
}

// Above its bird, or where the hand points higher up, below it, so that each panel keeps to its own bird; never above
// where it would cover the level's title, clock or goal cards. It takes the other side, or stands aside, where that
// hides fewer of the lesson's birds, both panels counted.
void TutorialExtral::ShowExplanation(const BirdBase& bird, const BirdBase* tapped) {
  const Vec2 feet = bird.Position();
  CanvasGroup& panel = *ui.tutObjExtral;
  const float aboveY = PanelY(panel, feet.y, kExplanationAbove, true);
  const bool canBeAbove = aboveY + HalfHeight(panel) <= HudBottom(*ui.parentTut->Parent());
  const bool prefersAbove = canBeAbove && (!tapped || tapped->Position().y < feet.y + kOneRow);
  std::optional<Spot> best;
  for (const bool isAbove : {prefersAbove, !prefersAbove}) {
    if (isAbove && !canBeAbove) continue;
    const float y = isAbove ? aboveY : PanelY(panel, feet.y, kExplanationBelow, false);
    for (const float lean : kLeans) {
      const Rect area = PanelArea(panel, feet, y, lean);
      int cost = HiddenBirds(area) + (isAbove == prefersAbove ? 0 : kOtherSide);
      if (tapped && !lesson.isTutBoom) cost += TapSpot(*tapped, Spaced(area)).cost;
      if (!best || cost < best->cost) best = Spot{y, isAbove, lean, cost};
    }
  }
  StandPanelBy(panel, feet, best->y, best->isAbove, best->lean);
  FadeIn(*ui.tutObjExtral);
}

// Below the hand, where it comes to rest (also while it is still gliding there), or over the bird; never on the
// explanation, and beyond it only where it leaves no room by the bird.
void TutorialExtral::ShowTapPanel(const BirdBase& bird) {
  CanvasGroup& panel = *ui.tutObjSolve;
  const Node& explanation = ui.tutObjExtral->GetNode();
  const std::optional<Rect> avoid =
      explanation.IsActive() ? std::optional(Spaced(explanation.Find("note")->WorldRect())) : std::nullopt;
  const Spot spot = TapSpot(bird, avoid);
  StandPanelBy(panel, bird.Position(), spot.y, spot.isAbove, spot.lean);
  FadeIn(panel);
}

TutorialExtral::Spot TutorialExtral::TapSpot(const BirdBase& bird, const std::optional<Rect>& avoid) const {
  const CanvasGroup& panel = *ui.tutObjSolve;
  const Vec2 feet = bird.Position();
  const float hud = HudBottom(*ui.parentTut->Parent());
  const float half = HalfHeight(panel);
  std::optional<Spot> best;
  const auto consider = [&](float y, bool isAbove, int cost) {
    if (isAbove && y + half > hud) return;
    for (const float lean : kLeans) {
      const Rect area = PanelArea(panel, feet, y, lean);
      if (avoid && area.Overlaps(*avoid)) continue;
      const int total = cost + HiddenBirds(area);
      if (!best || total < best->cost) best = Spot{y, isAbove, lean, total};
    }
  };
  consider(PanelY(panel, feet.y, kTapBelow, false), false, 0);
  consider(PanelY(panel, feet.y, kTapAbove, true), true, 0);
  if (!best && avoid) {
    consider(avoid->min.y - half, false, kFarFromBird);
    consider(avoid->max.y + half, true, kFarFromBird);
  }
  return best.value_or(Spot{PanelY(panel, feet.y, kTapBelow, false), false, 0, kFarFromBird});
}

int TutorialExtral::HiddenBirds(const Rect& area) const {
  const std::vector<Ref<BirdBase>> keys = KeyBirds();
  int hidden = 0;
  for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
    for (const Ref<BirdBase>& bird : birds) {
      if (!bird || !bird->isBirdInGadern || !bird->GetNode().IsActiveInTree()) continue;
      const Rect body = bird->GetNode().WorldRect();
      if (!body.Overlaps(area)) continue;
      const Vec2 shared = body.Intersection(area).Size();
      if (shared.x * shared.y < kHidesBird * body.Size().x * body.Size().y) continue;
      const bool isOwn = bird->IsHasExtral() || std::ranges::find(keys, bird) != keys.end();
      hidden += isOwn ? kOwnBirdWeight : 1;
    }
  }
  return hidden;
}

void TutorialExtral::FadeOut(CanvasGroup& panel, bool isHide) {
  panel.KillTweens();
  const TweenHandle fade = panel.Tween().Fade(0, kFade);
  if (isHide) fade.Then({this, [&panel] { panel.GetNode().SetActive(false); }});
}

void TutorialExtral::LockFlock() const {
  if (TheLevel().map && TheLevel().map->flockController) TheLevel().map->flockController->isLockFlock = true;
}

void TutorialExtral::HandTo(const Ref<BirdBase>& bird, bool isAtOnce) {
  Node& hand = *ui.handTut;
  hand.KillTweens();
  birdFollow = bird;
  if (isAtOnce) {
    hand.SetWorldPosition(bird->Position() + kOnBird);
    isTuting = true;
    return;
  }
  hand.Tween().MoveWorld(bird->Position() + kOnBird, kHandGlide).Then({this, [this] { isTuting = true; }});
}

void TutorialExtral::StartTut() {
  const std::vector<Ref<BirdBase>> solve = SolveBirds();
  BeginStep(true, solve);
  PointAt(solve, true);
}

void TutorialExtral::BeginStep(bool isExplained, const std::vector<Ref<BirdBase>>& solve) {
  ui.parentTut->SetActive(true);
  if (IsFirstStep()) {
    if (const Ref<BirdBase> bound = isExplained ? FirstBoundBird() : nullptr) {
      ShowExplanation(*bound, solve.empty() ? nullptr : solve.front().Get());
    }
    LockFlock();
  } else {
    FadeOut(*ui.tutObjExtral, false);
  }
}

void TutorialExtral::PointAt(const std::vector<Ref<BirdBase>>& solve, bool isAtOnce) {
  ui.handTut->SetActive(true);
  if (!solve.empty()) {
    const Ref<BirdBase>& leftmost = solve.front();
    if (IsFirstStep()) {
      HandTo(leftmost, isAtOnce);
      ShowTapPanel(*leftmost);
    } else {
      HandTo(leftmost, false);
      FadeOut(*ui.tutObjSolve, true);
    }
  }
  if (lesson.isTutBoom) ui.tutObjSolve->GetNode().SetActive(false);
}

void TutorialExtral::OnUpdate() {
  if (!isTuting || !birdFollow || !ui.handTut) return;
  ui.handTut->SetWorldPosition(birdFollow->Position() + kOnBird);
}

void TutorialExtral::OnEndTut() {
  isTuting = false;
  if (SolveBirdsInGarden() > 0) return;
  MarkDone();
  if (lesson.numLeftBirdSolve == 0) {
    ui.handTut->SetActive(false);
    ui.parentTut->SetActive(false);
  }
}

void TutorialLockStandExtral::OnCreate() {
  NumIDBirdSolver() = maxIDSlover;
  Scenes::loaded.Listen({this, [this](const std::string&) { NumIDBirdSolver() = maxIDSlover; }});
}

void TutorialLockStandExtral::StartTut() {
  const std::vector<Ref<BirdBase>> solve = SolveBirds();
  if (solve.empty()) {
    --NumIDBirdSolver();
    OnEndTut();
    return;
  }
  // Only the very first step explains the stand, and puts the hand on its bird at once.
  BeginStep(NumIDBirdSolver() >= maxIDSlover, solve);
  PointAt(solve, NumIDBirdSolver() == maxIDSlover);
}

void TutorialLockStandExtral::OnEndTut() {
  isTuting = false;
  if (SolveBirdsInGarden() > 0) return;
  if (--NumIDBirdSolver() > 0) return;
  ui.handTut->SetActive(false);
  ui.parentTut->SetActive(false);
  MarkDone();
}

void TutorialRopeExtral::StartTut() {
  ui.parentTut->SetActive(true);
  const Ref<BirdBase> bound = FirstBoundBird();
  LockFlock();
  if (!bound) return;
  ShowExplanation(*bound, bound.Get());
  birdFollow = bound;
  Node& hand = *ui.handTut;
  hand.KillTweens();
  hand.SetActive(true);
  hand.SetWorldPosition(bound->Position() + kOnBird);
  ShowTapPanel(*bound);
  isTuting = true;
}

void TutorialRopeExtral::OnEndTut() {
  isTuting = false;
  MarkDone();
  ui.handTut->SetActive(false);
  ui.parentTut->SetActive(false);
}

void TutorialExtralController::Init() {
  TutorialFunController::Init();
  actionAllExtralReady.Stop();
  actionAllExtralReady = StartRoutine(WaitAllExtralReady());
}

Routine TutorialExtralController::WaitAllExtralReady() {
  // A tile level never spawns a garden, so its lessons never start.
  co_await Until([] { return IsBirdLevelSpawned() && Level::Instance()->extralPlayController->IsAllExtralReady(); });
  StartTut();
}

}  // namespace pelmora
