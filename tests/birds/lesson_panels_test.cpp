#include <algorithm>
#include <limits>

#include "birds/bird_tutorials.h"
#include "drive/stage.h"
#include "engine/graphics/draw_list.h"
#include "engine/storage/files.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

// Where each obstacle is first taught, in the campaign's own levels, and the name of its lesson's overlay.
struct LessonCase {
  int level;
  std::string overlay;
  // The bomb's lesson has no panel at the hand.
  bool hasTapPanel = true;
  Vec2 window{540, 960};
};
void PrintTo(const LessonCase& lesson, std::ostream* out) {
  *out << "level " << lesson.level << " at " << lesson.window.x << "x" << lesson.window.y;
}

class LessonPanelsTest : public BirdTest, public testing::WithParamInterface<LessonCase> {
 protected:
  LessonPanelsTest()
      : BirdTest([](drive::PlayerOptions& options) { options.app.runtime.windowSize = GetParam().window; }) {}

  // What the top of the screen shows of the level: its title, its tag, the clock and the goal cards.
  static std::vector<Rect> HudTop() {
    std::vector<Rect> parts;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
      if (!node.IsActiveInTree()) return;
      if (node.Size().x > 0 && node.Size().y > 0) parts.push_back(node.WorldRect());
      for (const Node* child : node.Children()) collect(*child);
    };
    for (const char* name : {"levelTxt", "hardTag", "legendaryTag", "clock", "requirementUIParent"}) {
      for (const Node* part : drive::FindNodes(std::string("GameScene/") + name)) collect(*part);
    }
    return parts;
  }
  static Node& Only(const std::string& path) {
    const std::vector<Node*> found = drive::FindNodes(path);
    EXPECT_EQ(found.size(), 1U) << path;
    if (found.empty()) throw std::runtime_error(path + " is missing");
    return *found.front();
  }
  // The point of a panel's tail, at the far end from its bubble.
  static Vec2 TailTip(const Node& bubble) {
    const Rect tail = bubble.Find("tail")->WorldRect();
    const bool isBelow = tail.Centre().y < bubble.WorldRect().Centre().y;
    return {tail.Centre().x, isBelow ? tail.min.y : tail.max.y};
  }
  // The bird in the garden whose body lies nearest to a point, with any that stand on its spot: a hidden bird and the
  // birds in front of it stand one behind another, and a panel that points at one points at all three.
  static std::vector<Ref<BirdBase>> NearestBirds(Vec2 point) {
    Ref<BirdBase> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
      for (const Ref<BirdBase>& bird : birds) {
        if (!bird || !bird->isBirdInGadern) continue;
        constexpr Vec2 kBody{0, 0.8f};
        const Vec2 apart = bird->Position() + kBody - point;
        if (const float distance = apart.x * apart.x + apart.y * apart.y; distance < best) {
          best = distance;
          nearest = bird;
        }
      }
    }
    std::vector<Ref<BirdBase>> found;
    if (!nearest) return found;
    constexpr float kOneSpot = 0.5f;
    for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
      for (const Ref<BirdBase>& bird : birds) {
        if (!bird || !bird->isBirdInGadern) continue;
        const Vec2 apart = bird->Position() - nearest->Position();
        if (std::abs(apart.x) < 0.01f && std::abs(apart.y) < kOneSpot) found.push_back(bird);
      }
    }
    return found;
  }
  // The birds in the garden that the lesson speaks of, which a panel over them would hide: those that its obstacle
  // binds, and those that it teaches to tap.
  static std::vector<Ref<BirdBase>> SpokenOf() {
    std::vector<Ref<BirdBase>> birds;
    for (const Ref<TutorialBase>& lesson : Controller().tutExtralController->tutorials) {
      const auto* const step = dynamic_cast<const TutorialExtral*>(lesson.Get());
      if (!step || !step->IsTuting()) continue;
      for (const Ref<BirdBase>& key : step->KeyBirds()) birds.push_back(key);
    }
    for (const auto& [kind, all] : TheLevel().birdsInLevel) {
      for (const Ref<BirdBase>& bird : all) {
        if (bird && bird->IsHasExtral()) birds.push_back(bird);
      }
    }
    std::erase_if(birds, [](const Ref<BirdBase>& bird) { return !bird || !bird->isBirdInGadern; });
    return birds;
  }
  static void ExpectNoneUnder(const Node& note, const std::vector<Ref<BirdBase>>& birds) {
    for (const Ref<BirdBase>& bird : birds) {
      EXPECT_FALSE(note.WorldRect().Contains(bird->GetNode().WorldRect().Centre()))
          << note.Path() << " hides bird " << bird->GetNode().Name();
    }
  }
  // The bird that the step under way holds the hand on.
  static Ref<BirdBase> HandsBird() {
    for (const Ref<TutorialBase>& lesson : Controller().tutExtralController->tutorials) {
      const auto* const step = dynamic_cast<const TutorialExtral*>(lesson.Get());
      if (step && step->IsTuting()) return step->BirdFollow();
    }
    return nullptr;
  }
};

