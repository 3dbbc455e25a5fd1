/*
 * Runs one bird level from its first frame to its win or loss. Birds report in through
 * CheckAllBirdReady, and the last one starts play and the obstacles; from then on OnFrame follows
 * the finger and runs the clock. Birds merge in pairs in Match2Bird, goals are counted per kind,
 * and CheckPassLevel turns met goals into Win, while Lose leads to an offer to Revive. The state
 * of play lives in the owner, and the clock stands still whenever that is not playing. The pool
 * classes at the end lend birds by kind.
 */
#include "birds/level.h"

#include "birds/bird_base.h"
#include "birds/bird_line.h"
#include "birds/extral_play_controller.h"
#include "birds/fsm_bird.h"
#include "birds/map.h"
#include "birds/return_controller.h"
#include "birds/slot_controller.h"
#include "board/board_owner.h"
#include "board/boosters/item_controller.h"
#include "board/boosters/sugget_use_item_in_game.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "board/popups/pasue_box.h"
#include "board/tutorials/tutorial_fun_controller.h"
#include "engine/core/log.h"
#include "engine/graphics/canvas_group.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/storage/assets.h"
#include "engine/system/run_records.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "services/analytics/analytics_controller.h"
#include "services/skill/skill_user_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/level/revive_box.h"
#include "shell/popups/level/win_box.h"
#include "shell/widgets/requirement_ui.h"

