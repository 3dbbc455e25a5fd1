/*
 * Runs the obstacles of a bird level through their states, and holds the steps that kinds of
 * obstacle share. `SpawnExtrals` makes them from the level's entries, `AppearExtral` then shows
 * them and closes spawning, and `IsExtralsReady` raises the ready flag once each reports ready.
 * Later events reach the obstacles through the list `extralInGame`. An obstacle's `state` gates
 * what is passed on: bird checks, returns and frame updates go through only in `Life`, so setting
 * `Success` shuts them off before the end animation plays.
 */
#include "birds/extral_play_controller.h"

#include "birds/bird_base.h"
#include "birds/level.h"
#include "birds/map.h"
#include "board/game_play_controller.h"
#include "engine/scene/template.h"
#include "foundation/audio/music_manager.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kTokenGrow = 0.3f;
constexpr float kTokenScale = 3;
constexpr float kTokenFlyDelay = 0.3f;
constexpr float kTokenFlyTime = 0.45f;
// Shorter than the flight and begun after the same delay, so the token has its final size just
// before it lands: 0.7275 s against 0.75 s.
constexpr float kTokenShrinkTime = 0.4275f;

}  // namespace

Routine ExtralPlayBase::BringToken(Node& token, Vec2 appearAt, BirdBase& bird, Vec2 onBird,
                                   std::function<void()> playSound) {
  token.SetActive(true);
  token.SetParent(&Level::Instance()->BirdParent(), false);
  token.SetLocalPosition(appearAt);
  // Ends tweens from an earlier use, which could otherwise go on changing the scale set next.
  token.KillTweens();
  token.SetScale(0);
  // The flags live in the routine's own frame and the tween callbacks write to them by reference,
  // so each wait has to last until its callback has run. `token` and `bird` are references too and
  // must outlive the routine.
  bool isGrown = false;
  token.Tween().Scale(kTokenScale, kTokenGrow).Ease(Ease::OutBack).Then({this, [&isGrown] { isGrown = true; }});
  co_await Until([&isGrown] { return isGrown; });
  bool isArrived = false;
  // The target is fixed when the flight is set up. Should the bird move meanwhile, the new parent
  // and local position at the end still put the token at `onBird` on it.
  token.Tween().MoveWorld(bird.Position() + onBird, kTokenFlyTime).Delay(kTokenFlyDelay).Then({this, [&isArrived] {
                                                                                                 isArrived = true;
                                                                                               }});
  token.Tween().Scale(1, kTokenShrinkTime).Delay(kTokenFlyDelay);
  playSound();
  co_await Until([&isArrived] { return isArrived; });
  playSound();
  token.SetParent(&bird.GetNode(), false);
  token.SetLocalPosition(onBird);
}

// Looks up the perch by its id, cut to a whole number (4.7 finds 4), marks the bird there as
// holding an obstacle and puts the token on it. With no such perch, or no bird on it, returns null
// and leaves the token as it was.
Ref<BirdBase> ExtralPlayBase::HangToken(float perch, Node& token, Vec2 onBird) {
  Level& level = *Level::Instance();
  const Ref<CheckPointTran> point = level.map->FindById(static_cast<int>(perch));
  const Ref<BirdBase> bird = point ? point->birdOn : nullptr;
  if (!bird) return nullptr;
  bird->SetHasExtral(true);
  level.AddBirdHasExtral(bird->id, *bird);
  token.SetParent(&bird->GetNode(), false);
  token.SetLocalPosition(onBird);
  return bird;
}

bool ExtralPlayBase::IsCampaign() { return GameController::ThisRun().modeGame == ModeGame::Campaign; }

// Leaves `Life` at once, so no more birds are checked while the end waits for the merge. Stopping
// the earlier routine keeps a second call during the wait from leaving two that would each play
// the end.
void ExtralPlayBase::SolveWhenMerged(Ref<BirdBase> decider) {
  state = StateExtral::Success;
  m_ExtralSuccess.Stop();
  m_ExtralSuccess = StartRoutine(EndWhenMerged(decider));
}

// `decider` is taken by value because the wait outlasts the call. A null one counts as merged, so
// the end is still played.
Routine ExtralPlayBase::EndWhenMerged(Ref<BirdBase> decider) {
  co_await Until([decider] { return !decider || decider->isMatch2Done; });
  PlayAnimEnd();
}

void ExtralPlayBase::PlaySound(const std::string& clip, AudioSource& source, float volume) {
  if (MusicManager::SoundVolume() > 0) MusicManager::PlayOneShot(clip, source, volume);
}

// The object keeps the type it had, whatever the entry says, and `DestroyExtral` later matches on
// that one.
void ExtralPlayBase::Init(const ExtralPlayData& entry, int index) {
  const ExtralPlayType type = data.type;
  data = entry;
  data.type = type;
  id = index;
  state = StateExtral::Appear;
}

void ExtralPlayBase::DestroyExtrals() {
  state = StateExtral::Success;
  PlayAnimEnd();
}

void ExtralPlayBase::CheckExtral(BirdBase& bird, StandingBase* stand, bool isFlyMatch3, bool isUseManget) {
  if (state == StateExtral::Life) CheckExtralHandle(bird, stand, isFlyMatch3, isUseManget);
}

void ExtralPlayBase::ReturnExtral() {
  if (state == StateExtral::Life) ReturnExtralHandle();
}

