#include <algorithm>

#include "birds/bird_items.h"
#include "birds/extral_play_controller.h"
#include "birds/level_checker.h"
#include "birds/level_config.h"
#include "birds/lightning.h"
#include "birds/return_controller.h"
#include "board/boosters/item_controller.h"
#include "board/game_scene.h"
#include "board/level_data_configs.h"
#include "drive/stage.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/rig.h"
#include "engine/input/touch_area.h"
#include "engine/physics/sensor.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/time/frame_time.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "home/story/data_user_story.h"
#include "shell/widgets/requirement_ui.h"
#include "support/bird_test.h"
#include "support/json_leaves.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

using testing::IsEmpty;

// A small garden in which perch 1's first cover perch is perch 0's second, so that a second group finds it held.
void BuildCrowdedGarden(Node& root) {
  std::vector<Ref<CheckPointTran>> perches;
  const auto perch = [&root](Vec2 at, int layer) -> CheckPointTran& {
    Node& node = root.AddChild("perch", {.at = at});
    return node.Add<CheckPointTran>(CheckPointTran::Links{
        .posStart = node.AddChild("posStart", {.at = {0, 2}}),
        .posMiddle = node.AddChild("posMiddle", {.at = {0, 0.7f}}),
        .posTrans = node,
        .indexLayer = layer,
    });
  };
  for (int i = 0; i < 4; ++i) perches.emplace_back(perch({static_cast<float>(i) * 3 - 4.5f, 0}, (i + 1) * 100));
  const Ref<CheckPointTran> shared = perch({-3, -0.5f}, 1050);
  perches[0]->checkPointsCover = {perch({-5, -0.5f}, 1000), shared};
  perches[1]->checkPointsCover = {shared, perch({-1, -0.5f}, 1100)};
  root.Add<Map>(perches, root.Add<FlockController>());
}
const RegisteredTemplate kCrowdedGarden("Maps/Map_9", BuildCrowdedGarden);
const RegisteredTemplate kSpark("Effects/TestSpark", [](Node& root) { root.SetSize({0.1f, 0.1f}); });

// A straight beam that shows what its step hands on.
class StraightBeam final : public BaseLazerBehaviour {
 public:
  void Arm() { isTickDamage = true; }
  void HitCheck(Node& colTrans) override {
    ++checks;
    BaseLazerBehaviour::HitCheck(colTrans);
  }
  void Draw(Painter& /*painter*/, const Rect& /*rect*/) const override {}

  float texture = -1;
  float box = -1;
  Ref<Node> met;
  int checks = 0;

 private:
  void UpdateObjectTexture(float range) override { texture = range; }
  void UpdateObjectBoxCollider(float range) override { box = range; }
  void InteractHitObject(const Ref<Node>& hitObject, Vec2 /*point*/) override { met = hitObject; }
};

std::map<int, int> CountsByKind() {
  std::map<int, int> counts;
  for (const auto& [kind, birds] : Level::Instance()->birdsInLevel) {
    counts[kind] = static_cast<int>(birds.size());
  }
  return counts;
}

using BirdLevelTest = BirdTest;

TEST_F(BirdLevelTest, EveryKindIsEvenAndHiddenGoalBirdsSitBehindTwoFillers) {
  LevelConfig level = Simple(3, 8);
  level.percentRequirementCover = 0.5f;
  Open(level);
  // Three goal birds become four; half of three rounds to two hidden, behind four fillers.
  EXPECT_EQ(CountsByKind(), (std::map<int, int>{{0, 4}, {1, 8}}));
  EXPECT_EQ(TheLevel().totalBirdInCover, 2);
  for (int index : {0, 1}) {
    const BirdBase& hidden = Bird(index);
    EXPECT_TRUE(hidden.isBirdInCover);
    for (const Ref<CheckPointTran>& cover : hidden.checkPointIn->checkPointsCover) {
      ASSERT_TRUE(cover->birdOn);
      EXPECT_EQ(cover->birdOn->id, 1);
      EXPECT_GT(cover->indexLayer, hidden.checkPointIn->indexLayer);
    }
  }
  // A hidden bird cannot be reached until the two in front of it have gone.
  EXPECT_THROW(Tap(0), std::exception);
}

