#include "birds/bird_tutorials.h"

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
// The birds that a lesson teaches to tap are at least a pair.
constexpr size_t kPair = 2;
// A bird's position is at its feet; the finger rests just above them, so that the hand hangs below the bird.
constexpr Vec2 kOnBird{0.15f, 0.2f};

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

void TutorialExtral::ShowExplanation(const BirdBase& bird, const BirdBase* tapped) {
  const Vec2 feet = bird.Position();
  // Where the hand points higher up, the explanation goes below its bird, so that each panel keeps to its own bird;
  // so it does where above it would cover the level's title, clock or goal cards.
  CanvasGroup& panel = *ui.tutObjExtral;
  const float aboveY = PanelY(panel, feet.y, kExplanationAbove, true);
  const bool isAbove = (!tapped || tapped->Position().y < feet.y + kOneRow) &&
                       aboveY + HalfHeight(panel) <= HudBottom(*ui.parentTut->Parent());
  StandPanelBy(panel, feet, isAbove ? aboveY : PanelY(panel, feet.y, kExplanationBelow, false), isAbove);
  FadeIn(*ui.tutObjExtral);
}

// Below the hand, where it comes to rest (also while it is still gliding there); over the bird instead where the
// explanation stands below it, and never on the explanation; below the explanation where above would cover the HUD.
void TutorialExtral::ShowTapPanel(const BirdBase& bird) {
  CanvasGroup& panel = *ui.tutObjSolve;
  const Vec2 feet = bird.Position();
  bool isAbove = false;
  float panelY = PanelY(panel, feet.y, kTapBelow, false);
  const Node& explanation = ui.tutObjExtral->GetNode();
  const float explanationY = explanation.WorldPosition().y;
  const float apart = HalfHeight(panel) + HalfHeight(*ui.tutObjExtral) + kPanelsGap;
  if (explanation.IsActive() && std::abs(panelY - explanationY) < apart) {
    isAbove = explanationY < feet.y;
    const float aboveY = std::max(PanelY(panel, feet.y, kTapAbove, true), explanationY + apart);
    if (isAbove && aboveY + HalfHeight(panel) > HudBottom(*ui.parentTut->Parent())) isAbove = false;
    panelY = isAbove ? aboveY : std::min(panelY, explanationY - apart);
  }
  StandPanelBy(panel, feet, panelY, isAbove);
  FadeIn(panel);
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