void HoldingExtral::PlayAnimAppear() {
  ExtralPlayBase::PlayAnimAppear();
  StartRoutine(Appear());
}

void ExtralPlayBase::OnFrame() {
  if (state == StateExtral::Life) OnUpdate();
}

// A function-local static is built on first use, so a registration made during static
// initialisation finds the map ready, whatever the order of the source files.
std::map<ExtralPlayType, std::string>& ExtralPlayController::Templates() {
  static std::map<ExtralPlayType, std::string> templates;
  return templates;
}

void ExtralPlayController::RegisterTemplate(ExtralPlayType type, std::string path) {
  Templates()[type] = std::move(path);
}

std::optional<std::string> ExtralPlayController::GetExtralTemplate(ExtralPlayType type) {
  const auto found = Templates().find(type);
  if (found == Templates().end()) return std::nullopt;
  return found->second;
}

ExtralPlayController::ExtralPlayController(Level& level) : level(level) {}

void ExtralPlayController::Init() {
  extralInGame.clear();
  extralsInited.clear();
  isSpawnedExtral = false;
  isAllExtralReady = !level->isHasExtral;
}

// Skipped entries leave gaps in the ids, since an id is the entry's index: if the second of three
// is skipped, the obstacles get 0 and 2.
void ExtralPlayController::SpawnExtrals(std::vector<ExtralPlayData>& entries) {
  if (isSpawnedExtral) return;
  for (int i = 0; i < std::ssize(entries); ++i) {
    ExtralPlayData& entry = entries[i];
    Node* parent = &GetNode();
    if (entry.positionData.posType == ExtralPlayPosition::InBird) {
      const Ref<CheckPointTran> perch = level->map ? level->map->FindById(entry.positionData.idCheckPoint) : nullptr;
      // An obstacle on an empty perch would hold nothing, and is left out.
      if (!perch || !perch->birdOn) continue;
      BirdBase& bird = *perch->birdOn;
      bird.SetHasExtral(true);
      level->AddBirdHasExtral(bird.id, bird);
      // Must be set before `Init`, which copies the entry into the obstacle.
      entry.birdParent = bird;
      parent = &bird.GetNode();
    }
    const std::optional<std::string> path = GetExtralTemplate(entry.type);
    if (!path || !Template::Exists(*path)) continue;
    ExtralPlayBase& extral = Template::At(*path).Make<ExtralPlayBase>(parent);
    extral.GetNode().SetLocalPosition({entry.positionData.localPosition.x, entry.positionData.localPosition.y});
    extral.Init(entry, i);
    extralInGame.push_back(extral);
  }
  // Birds wait for every obstacle that was made, whatever the level said when it started.
  if (!extralInGame.empty()) isAllExtralReady = false;
}

void ExtralPlayController::AppearExtral() {
  if (isSpawnedExtral) return;
  for (const Ref<ExtralPlayBase>& extral : extralInGame) extral->ApearExtral();
  isSpawnedExtral = true;
  // With nothing to appear, nothing would ever report ready.
  if (extralInGame.empty()) isAllExtralReady = true;
}

// An empty list counts as ready. The flag is raised here but not lowered, so it stays up if an
// obstacle stops being ready later.
bool ExtralPlayController::IsExtralsReady() {
  const bool isReady =
      std::ranges::all_of(extralInGame, [](const Ref<ExtralPlayBase>& extral) { return extral->isReady; });
  if (isReady) isAllExtralReady = true;
  return isReady;
}

void ExtralPlayController::CheckExtrals(BirdBase& bird, bool isHasMatch3, bool isUseManget) {
  // Goes over a copy, so a handler may change `extralInGame` during the loop. The state is read
  // anew at each turn, so an obstacle solved by an earlier one's handler is passed over.
  for (const Ref<ExtralPlayBase>& extral : std::vector(extralInGame)) {
    if (extral && extral->state == StateExtral::Life)
      extral->CheckExtralHandle(bird, nullptr, isHasMatch3, isUseManget);
  }
}

void ExtralPlayController::ReviveExtral() {
  for (const Ref<ExtralPlayBase>& extral : extralInGame) extral->ReviveExtral();
}

void ExtralPlayController::ReturnExtrals() {
  for (const Ref<ExtralPlayBase>& extral : extralInGame) {
    if (extral->state == StateExtral::Life) extral->ReturnExtralHandle();
  }
}

void ExtralPlayController::ReAppearExtrals(int idBird, int idStand) {
  for (const Ref<ExtralPlayBase>& extral : extralInGame) extral->ReAppearExtral(idBird, idStand);
}

void ExtralPlayController::DestroyExtral(ExtralPlayType type) {
  for (const Ref<ExtralPlayBase>& extral : extralInGame) {
    if (extral->data.type == type) extral->DestroyExtrals();
  }
}

void ExtralPlayController::ResetExtra() {
  for (const Ref<ExtralPlayBase>& extral : extralInGame) extral->ResetExtral();
}

// Resets while the list still reaches the obstacles, then empties it. Lowering the flag lets
// `SpawnExtrals` work again; `extralsInited` keeps its entries until `Init`.
void ExtralPlayController::DestroyAllExtral() {
  ResetExtra();
  extralInGame.clear();
  isSpawnedExtral = false;
}

void ExtralPlayController::InitDestroyExtralButton(ExtralPlayType type, ExtralPlayBase& extral) {
  extralsInited[type].push_back(extral);
}

}  // namespace pelmora