TEST_F(BirdLevelTest, AHiddenBirdKeepsStillUntilTheBirdsInFrontOfItHaveGone) {
  LevelConfig level = Simple(3, 8);
  level.percentRequirementCover = 0.5f;
  Open(level);
  Play("wait 1");
  const BirdBase& hidden = Bird(0);
  ASSERT_TRUE(hidden.isBirdInCover);
  EXPECT_EQ(hidden.Body().CurrentClip(), "");
  // A goal bird in sight looks about.
  EXPECT_THAT(Bird(2).Body().CurrentClip(), testing::AnyOf(BirdBase::IDLE, BirdBase::IDLE_2));
  const std::vector<Ref<CheckPointTran>> covers = hidden.checkPointIn->checkPointsCover;
  TapBird(*covers.front()->birdOn);
  Play("wait 1");
  EXPECT_THAT(hidden.Body().CurrentClip(), testing::AnyOf(BirdBase::IDLE, BirdBase::IDLE_2));
}

TEST_F(BirdLevelTest, WhenTheCoverBirdsRunOutOneMoreGoalBirdOfTheKindCountsAsHiddenAndNoMore) {
  LevelConfig level = Simple(4, 2);
  level.percentRequirementCover = 1;
  Open(level);
  // All four goal birds ask for cover, but the two fillers hide the first only.
  EXPECT_EQ(CountsByKind(), (std::map<int, int>{{0, 4}, {1, 2}}));
  EXPECT_EQ(TheLevel().totalBirdInCover, 2);
  EXPECT_TRUE(Bird(0).isBirdInCover);
  EXPECT_TRUE(Bird(1).isBirdInCover);
  for (int index : {2, 3}) {
    EXPECT_FALSE(Bird(index).isBirdInCover) << index;
    EXPECT_FALSE(Bird(index).isBirdHasCover) << index;
  }
}

TEST_F(BirdLevelTest, ABrokenFileLeadsHomeWithoutCostingALife) {
  const Json whole = Json::Parse(ToJsonText(Simple())).value();
  const auto spoilt = [&whole](const std::vector<JsonLeaf::Step>& steps, const Json& value) {
    return Replaced(whole, steps, value).Dump();
  };
  const auto changed = [](auto change) {
    LevelConfig level = Simple();
    change(level);
    return ToJsonText(level);
  };
  const std::optional<std::string> files[] = {
      std::nullopt,
      "{\"idMap\": [",
      changed([](LevelConfig& level) { level.requirements.push_back(level.requirements.front()); }),
      changed([](LevelConfig& level) { level.idMap = 3; }),
      changed([](LevelConfig& level) { level.birdLevelData[1].idBird = kBirdKinds; }),
      changed([](LevelConfig& level) { level.specialPoints = {{.idSlot = 999, .idBird = 0}}; }),
      changed(
          [](LevelConfig& level) { level.specialPoints = {{.idSlot = 3, .idBird = 0}, {.idSlot = 3, .idBird = 0}}; }),
      changed([](LevelConfig& level) { level.requirements[0].numRequire = 0; }),
      changed([](LevelConfig& level) { level.timePlay = -1; }),
      changed([](LevelConfig& level) { level.timePlay = 0; }),
      changed([](LevelConfig& level) { level.idMap = -1; }),
      spoilt({"timePlay"}, "x"),
      spoilt({"timePlay"}, nullptr),
      spoilt({"timePlay"}, 30.5),
      spoilt({"requirements", size_t{0}, "numRequire"}, "2"),
      spoilt({"birdLevelData", size_t{0}, "total"}, 1e12),
      ToJsonText(Simple()).substr(0, ToJsonText(Simple()).size() - 1),
      spoilt({"notes"}, std::string(kMostLevelFileBytes, ' ')),
  };
  Open(Simple());
  const int lives = UseProfile::Health();
  for (const std::optional<std::string>& file : files) {
    SCOPED_TRACE(file.value_or("no file").substr(0, 200));
    const LogCapture log;
    OpenFile(file);
    Play("until scene HomeScene");
    EXPECT_EQ(UseProfile::Health(), lives);
    EXPECT_TRUE(log.Has("cannot be played as a bird level"));
  }
}