// Each panel points at its own bird: the explanation at a bird that carries the obstacle, the hand's panel at the
// hand's bird. Neither covers the other or a bird that the lesson speaks of, and both lie wholly on screen.
TEST_P(LessonPanelsTest, EachPanelPointsAtItsOwnBirdAndTheyStayApart) {
  const LessonCase& lesson = GetParam();
  Play(fmt::format("start\n level {}\n until state Playing\n until visible {}/tutObjExtral", lesson.level,
                   lesson.overlay));
  if (lesson.hasTapPanel) Play(fmt::format("until visible {}/tutObjSolve", lesson.overlay));
  Play("wait 1");

  const Rect screen = Only(lesson.overlay).WorldRect();
  const Node& explanation = Only(lesson.overlay + "/tutObjExtral/note");
  const std::vector<Ref<BirdBase>> explained = NearestBirds(TailTip(explanation));
  ASSERT_FALSE(explained.empty());
  EXPECT_TRUE(std::ranges::any_of(explained, [](const Ref<BirdBase>& bird) { return bird->IsHasExtral(); }))
      << "the explanation points at a bird without the obstacle";
  EXPECT_TRUE(screen.Contains(explanation.WorldRect().min) && screen.Contains(explanation.WorldRect().max));
  const std::vector<Rect> hud = HudTop();
  ASSERT_FALSE(hud.empty());
  for (const Rect& part : hud) EXPECT_FALSE(explanation.WorldRect().Overlaps(part)) << "the explanation covers the HUD";
  const std::vector<Ref<BirdBase>> spokenOf = SpokenOf();
  ExpectNoneUnder(explanation, spokenOf);
  if (!lesson.hasTapPanel) return;

  const Node& tap = Only(lesson.overlay + "/tutObjSolve/note");
  const Ref<BirdBase> handsBird = HandsBird();
  ASSERT_TRUE(handsBird);
  const std::vector<Ref<BirdBase>> pointed = NearestBirds(TailTip(tap));
  EXPECT_TRUE(std::ranges::any_of(pointed, [&](const Ref<BirdBase>& bird) { return bird == handsBird; }))
      << "the hand's panel points elsewhere";
  EXPECT_FALSE(tap.WorldRect().Overlaps(explanation.WorldRect()));
  EXPECT_TRUE(screen.Contains(tap.WorldRect().min) && screen.Contains(tap.WorldRect().max));
  for (const Rect& part : hud) EXPECT_FALSE(tap.WorldRect().Overlaps(part)) << "the hand's panel covers the HUD";
  ExpectNoneUnder(tap, spokenOf);
}

// The lessons taught in two steps, which is all but the rope's.
using LessonStepsTest = LessonPanelsTest;

// After the first tap, the hand goes on to another bird of the same kind that the player can tap now.
TEST_P(LessonStepsTest, TheSecondStepPointsAtAPairThatCanBeTapped) {
  const LessonCase& lesson = GetParam();
  Play(fmt::format("start\n level {}\n until state Playing\n until visible {}/tutObjExtral\n wait 1", lesson.level,
                   lesson.overlay));
  const Ref<BirdBase> first = HandsBird();
  ASSERT_TRUE(first);
  const int kind = first->id;
  TapBird(*first);
  Play("wait 1");
  const Ref<BirdBase> second = HandsBird();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->id, kind);
  EXPECT_TRUE(second->isBirdInGadern);
  EXPECT_TRUE(second->IsCanSellect());
}

const LessonCase kTwoStepLessons[] = {{8, "TutorialBoom", false},
                                      {15, "TutorialLockBird"},
                                      {22, "TutorialEggLock"},
                                      {30, "TutorialSleepBird"},
                                      {40, "TutorialLockStand"}};
std::string LessonName(const testing::TestParamInfo<LessonCase>& info) {
  return fmt::format("{}_{}x{}", info.param.overlay, info.param.window.x, info.param.window.y);
}

