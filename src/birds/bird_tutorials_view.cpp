// The bird line's lessons: the bomb, the cage, the egg, the sleeping birds, the locked stand and the rope at their
// first levels, and a hint about the goal cards in the first level.
#include "birds/bird_line.h"
#include "birds/bird_tutorials.h"
#include "board/game_play_controller.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "shell/widgets/pointing_hand.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

// Above the garden and the HUD, beneath the popups.
constexpr Sorting kHint{Layer::Tut, 10};
// The campaign level at which the level files first bring in a bomb.
constexpr int kBombLevel = 8;
constexpr int kBombLesson = 1;
// And the first cage, egg and sleeping birds.
constexpr int kCageLevel = 15;
constexpr int kCageLesson = 2;
constexpr int kEggLevel = 22;
constexpr int kEggLesson = 3;
constexpr int kSleepLevel = 30;
constexpr int kSleepLesson = 4;
// The first locked stand, with a key of each of two kinds, and the first rope.
constexpr int kStandLevel = 40;
constexpr int kStandLesson = 6;
constexpr int kStandKeyKinds = 2;
constexpr int kRopeLevel = 50;
constexpr int kRopeLesson = 5;
constexpr Vec2 kPanelSize{900, 230};
constexpr Vec2 kTapPanelSize{560, 150};
// What a panel keeps from the screen's sides, and its tail from the panel's rounded corners.
constexpr float kScreenMargin = 16;
constexpr float kTailFromCorner = 70;

CanvasGroup& AddPanel(Node& parent, std::string name, std::string key, skin::Tail tail, Vec2 size = kPanelSize) {
  Node& panel = skin::Group(parent, std::move(name));
  panel.Add<Canvas>(kHint);
  skin::Bubble(panel, "note", {.size = size, .key = std::move(key), .tail = tail});
  return panel.Add<CanvasGroup>();
}

TutorialExtral::Links AddOverlay(Node& hud, std::string name, std::string explanation) {
  Node& parentTut = skin::Group(hud, std::move(name)).SetActive(false);
  Node& hand = MakePointingHand(parentTut, "handTut");
  // Under the panels: the hand's palm hangs below the bird it points at, where the tap panel's words stand, and
  // tucks behind the panel with its finger out.
  hand.Add<Canvas>(Sorting{kHint.layer, kHint.order - 1});
  return {.parentTut = parentTut,
          .tutObjExtral = AddPanel(parentTut, "tutObjExtral", std::move(explanation), skin::Tail::Down),
          .tutObjSolve = AddPanel(parentTut, "tutObjSolve", "s_tut_bird_tap", skin::Tail::Up, kTapPanelSize),
          .handTut = hand};
}

}  // namespace

Rect PanelArea(const CanvasGroup& panel, Vec2 target, float panelY, float lean) {
  const Node& group = panel.GetNode();
  const Node& bubble = *group.Find("note");
  const Rect screen = group.Parent()->WorldRect();
  const Vec2 scale = bubble.WorldScale();
  const float half = bubble.Size().x * scale.x / 2 + kScreenMargin * scale.x;
  const float reach = (bubble.Size().x / 2 - kTailFromCorner) * scale.x;
  const float x = screen.Size().x > 2 * half
                      ? std::clamp(target.x - lean * reach, screen.min.x + half, screen.max.x - half)
                      : screen.Centre().x;
  return Rect::Around({x, panelY}, {bubble.Size().x * scale.x, bubble.Size().y * scale.y});
}

void StandPanelBy(CanvasGroup& panel, Vec2 target, float panelY, bool isAbove, float lean) {
  Node& group = panel.GetNode();
  Node& bubble = *group.Find("note");
  const float scale = bubble.WorldScale().x;
  const float x = PanelArea(panel, target, panelY, lean).Centre().x;
  group.SetWorldPosition({x, panelY});
  const float reach = bubble.Size().x / 2 - kTailFromCorner;
  skin::AimTail(bubble, isAbove ? skin::Tail::Down : skin::Tail::Up, std::clamp((target.x - x) / scale, -reach, reach));
}

void MakeBirdTutorials(GamePlayController& play, Node& hud) {
  Node& node = play.GetNode().AddChild("BirdTutorials");
  auto& lessons = node.Add<TutorialExtralController>();
  // Each obstacle is taught in two steps over one overlay: the first explains it, the second points at the last bird.
  const auto teach = [&](std::string overlayName, std::string explanation, TutorialExtral::Lesson lesson) {
    const TutorialExtral::Links overlay = AddOverlay(hud, std::move(overlayName), std::move(explanation));
    for (const int left : {1, 0}) {
      lesson.numLeftBirdSolve = left;
      lessons.tutorials.emplace_back(node.Add<TutorialExtral>(overlay, lesson));
    }
  };
  teach("TutorialBoom", "s_tut_bomb",
        {.idExtral = kBombLesson,
         .levelUnlockExtral = kBombLevel,
         .typeExtral = ExtralPlayType::Boom,
         .isTutBoom = true});
  teach("TutorialLockBird", "s_tut_cage",
        {.idExtral = kCageLesson,
         .levelUnlockExtral = kCageLevel,
         .typeExtral = ExtralPlayType::LockBird,
         .isSolveByKey = true});
  teach("TutorialEggLock", "s_tut_egg",
        {.idExtral = kEggLesson,
         .levelUnlockExtral = kEggLevel,
         .typeExtral = ExtralPlayType::EggLock,
         .isSolveByKey = true});
  teach("TutorialSleepBird", "s_tut_sleep",
        {.idExtral = kSleepLesson, .levelUnlockExtral = kSleepLevel, .typeExtral = ExtralPlayType::SleepBird});
  // The stand is taught key kind by key kind, two steps each, the explanation only in the very first.
  const TutorialExtral::Links stand = AddOverlay(hud, "TutorialLockStand", "s_tut_stand");
  for (int key = 0; key < kStandKeyKinds; ++key) {
    for (const int left : {1, 0}) {
      lessons.tutorials.emplace_back(
          node.Add<TutorialLockStandExtral>(stand,
                                            TutorialExtral::Lesson{.idExtral = kStandLesson,
                                                                   .levelUnlockExtral = kStandLevel,
                                                                   .typeExtral = ExtralPlayType::LockStand,
                                                                   .numLeftBirdSolve = left,
                                                                   .isSolveByKey = true,
                                                                   .keyIndex = key},
                                            kStandKeyKinds));
    }
  }
  // The rope in one step, at its tied bird.
  lessons.tutorials.emplace_back(node.Add<TutorialRopeExtral>(AddOverlay(hud, "TutorialRope", "s_tut_rope"),
                                                              TutorialExtral::Lesson{.idExtral = kRopeLesson,
                                                                                     .levelUnlockExtral = kRopeLevel,
                                                                                     .typeExtral = ExtralPlayType::Rope,
                                                                                     .isExtralByKey = true}));
  play.tutExtralController = lessons;

  auto& hints = node.Add<TutorialFunController>();
  Node& cards = skin::Group(hud, "TutorialGamePlay2", {.at = {0, 420}});
  skin::Bubble(cards, "note", {.size = kPanelSize, .key = "s_tut_bird_cards", .tail = skin::Tail::Up});
  cards.Add<Canvas>(kHint);
  hints.tutorials.emplace_back(node.Add<TutorialGamePlay2>(cards.Add<CanvasGroup>(), -1));
  hints.Init();
}

}  // namespace pelmora