TEST_F(BirdLevelTest, APairMeetsTheGoalAndTheLastLevelStaysTheLast) {
  Open(Simple(), 242);
  Tap(0);
  EXPECT_EQ(Found(0), 1);
  Tap(1);
  Play("until state Win");
  EXPECT_EQ(UseProfile::CurrentLevel(), 242);
  EXPECT_EQ(TheLevel().starWin, 3);
  Play("until visible WinBox");
  // The birds that were left fly out of the garden.
  EXPECT_EQ(Bird(2).state, StateBird::MoveRandom);
}

// A goal's card shows only below the level's title and clock: it drops in unseen past them, and fades before it flies
// away over them once met. The second card stands under the title, and a goal still open keeps the win's glory away.
TEST_F(BirdLevelTest, AGoalsCardNeverShowsOverTheTitleOrTheClock) {
  LevelConfig level = Simple(2, 4);
  level.birdLevelData.push_back({.idBird = 2, .total = 2});
  level.requirements.push_back({.idBird = 2, .numRequire = 2});
  OpenFile(ToJsonText(level));
  const auto expectClear = [](const RequirementUI& card, int frame) {
    constexpr float kUnseen = 0.1f;
    const Node& node = card.GetNode();
    if (!node.IsActiveInTree() || node.Get<CanvasGroup>()->Alpha() < kUnseen) return;
    for (const char* name : {"GameScene/levelTxt", "GameScene/clock"}) {
      for (const Node* part : drive::FindNodes(name)) {
        EXPECT_FALSE(node.WorldRect().Overlaps(part->WorldRect())) << "the card shows over " << name << " at " << frame;
      }
    }
  };
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    if (const Ref<GameScene>& scene = Controller().gameScene; scene && scene->GetRequirementUI(2)) {
      expectClear(*scene->GetRequirementUI(2), frame);
    }
  }
  Play("until state Playing\n wait 1");
  const Ref<RequirementUI> card = Controller().gameScene->GetRequirementUI(2);
  ASSERT_TRUE(card);
  Tap(2);
  Tap(3);
  for (int frame = 0; frame < 240 && card->GetNode().IsActiveInTree(); ++frame) {
    Step();
    expectClear(*card, frame);
  }
  EXPECT_TRUE(card->IsComplete());
  EXPECT_FALSE(card->GetNode().IsActiveInTree());
}

// The IQ that a pair earns rises in the level's own canvas, under any popup that opens over the level.
TEST_F(BirdLevelTest, APairsIQFloatRisesInTheLevelsCanvasUnderThePopups) {
  Open(Simple(4, 4));
  Tap(0);
  Tap(1);
  Play("wait 1.6");
  const Node* const effect = Controller().gameScene->GetNode().Find("MoneyEffect");
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->IsActiveInTree());
}

// The bird level takes the board's place for the popups over it, and its win pays the campaign's chests and story as a
// tile level's does.
TEST_F(BirdLevelTest, TheLevelInPlayIsTheBirdLevelAndItsWinPaysTheChestsAndTheStory) {
  LevelConfig level = Simple();
  level.idHardMode = 1;
  Open(level);
  EXPECT_EQ(Controller().IdHardMode(), 1);
  EXPECT_EQ(Controller().HammerReward(), 2);
  EXPECT_EQ(Controller().CoinReward(), 0);
  EXPECT_THAT(Controller().GetItemYouMiss(), testing::Contains(RewardRandom{GiftType::HammerStory, 2}));
  const int stars = StartChestController::CurrentStar();
  const int chest = LevelChestController::CurrentLevelChest();
  const int hammers = DataUserStory::CurrentHammer();
  Tap(0);
  Tap(1);
  Play("until state Win");
  EXPECT_EQ(Controller().StarWin(), 3);
  EXPECT_EQ(StartChestController::CurrentStar(), stars + 3);
  EXPECT_EQ(LevelChestController::CurrentLevelChest(), chest + 1);
  EXPECT_EQ(DataUserStory::CurrentHammer(), hammers + 2);
  EXPECT_EQ(UseProfile::CurrentLevel(), kLevel + 1);
}