// Each lesson also on the squarest and the tallest window that the game fits, where the garden's top row comes
// closest to the goal cards.
std::vector<LessonCase> OnEveryWindow(std::vector<LessonCase> lessons) {
  std::vector<LessonCase> cases;
  for (const Vec2 window : {Vec2{540, 960}, Vec2{720, 960}, Vec2{540, 1260}}) {
    for (LessonCase lesson : lessons) {
      lesson.window = window;
      cases.push_back(lesson);
    }
  }
  return cases;
}

// How much of a bird's frame something lies over.
float ShareOver(const Rect& over, const Rect& bird) {
  if (!over.Overlaps(bird)) return 0;
  const Vec2 shared = over.Intersection(bird).Size();
  return shared.x * shared.y / (bird.Size().x * bird.Size().y);
}

// The bomb's count stands beside its bird, and the lesson's hand touches the bird's feet from below: neither lies
// over much of the bird.
using BombInSightTest = LessonPanelsTest;
TEST_P(BombInSightTest, TheBombsBirdShowsBesideItsCountAndAboveTheHand) {
  Play("start\n level 8\n until state Playing\n until visible TutorialBoom/tutObjExtral\n wait 1");
  const Ref<BirdBase> handsBird = HandsBird();
  ASSERT_TRUE(handsBird);
  const Node* const count = handsBird->GetNode().Find("coolDownTxt");
  ASSERT_TRUE(count) << "the hand points at a bird without the bomb";
  const Rect bird = handsBird->GetNode().WorldRect();
  constexpr float kMostOver = 0.2f;
  EXPECT_LT(ShareOver(count->WorldRect(), bird), kMostOver) << "the count hides its bird";
  const Node& hand = Only("TutorialBoom/handTut");
  EXPECT_LE(hand.WorldPosition().y, handsBird->Position().y) << "the finger rests on the bird, not at its feet";
  EXPECT_FALSE(hand.Find("picture")->WorldRect().Contains(bird.Centre())) << "the hand hides the bird";
}

// The points that a pair earns rise above a lesson's notes, which may stand where the pair meets, and not under them.
TEST_F(BirdTest, APairsPointsRiseAboveTheLessonsNotes) {
  Play("start\n level 40\n until state Playing\n until visible TutorialLockStand/tutObjSolve\n wait 1");
  // The stand's first key birds, after the two birds that the file stands before them.
  Play("tap Birds/3\n tap Birds/4\n wait 1.5");
  const std::vector<DrawItem> stage = DrawList::Collect();
  const auto drawnAt = [&stage](std::string_view path) {
    const auto found = std::ranges::find_if(stage, [path](const DrawItem& item) {
      return item.graphic && item.graphic->GetNode().Path().find(path) != std::string::npos;
    });
    return found == stage.end() ? -1 : static_cast<int>(found - stage.begin());
  };
  const int points = drawnAt("MoneyEffect");
  const int note = drawnAt("TutorialLockStand/tutObjSolve/note");
  ASSERT_GE(points, 0) << "no points rise";
  ASSERT_GE(note, 0);
  EXPECT_GT(points, note);
}

// A lesson's level with four more birds of each kind that its key birds are of.
struct FillerCase {
  int level;
  std::string overlay;
  int lesson;
  std::vector<int> keyKinds;
};
void PrintTo(const FillerCase& lesson, std::ostream* out) { *out << "level " << lesson.level; }

class LessonAmongFillersTest : public BirdTest, public testing::WithParamInterface<FillerCase> {
 protected:
  static constexpr int kFillers = 4;

