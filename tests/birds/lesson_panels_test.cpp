#include <algorithm>
#include <limits>

#include "birds/bird_tutorials.h"
#include "drive/stage.h"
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
// hand's bird. Neither covers the other, and both lie wholly on screen.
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

// Each lesson also on the tallest window that the game fits, where the garden's top row comes closest to the goal
// cards.
std::vector<LessonCase> OnEveryWindow(std::vector<LessonCase> lessons) {
  std::vector<LessonCase> cases;
  for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1260}}) {
    for (LessonCase lesson : lessons) {
      lesson.window = window;
      cases.push_back(lesson);
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Campaign, LessonPanelsTest,
                         testing::ValuesIn(OnEveryWindow({kTwoStepLessons[0], kTwoStepLessons[1], kTwoStepLessons[2],
                                                          kTwoStepLessons[3], kTwoStepLessons[4],
                                                          LessonCase{50, "TutorialRope"}})),
                         LessonName);
INSTANTIATE_TEST_SUITE_P(Campaign, LessonStepsTest, testing::ValuesIn(kTwoStepLessons), LessonName);

}  // namespace
}  // namespace pelmora