// A bird level's win pays no coins, so its box shows none and offers no video to multiply them.
TEST_F(BirdLevelTest, TheWinBoxShowsNoCoinsSinceTheWinPaysNone) {
  Open(Simple());
  const int coins = UseProfile::Coin();
  Tap(0);
  Tap(1);
  Play("until visible WinBox\n wait 1.5");
  Play(
      "expect hidden WinBox/coinRewardEndLevelObj\n expect hidden WinBox/stopArrowBtn\n expect visible WinBox/nextBtn");
  EXPECT_EQ(UseProfile::Coin(), coins);
}

TEST_F(BirdLevelTest, ABirdOfAnotherKindShakesTheHouseAndFliesBack) {
  Open(Simple());
  Tap(0);
  Tap(2);
  Play("until visible warningMark\n wait 2.5\n expect hidden warningMark");
  EXPECT_EQ(TheLevel().slotController->GetBirdsInSlot(), (std::vector<Ref<BirdBase>>{Bird(0)}));
  EXPECT_TRUE(Bird(2).isBirdInGadern);
  EXPECT_EQ(Found(0), 1);
}

TEST_F(BirdLevelTest, TheDevelopersTextStandsInForTheLevelsFile) {
  Open(Simple());
  LevelConfig typed = Simple(6, 2);
  typed.idMap = 2;
  Createlevel2::Go(ToJsonText(typed));
  Play("wait 0.2\n until state Playing");
  EXPECT_EQ(TheLevel().levelConfig.idMap, 2);
  EXPECT_EQ(CountsByKind(), (std::map<int, int>{{0, 6}, {1, 2}}));
  EXPECT_FALSE(Createlevel2::CheckLevel("[1, 2"));
  EXPECT_TRUE(Createlevel2::CheckLevel(ToJsonText(typed)));
}

TEST_F(BirdLevelTest, AWinWaitsWhileTheLevelIsLostAndComesWithTheRevive) {
  Open(Simple());
  Level& level = TheLevel();
  level.Lose(0, true);
  (*level.requirements.Find(0))->numFound = 2;
  level.CheckPassLevel();
  Play("wait 1");
  EXPECT_EQ(Controller().State(), StateGame::Lose);
  level.Revive(false, false, false, false, 0);
  Play("until state Win");
}

TEST_F(BirdLevelTest, TheClockBoosterAddsItsSecondsAndTheClockNeverEndsTheLevel) {
  Play("config bonus_time_item 45");
  Open(Simple());
  const float before = TheLevel().timePlayRequire;
  ASSERT_TRUE(Controller().itemController->UseItem(GiftType::AddTimeItem));
  EXPECT_EQ(TheLevel().timePlayRequire, before + 45);

  TheLevel().timePlayLevel = TheLevel().timePlayRequire + 20;
  Play("wait 1\n expect state Playing");
  EXPECT_NEAR(TheLevel().ShownTime(), 20, 0.1);
}

TEST_F(BirdLevelTest, LightningSparesGoalKindsAndBirdsOnTheirWayToTheHouse) {
  Open(Simple(2, 4));
  Tap(2);
  ASSERT_FALSE(Bird(2).isBirdInGadern);
  ASSERT_TRUE(Controller().itemController->UseItem(GiftType::LightElectricItem));
  EXPECT_FALSE(Bird(2).isDie);
  EXPECT_TRUE(Bird(3).isDie);
  EXPECT_TRUE(Bird(4).isDie);
  EXPECT_FALSE(Bird(5).isDie);
  EXPECT_FALSE(Bird(0).isDie);
  // The strike within the level takes one pair: the one left cannot make another.
  EXPECT_FALSE(Controller().itemController->UseItem(GiftType::LightElectricItem));
}

TEST_F(BirdLevelTest, AHeldCoverPerchIsPassedOverAndCoverBirdsLeftOverAreRemoved) {
  LevelConfig level = Simple(0, 4);
  level.idMap = 9;
  level.percentRequirementCover = 1;
  level.requirements[0].numRequire = 2;
  level.specialPoints = {{.idSlot = 0, .idBird = 0}, {.idSlot = 1, .idBird = 0}};
  Open(level);
  // Four cover birds were made; the shared perch seats one of them only, and the one left over is gone.
  EXPECT_EQ(CountsByKind(), (std::map<int, int>{{0, 2}, {1, 4}}));
  EXPECT_EQ(TheLevel().BirdParent().ChildCount(), TheLevel().numBirdInLevel);
  EXPECT_EQ(TheLevel().numBirdInLevel, 6);
}