  void OpenWithFillers() {
    const FillerCase& lesson = GetParam();
    const std::optional<std::string> text =
        Files::Read(fmt::format(PELMORA_SOURCE_DIR "/assets/levels/LevelsJson/Level{}.json", lesson.level));
    ASSERT_TRUE(text);
    std::optional<LevelConfig> level = LevelConfig::Parse(*text);
    ASSERT_TRUE(level);
    for (const int kind : lesson.keyKinds) level->birdLevelData.push_back({.idBird = kind, .total = kFillers});
    OpenFile(ToJsonText(*level), lesson.level);
    Play(fmt::format("until state Playing\n until visible {}/tutObjExtral\n wait 1", lesson.overlay));
  }
  // The birds that the file stands on its special points, of the key kinds.
  static std::vector<Ref<BirdBase>> KeyBirds() {
    std::vector<Ref<BirdBase>> keys;
    for (const int kind : GetParam().keyKinds) {
      const auto* const special = TheLevel().specialBirds.Find(kind);
      if (special) keys.insert(keys.end(), special->begin(), special->end());
    }
    return keys;
  }
  static bool IsAnyInGarden(const std::vector<Ref<BirdBase>>& birds) {
    return std::ranges::any_of(birds, [](const Ref<BirdBase>& bird) { return bird && bird->isBirdInGadern; });
  }
  // A bird of the kind that the player can reach now, a filler where one can be.
  static Ref<BirdBase> PairFor(const BirdBase& bird, const std::vector<Ref<BirdBase>>& keys) {
    Ref<BirdBase> found;
    const drive::TapMap taps;
    for (const Ref<BirdBase>& other : *TheLevel().birdsInLevel.Find(bird.id)) {
      if (!other || other.Get() == &bird || !other->isBirdInGadern || !other->IsCanSellect()) continue;
      if (!taps.PointOn(other->GetNode())) continue;
      if (std::ranges::find(keys, other) == keys.end()) return other;
      found = other;
    }
    return found;
  }
};

// Fillers of the key birds' kind are no part of the lesson: its hand rests only on its own key birds while they are
// in the garden, each paired here with a filler, and once they have left it closes and is done for good.
TEST_P(LessonAmongFillersTest, TheLessonFollowsItsOwnKeyBirds) {
  OpenWithFillers();
  const FillerCase& lesson = GetParam();
  const std::vector<Ref<BirdBase>> keys = KeyBirds();
  ASSERT_GE(keys.size(), 2 * lesson.keyKinds.size());
  for (const int kind : lesson.keyKinds) {
    ASSERT_GT(TheLevel().birdsInLevel.Find(kind)->size(), TheLevel().specialBirds.Find(kind)->size())
        << "no filler of kind " << kind << " found a perch";
  }
  for (size_t round = 0; round < keys.size() && IsAnyInGarden(keys); ++round) {
    Play("wait 1");
    Ref<BirdBase> pointed;
    for (const Ref<TutorialBase>& step : Controller().tutExtralController->tutorials) {
      const auto* const shown = dynamic_cast<const TutorialExtral*>(step.Get());
      if (shown && shown->IsTuting()) pointed = shown->BirdFollow();
    }
    ASSERT_TRUE(pointed) << "the hand rests on no bird while key birds are left";
    EXPECT_NE(std::ranges::find(keys, pointed), keys.end()) << "the hand points at a filler";
    ASSERT_TRUE(pointed->isBirdInGadern) << "the hand rests on a bird in the house";
    TapBird(*pointed);
    const Ref<BirdBase> pair = PairFor(*pointed, keys);
    ASSERT_TRUE(pair) << "no bird of kind " << pointed->id << " to pair with";
    TapBird(*pair);
  }
  EXPECT_FALSE(IsAnyInGarden(keys));
  Play(
      fmt::format("wait 1\n expect hidden {}\n expect pref IS_DONE_TUTtut_extral_{} 1", lesson.overlay, lesson.lesson));
}

INSTANTIATE_TEST_SUITE_P(Campaign, LessonAmongFillersTest,
                         testing::Values(FillerCase{8, "TutorialBoom", 1, {1}},
                                         FillerCase{15, "TutorialLockBird", 2, {6}},
                                         FillerCase{22, "TutorialEggLock", 3, {2}},
                                         FillerCase{30, "TutorialSleepBird", 4, {5}},
                                         FillerCase{40, "TutorialLockStand", 6, {0, 6}}),
                         [](const testing::TestParamInfo<FillerCase>& info) { return info.param.overlay; });

INSTANTIATE_TEST_SUITE_P(Campaign, LessonPanelsTest,
                         testing::ValuesIn(OnEveryWindow({kTwoStepLessons[0], kTwoStepLessons[1], kTwoStepLessons[2],
                                                          kTwoStepLessons[3], kTwoStepLessons[4],
                                                          LessonCase{50, "TutorialRope"}})),
                         LessonName);
INSTANTIATE_TEST_SUITE_P(Campaign, LessonStepsTest, testing::ValuesIn(kTwoStepLessons), LessonName);
INSTANTIATE_TEST_SUITE_P(Campaign, BombInSightTest, testing::ValuesIn(OnEveryWindow({kTwoStepLessons[0]})), LessonName);

}  // namespace
}  // namespace pelmora