namespace pelmora {
namespace {

constexpr float kCountdownSeconds = 10;
constexpr float kPayDelay = 1;
constexpr float kFlyOutStart = 0.15f;
constexpr float kFlyOutSpacing = 0.02f;
constexpr float kReviveOfferDelay = 0.45f;
constexpr float kReviveDelay = 0.5f;
constexpr int kElectricPerBooster = 3;
constexpr Color kComboTextColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Vec2 kComboTextRise{0, 0.6f};

GamePlayController& Play() { return *GamePlayController::Instance(); }

}  // namespace

Ref<Level> Level::Instance() { return ThisRun().instance; }

void Level::Init() {
  numBirdCount = 0;
  slotController->Init();
  isInited = true;
  if (garden.panelBlack) {
    garden.panelBlack->SetActive(true);
    garden.panelBlack->SetAlpha(1);
  }
  StartRoutine(SpawnLevel());
}

std::array<Vec2, 4> Level::ScreenCorners() const {
  if (garden.screenCorners) return garden.screenCorners();
  return {};
}

void Level::OnFrame() {
  const GamePlayController& play = Play();
  // Time is not counted until the obstacles are ready, so their entrance costs the player nothing.
  if (isTempPauseLevel || !owner->IsPlaying() || !extralPlayController->IsAllExtralReady()) return;
  if (HasGarden()) TakeFinger();
  timePlayLevel += FrameTime::Delta();
  play.gameScene->ShowTimePlayGame(ShownTime());
  play.gameScene->ChangeColorTimeLevelTxt(ShownTime(), false);
}

// The finger as a player moves it: over a bird it catches it, off it lets go, and lifted it chooses the last one.
void Level::TakeFinger() {
  if (Input::WentDown()) isClickToScreen = true;
  if (Input::IsDown()) {
    const Node* const picked = PickNode(Input::PointerPosition());
    const Component* const handler = picked ? FindHandler<PointerHandler>(picked) : nullptr;
    const auto* const click = dynamic_cast<const ClickBirdClass*>(handler);
    const Ref<BirdBase> under = click ? click->bird : nullptr;
    // Letting go comes before catching: sliding from one bird to the next, the first gets
    // OnNoneSellect and the second OnHoverToBird in the same frame. A spot without a bird gives a
    // null under and just lets go. While the finger rests on a bird, OnHoverToBird comes again
    // each frame.
    if (birdUnderFinger && birdUnderFinger != under) birdUnderFinger->OnNoneSellect();
    birdUnderFinger = under;
    if (under) under->OnHoverToBird();
  }
  if (Input::WentUp()) {
    // Emptied before the call, so that one press chooses at most once and the handler may set
    // birdChoosing anew.
    if (const Ref<BirdBase> chosen = std::exchange(birdChoosing, nullptr)) chosen->OnChoiceBird();
    birdUnderFinger = nullptr;
    isClickToScreen = false;
  }
}

void Level::OnDestroy() {
  waringTimePlayRoutine.Stop();
  spawnExtralRoutine.Stop();
  reviveRoutine.Stop();
}

void Level::UpdateGoalWidget(int idBird, const RequriemntData& goal) {
  const Ref<RequirementUI> widget = Play().gameScene->GetRequirementUI(idBird);
  if (!widget) return;
  // With 6 required and 4 found the widget shows 2; finds beyond the goal show 0, not a negative
  // number.
  const int left = goal.numRequire - goal.numFound;
  widget->AddRequire(idBird, std::max(0, left));
  if (left <= 0) widget->CompleteRequireTicked(idBird);
}

void Level::CheckRequiremntTicked(int idBird) {
  RequriemntData* const* const goal = requirements.Find(idBird);
  if (!goal) return;
  ++(*goal)->numFound;
  UpdateGoalWidget(idBird, **goal);
}

void Level::ReturnRequiremnt(int idBird) {
  RequriemntData* const* const goal = requirements.Find(idBird);
  if (!goal) return;
  (*goal)->numFound = std::max(0, (*goal)->numFound - 1);
  UpdateGoalWidget(idBird, **goal);
}

void Level::CheckMatch2Bird() {
  returnController->SetLockReturn(true);
  slotController->ReloadSlot();
}

void Level::Match2Bird(BirdBase& b1, BirdBase& b2) {
  b1.state = StateBird::Match3;
  b2.state = StateBird::Match3;
  const bool isFirstLeft = b1.Position().x <= b2.Position().x;
  const Ref<BirdBase> left = isFirstLeft ? &b1 : &b2;
  const Ref<BirdBase> right = isFirstLeft ? &b2 : &b1;
  const Vec2 meeting = Lerp(left->Position(), right->Position(), 0.5f);
  // Shared by both callbacks, which have to count together after this function has returned. The
  // first bird to arrive just disables its body; the second brings the count to 2 and finishes for
  // the pair.
  auto arrivals = std::make_shared<int>(0);
  for (const Ref<BirdBase>& bird : {left, right}) {
    const auto arrive = [bird, left, right, arrivals, owner = owner, floats = garden.floatParent] {
      bird->DisableBody();
      if (++*arrivals < 2) return;
      // Scored before the pair can end the level, so that the win pays its points in its own frame.
      const std::optional<int> points = owner->OnPairMerged();
      bird->ActiveMatch2();
      left->isMatch2Done = true;
      right->isMatch2Done = true;
      if (points) {
        GameController::ThisRun().moneyEffectController->SpawnEffectText_FlyUp(
            right->Position() + kComboTextRise, fmt::format("+{} {}", *points, Localize("s_gift_iq")), kComboTextColor,
            {.isSpawnItemPlayer = true, .parent = floats ? floats : Ref<Node>(Play().gameScene->GetNode())});
      }
    };
    bird->FlyMerge(meeting, {this, arrive}, bird->speedMerge, false, false);
  }
}

void Level::CheckAllRequiremnt() {
  for (const auto& [kind, goal] : requirements) {
    if (goal->numFound < goal->numRequire) continue;
    if (const Ref<RequirementUI> widget = Play().gameScene->GetRequirementUI(kind)) widget->CompleteRequire(kind);
  }
}

// A level without requirements counts as won, as all_of is true for an empty range.
bool Level::IsWin() const {
  return std::ranges::all_of(requirements,
                             [](const auto& entry) { return entry.second->numFound >= entry.second->numRequire; });
}

void Level::CheckPassLevel() {
  // Won and lost levels turn back here, so goals met after a loss wait until ReviveLater sets
  // Playing and checks again.
  const StateGame state = owner->State();
  if (state == StateGame::Win || state == StateGame::Lose || !IsWin()) return;
  owner->SetState(StateGame::Win);
  Win();
}

void Level::Win() {
  if (std::exchange(isWon, true)) return;
  GamePlayController& play = Play();
  owner->SetState(StateGame::Win);
  PasueBox::DismissPauseMenus();
  SetHasBeenWinLevel(true);
  // WinHandle's opening steps have to be done before the lines below: starWin is set there and
  // read for OnWinPaid, and the level logged is CurrentLevel() - 1, which counts on PassLevel
  // having moved the profile on.
  WinHandleStart();
  AnalyticsController::LogLevelEnd(UseProfile::CurrentLevel() - 1, UnlockCondition::Normal, true);
  MusicManager::Instance()->PauseCoolDownSoundSource();
  StartRoutine(AllBirdsFlyOut());
  GameController::ThisRun().skillUserController->OnLevelWon(play.itemController->IsUsedItem());
  GameController::ThisRun().skillUserController->OnWinPaid(starWin);
}

void Level::WinHandleStart() { StartRoutine(WinHandle()); }

// The goods are saved in the frame of the win, so that leaving during the celebration cannot lose them.
Routine Level::WinHandle() {
  starWin = bird_rules::StarsFor(timePlayRequire, timePlayLevel);
  owner->PassLevel(starWin, HammerReward());
  const int iqPaid = WinBox::UpdateIQScore();
  co_await Seconds(kPayDelay);
  MusicManager::Instance()->PlayWinSound();
  WinBox::UpdateIQScore(iqPaid);
  // The second argument is the gap between required and used time, cut to whole seconds: 120
  // against 95.4 gives 24.
  WinBox::Setup().Show(starWin, static_cast<int>(std::abs(timePlayRequire - timePlayLevel)));
}

Routine Level::AllBirdsFlyOut() {
  for (const Ref<Node>& effect : garden.fxWinsPre) effect->SetActive(true);
  co_await Seconds(kFlyOutStart);
  for (const auto& [kind, birds] : birdsInLevel) {
    for (const Ref<BirdBase>& bird : birds) {
      // Skipped birds cost no wait; the last of 30 flying birds leaves no sooner than 0.15 + 29 *
      // 0.02 = 0.73 s after the start. The loops suspend midway, so birdsInLevel must not change
      // until they end.
      if (!bird || !bird->isBirdInGadern || bird->IsLockMove() || bird->isMatch2Done) continue;
      bird->FlyOutRandom(nullptr, true);
      co_await Seconds(kFlyOutSpacing);
    }
  }
}

void Level::Lose(int type, bool isLoseExtral) {
  // Stays raised until Revive lowers it, so a loss reported twice offers one revive.
  if (std::exchange(isLose, true)) return;
  Log::Debug("========== Lose ============");
  owner->SetState(StateGame::Lose);
  PasueBox::DismissPauseMenus();
  AnalyticsController::LogLevelEnd(UseProfile::CurrentLevel(), UnlockCondition::Normal, false);
  MusicManager::Instance()->PauseCoolDownSoundSource();
  MusicManager::Instance()->PlayLoseSound();
  StartRoutine(LoseLater(type, isLoseExtral));
}

Routine Level::LoseLater(int type, bool isLoseExtral) {
  co_await Seconds(kReviveOfferDelay);
  ReviveBox::Setup().Show(type, ItemsMissed(), isLoseExtral, "");
}

void Level::Revive(bool isAddTime, bool isResetSlot, bool isReviveLoseExtral, bool isUseElectric, int numElectricUse) {
  isLose = false;
  // A second revive within the delay replaces the first, whose effects would otherwise be applied
  // as well.
  reviveRoutine.Stop();
  reviveRoutine = StartRoutine(ReviveLater(isAddTime, isResetSlot, isReviveLoseExtral, isUseElectric, numElectricUse));
}

Routine Level::ReviveLater(bool isAddTime, bool isResetSlot, bool isReviveLoseExtral, bool isUseElectric,
                           int numElectricUse) {
  co_await Seconds(kReviveDelay);
  GamePlayController& play = Play();
  if (isAddTime) {
    // WaringTime ends once it has sounded, so added time needs a new watch for its own last
    // seconds.
    waringTimePlayRoutine.Stop();
    waringTimePlayRoutine = StartRoutine(WaringTime());
  }
  if (isReviveLoseExtral) extralPlayController->ReviveExtral();
  if (isResetSlot) {
    returnController->ResetStack();
    slotController->ResetSlot();
  }
  owner->SetState(StateGame::Playing);
  if (isUseElectric && numElectricUse > 2) {
    // Whole threes count: 7 gives 2 boosters, and below 3 there are none.
    for (int i = 0; i < numElectricUse / kElectricPerBooster; ++i)
      play.itemController->UseItem(GiftType::LightElectricInGame);
  }
  play.itemController->suggetUseItemInGame->ResetSugget();
  // Goals may have been met while the level stood lost.
  CheckPassLevel();
}

void Level::PauseLevel(bool isPause) {
  if (isPause) {
    owner->PauseForPopup();
    MusicManager::Instance()->PauseCoolDownSoundSource();
    return;
  }
  if (!owner->ResumeAfterPopup()) return;
  // The pause silenced the countdown and WaringTime does not sound twice, so a level resumed with
  // 10 seconds or less to go starts it here.
  if (std::abs(TimeLeft()) <= kCountdownSeconds) MusicManager::Instance()->PlayCoolDownSoundSource();
}

Routine Level::WaringTime() {
  co_await Until([this] { return std::abs(TimeLeft()) <= kCountdownSeconds; });
  MusicManager::Instance()->PlayCoolDownSoundSource();
}

void Level::SendBack() { slotController->OnClickSlot(); }

std::vector<RewardRandom> Level::ItemsMissed() const {
  return owner->ItemsMissed(HammerReward(), bird_rules::StarsFor(timePlayRequire, timePlayLevel));
}

float Level::GetPercentRequirementFound() const {
  int found = 0;
  int required = 0;
  for (const auto& [kind, goal] : requirements) {
    found += goal->numFound;
    required += goal->numRequire;
  }
  // Weighs birds, not kinds: 3 of 4 and 1 of 6 give 4 / 10 = 0.4. Finds beyond a goal are counted
  // too, and a level without goals gives 0 although IsWin calls it won.
  return required == 0 ? 0 : static_cast<float>(found) / static_cast<float>(required);
}

void Level::DebugTotalBird() {
  size_t count = 0;
  for (const auto& [kind, birds] : birdsInLevel) count += birds.size();
  if (const std::optional<std::string> text =
          Assets::ReadText(fmt::format("levels/LevelsJson/Level{}.json", UseProfile::CurrentLevelPlay()))) {
    // More than a report: the parsed file replaces levelConfig, from which SpawnExtral takes its
    // extrals.
    if (std::optional<LevelConfig> record = LevelConfig::Parse(*text)) levelConfig = std::move(*record);
    Log::Debug("============= Tổng số bird Trc nhân {}", levelConfig.GetTotalBird());
  }
  Log::Debug("============= Tổng số bird {}", count);
}

void Level::SetCheckPoint(CheckPointTran& checkPoint, BirdBase& bird) {
  // The old perch is freed if it still names this bird. A bird chased off with nowhere to go keeps
  // pointing at a perch that another now holds, and clearing that one would show it as free.
  // Taking the perch the bird already has also works, since it is cleared and then set again.
  if (bird.checkPointIn && bird.checkPointIn->birdOn == &bird) bird.checkPointIn->birdOn = nullptr;
  checkPoint.birdOn = bird;
  bird.checkPointIn = checkPoint;
}

void Level::AddBirdHasExtral(int idBird, BirdBase& bird) { birdsHasExtral[idBird].push_back(bird); }

void Level::RemoveBirdHasExtral(int idBird, const BirdBase& bird) {
  // The list holds refs to mutable birds, so the const is cast away to build one for comparing;
  // the bird itself is not changed.
  if (auto* const list = birdsHasExtral.Find(idBird)) std::erase(*list, Ref<BirdBase>(const_cast<BirdBase*>(&bird)));
}

Ref<BirdBase> Level::GetBirdNoneExtral(int idBird) const {
  const auto* const list = birdsInLevel.Find(idBird);
  // An unknown kind throws, while a kind whose birds all carry an extral gives null, which callers
  // have to expect.
  if (!list) throw std::out_of_range("the level has no bird of that kind");
  const auto found =
      std::ranges::find_if(*list, [](const Ref<BirdBase>& bird) { return bird && !bird->IsHasExtral(); });
  return found == list->end() ? nullptr : *found;
}

void Level::CheckAllBirdReady() {
  // Play starts on the exact count: with 40 birds the 40th call passes both tests, and a 41st,
  // from a bird reporting later, turns back.
  if (++numBirdCount < numBirdInLevel) return;
  if (numBirdCount > numBirdInLevel) return;
  GamePlayController& play = Play();
  owner->SetState(StateGame::Playing);
  play.itemController->ActiveItemSellectLevel();
  SpawnExtral();
  owner->OnBirdsLanded();
  isBirdFlying = false;
}

void Level::SpawnExtral() {
  if (!isInited) return;
  extralPlayController->SpawnExtrals(levelConfig.extralsConfig);
  spawnExtralRoutine = StartRoutine(WaitToAppearExtral());
}

Routine Level::WaitToAppearExtral() {
  co_await Until([] { return GamePlayController::Instance()->IsPlaying(); });
  GamePlayController& play = Play();
  extralPlayController->AppearExtral();
  // The scene's core and booster tutorials teach tiles, so only the obstacle lessons hear that the birds are ready.
  play.tutExtralController->OnBirdReady();
}

bool BirdLevelClock::AreObstaclesReady() const { return level->extralPlayController->IsAllExtralReady(); }

Ref<BirdBase> PoolBirds::GetBird(int id) {
  const auto entry = std::ranges::find(pools, id, &BirdInPool::id);
  if (entry == pools.end()) return nullptr;
  // An inactive node marks a bird as free, so one hidden elsewhere for another reason would be
  // lent out again. Birds stay in the list while in use, which is why BackToPool adds nothing.
  for (const Ref<BirdBase>& bird : entry->pool) {
    if (bird && !bird->GetNode().IsActive()) {
      bird->GetNode().SetActive(true);
      return bird;
    }
  }
  BirdBase& bird = Template::At(birdsTemplate.at(static_cast<size_t>(id))).Make<BirdBase>(parentPool.Get());
  bird.GetNode().SetActive(true);
  entry->pool.emplace_back(bird);
  return bird;
}

void PoolBirds::BackToPool(BirdBase& bird) {
  bird.GetNode().SetActive(false);
  bird.GetNode().SetParent(parentPool.Get());
}

PoolController& PoolController::AddTo(Node& root) {
  Node& parentPool = root.AddChild("PoolBirds");
  std::vector<std::string> templates;
  // The position in templates is the kind, as GetBird looks its template up by id; the list has to
  // run from 0 without gaps.
  for (int kind = 0; kind < kBirdKinds; ++kind) templates.push_back(BirdTemplatePath(kind));
  PoolBirds& poolBirds = parentPool.Add<PoolBirds>(parentPool, std::move(templates));
  for (int kind = 0; kind < kBirdKinds; ++kind) poolBirds.pools.push_back({.id = kind});
  return root.Add<PoolController>(poolBirds);
}

}  // namespace pelmora