TEST_F(BirdLevelTest, AReturningBirdTakesAPerchInsideTheGardenWhenNoneIsFree) {
  Open(Simple());
  Map& map = *TheLevel().map;
  // A narrow garden, in which the outer perches lie outside.
  map.InitState({-3, 10}, {3, 10}, {-3, -10}, {3, -10});
  std::vector<Ref<CheckPointTran>> perches = map.checkPoints;
  for (const Ref<CheckPointTran>& perch : perches) perch->birdOn = Bird(0);
  // The list's first lies outside the garden, so the first inside is taken.
  std::ranges::sort(perches, {}, [](const Ref<CheckPointTran>& perch) { return -std::abs(perch->StandPoint().x); });
  ASSERT_FALSE(map.IsCheckPointInLimit(perches.front()->StandPoint()));
  const Ref<CheckPointTran> taken = Map::GetCheckPointEmpty3(perches, map);
  EXPECT_TRUE(map.IsCheckPointInLimit(taken->StandPoint()));
  // With none inside, the list's first.
  const std::vector<Ref<CheckPointTran>> outside(perches.begin(), perches.begin() + 1);
  EXPECT_EQ(Map::GetCheckPointEmpty3(outside, map), perches.front());
}

TEST_F(BirdLevelTest, EmptyLinesPathsAndPlacesDoNothing) {
  Open(Simple());
  Node& node = Node::MakeRoot("bolt");
  AutoFlickLightning& bolt = node.Add<AutoFlickLightning>(kWhite);
  bolt.Generations = 9;
  bolt.Trigger({0, 0}, {3, 3});
  EXPECT_THAT(bolt.Line(), IsEmpty());
  bolt.Generations = 0;
  bolt.Trigger({0, 0}, {3, 3});
  EXPECT_EQ(bolt.Line().size(), 2);
  bolt.Generations = 6;
  bolt.Trigger({0, 0}, {3, 3});
  EXPECT_EQ(bolt.Line().size(), 65);

  SlotTran& place = *TheLevel().slotController->slots[1];
  place.ComeToGadernBird();
  Play("wait 0.5");
  EXPECT_TRUE(place.IsEmpty());

  bool isArrived = false;
  BirdBase& bird = Bird(3);
  bird.FlyComePath({}, bird.Position(), {&bird, [&isArrived] { isArrived = true; }});
  Step(2);
  EXPECT_TRUE(isArrived);
}

TEST_F(BirdLevelTest, ABoltShowsOnlyInsideItsWindowAndKeepsItsShapeWhenItsEndIsGone) {
  Open(Simple());
  Node& node = Node::MakeRoot("bolt");
  node.SetPosition({0, -4});
  AutoFlickLightning& bolt = node.Add<AutoFlickLightning>(kWhite);
  Step();
  // Before the first shot only the tip moves: it reaches from the bolt's height to the top of the view.
  EXPECT_THAT(bolt.Line(), IsEmpty());
  EXPECT_NEAR(bolt.CurrentTip(), Camera::View().max.y + 4, 1e-3);

  bolt.hitParticle = &Template::At("Effects/TestSpark");
  const auto shoot = [&bolt](Node& target, double from) { bolt.Shoot({0, 10}, target, {}, {}, from, from + 0.35, {}); };
  Node& first = Node::MakeRoot("first target");
  first.SetPosition({-5, 0});
  Node& target = Node::MakeRoot("target");
  target.SetPosition({5, 0});
  // Of two shots in one frame the second is drawn.
  shoot(first, FrameTime::Elapsed());
  shoot(target, FrameTime::Elapsed());
  Step();
  ASSERT_EQ(bolt.Line().size(), 65);
  EXPECT_EQ(bolt.Line().front(), Vec2(0, 10));
  EXPECT_EQ(bolt.Line().back(), Vec2(5, 0));
  EXPECT_NEAR(bolt.CacheRange(), Distance({0, 10}, {5, 0}) + bolt.offsetRange, 1e-3);
  // The hit leaves its effect on the target, where it was struck, and the bolt aims at it.
  EXPECT_EQ(first.ChildCount(), 0);
  ASSERT_EQ(target.ChildCount(), 1);
  EXPECT_EQ(target.Child(0).WorldPosition(), Vec2(5, 0));
  EXPECT_EQ(bolt.CastTargetHit(0).target, Ref<Node>(target));
  EXPECT_EQ(bolt.CastTargetHit(0).position, Vec2(5, 0));
  EXPECT_EQ(bolt.alphaValue, AutoFlickLightning::kShownAlpha);
  EXPECT_GE(bolt.xPosValue, 0);
  EXPECT_LT(bolt.xPosValue, AutoFlickLightning::kMostSway);
  EXPECT_EQ(bolt.StartWidth(), 0.75f);
  EXPECT_EQ(bolt.EndWidth(), 0.75f);
  EXPECT_EQ(bolt.TextureScale(), Vec2(1, 1));
  EXPECT_EQ(bolt.TextureOffsets(), std::vector<Vec2>{Vec2()});

  // A bolt is made anew every frame; without its end it keeps its last shape until the window ends.
  target.Destroy();
  Step();
  const std::vector<Vec2> last = bolt.Line();
  Step();
  EXPECT_EQ(bolt.Line(), last);
  Pass(0.4);
  EXPECT_EQ(bolt.Line().size(), 65);
  EXPECT_TRUE(std::ranges::all_of(bolt.Line(), [](Vec2 point) { return point == Vec2(); }));

  // A shot that begins later shows nothing before its time.
  Node& late = Node::MakeRoot("late target");
  shoot(late, FrameTime::Elapsed() + 1);
  Step();
  EXPECT_TRUE(std::ranges::all_of(bolt.Line(), [](Vec2 point) { return point == Vec2(); }));
}

TEST_F(BirdLevelTest, LocksAreCountsThatNeverGoBelowNothing) {
  Open(Simple());
  BirdBase& bird = Bird(2);
  int notices = 0;
  EventBus::Listen(EventID::UNLOCK_MOVE_BIRD, {&bird, [&notices](const Payload&) { ++notices; }});
  bird.SetLockMove(false);
  EXPECT_EQ(bird.LockMoveCount(), 0);
  EXPECT_EQ(notices, 1);
  bird.SetLockMove(true);
  bird.SetLockMove(true);
  bird.SetLockMove(false);
  EXPECT_TRUE(bird.IsLockMove());
  // A locked bird is caught by no finger and chosen by no tap.
  Tap(2);
  EXPECT_TRUE(bird.isBirdInGadern);
}

TEST_F(BirdLevelTest, AnObstacleWithoutItsPictureStillBindsItsBirdAndLetsPlayBegin) {
  // The rope's template is taken away for the test.
  const std::optional<std::string> rope = ExtralPlayController::GetExtralTemplate(ExtralPlayType::Rope);
  ExtralPlayController::RegisterTemplate(ExtralPlayType::Rope, "Extrals/Missing");
  const struct Restore {
    std::string path;
    ~Restore() { ExtralPlayController::RegisterTemplate(ExtralPlayType::Rope, path); }
  } restore{rope.value_or("")};
  LevelConfig level = Simple();
  level.specialPoints = {{.idSlot = 5, .idBird = 1}};
  level.birdLevelData[1].total = 3;
  level.extralsConfig = {
      {.type = ExtralPlayType::Rope, .positionData = {.idCheckPoint = 5, .idBird = 1}, .extralValues = {3, 1}}};
  Open(level);
  Play("wait 0.5");
  EXPECT_TRUE(Level::Instance()->extralPlayController->IsAllExtralReady());
  const Ref<BirdBase> carrier = TheLevel().map->FindById(5)->birdOn;
  ASSERT_TRUE(carrier);
  EXPECT_EQ(carrier->HasExtralCount(), 1);
  EXPECT_EQ(TheLevel().birdsHasExtral.Find(1)->size(), 1);
}

// The straight beam grows each frame up to the first box of its layers, and through it once it pierces.
TEST_F(BirdLevelTest, AStraightBeamStopsAtTheFirstBoxOfItsLayersUnlessItPierces) {
  Open(Simple());
  Node& sky = Node::MakeRoot("sky");
  Node& wall = sky.AddChild("wall", {.at = {0, 5}, .size = {2, 2}});
  wall.Add<Sensor>("wall");
  sky.AddChild("glass", {.at = {0, 2}, .size = {2, 2}}).Add<Sensor>("glass");
  Node& head = sky.AddChild("head");
  head.SetActive(false);
  StraightBeam& beam = sky.AddChild("beam").Add<StraightBeam>();
  beam.layermask = {"wall"};
  beam.head = head;
  Step();
  // From nothing, by its speed and its offset each frame.
  EXPECT_NEAR(beam.CacheRange(), beam.offsetRange, 1e-3);
  EXPECT_NEAR(beam.CurrentTip(), beam.offsetRange + beam.speed, 1e-3);
  EXPECT_FALSE(beam.met);
  Step(5);
  ASSERT_EQ(beam.met, Ref<Node>(wall));
  EXPECT_EQ(beam.Line().front(), Vec2());
  EXPECT_NEAR(beam.Line().back().y, 4 + beam.offsetRange, 1e-2);
  EXPECT_NEAR(beam.CacheRange(), 4 + beam.offsetRange, 1e-2);
  EXPECT_EQ(beam.texture, beam.CacheRange());
  EXPECT_EQ(beam.box, beam.CacheRange());
  EXPECT_TRUE(head.IsActive());
  EXPECT_NEAR(head.WorldPosition().y, 4 + beam.offsetRange, 1e-2);
  EXPECT_LT(Distance(beam.TestUp, Vec2(0, 1)), 1e-6f);

  beam.SetPiercing(true);
  Step(5);
  EXPECT_FALSE(beam.met);
  EXPECT_FALSE(head.IsActive());
  EXPECT_GT(beam.Line().back().y, 6);
  EXPECT_FALSE(beam.IsTickDamage());

  // One made piercing stays so.
  Node& held = sky.AddChild("held");
  held.SetActive(false);
  StraightBeam& piercing = held.Add<StraightBeam>();
  piercing.isPiercing = true;
  held.SetActive(true);
  piercing.SetPiercing(false);
  EXPECT_TRUE(piercing.isPiercing);
}

// A touch of the beam's box marks a bird of its layers with the hit effect, once a shot unless the beam pierces.
TEST_F(BirdLevelTest, ABeamsTouchMarksABirdOfItsLayersOnceUnlessItPierces) {
  Open(Simple());
  Node& bird = Bird(0).GetNode();
  bird.Add<Sensor>("bird");
  Node& node = Node::MakeRoot("beam");
  node.SetWorldPosition(Bird(0).Position()).SetSize({1, 1});
  StraightBeam& beam = node.Add<StraightBeam>();
  beam._collider = node.Add<Sensor>("beam");
  beam.layermask = {"bird"};
  beam.hitParticle = &Template::At("Effects/TestSpark");
  Node& head = node.AddChild("head");
  beam.head = head;
  Step(2);
  // Every frame of the touch is checked; the straight beam's own step never arms it.
  EXPECT_GE(beam.checks, 1);
  const int sparks = bird.ChildCount();

  beam.Arm();
  beam.HitCheck(bird);
  EXPECT_EQ(bird.ChildCount(), sparks + 1);
  EXPECT_FALSE(beam.IsTickDamage());
  beam.HitCheck(bird);
  EXPECT_EQ(bird.ChildCount(), sparks + 1);

  beam.SetPiercing(true);
  beam.Arm();
  beam.HitCheck(bird);
  beam.HitCheck(bird);
  EXPECT_EQ(bird.ChildCount(), sparks + 3);
  EXPECT_TRUE(beam.IsTickDamage());

  // Neither a bird of another layer nor a box that is no bird.
  beam.layermask = {"wall"};
  beam.HitCheck(bird);
  beam.layermask = {"beam"};
  beam.HitCheck(node);
  EXPECT_EQ(bird.ChildCount(), sparks + 3);
  EXPECT_EQ(node.ChildCount(), 1);
}

}  // namespace
}  // namespace pelmora
