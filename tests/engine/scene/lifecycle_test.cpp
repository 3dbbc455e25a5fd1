/*
 * Pins down when component hooks run, when destroyed nodes really go, and how nodes are placed.
 * Spy components write their node's name and the hook to a shared journal, which the tests empty
 * with TakeJournal and compare in order. Some changes act at once, such as switching a node off,
 * while destruction and scene loading wait for the next Step, so where a Step stands in a test
 * matters as much as the calls around it.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the tests in the process, so a test that compares it whole must account for what was
// noted before.
std::vector<std::string> journal;

std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

struct Spy : Component {
  void Note(const char* hook) const { journal.push_back(GetNode().Name() + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

using Lifecycle = EngineTest;

TEST_F(Lifecycle, HooksRunInOrderAndFollowTheParent) {
  // Under an inactive parent even OnCreate waits. The second SetActive(true) below changes nothing
  // and must add no hooks.
  Node& parent = Node::MakeRoot("parent").SetActive(false);
  const Ref<Spy> spy = parent.AddChild("a").Add<Spy>();
  EXPECT_THAT(TakeJournal(), IsEmpty());

  parent.SetActive(true).SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("a create", "a enable"));
  Step(2);
  EXPECT_THAT(TakeJournal(), ElementsAre("a first", "a frame", "a frame"));

  parent.SetActive(false);
  Step();
  parent.SetActive(true);
  // Destroy only marks the node: the reference holds and the node still gets its frame, then
  // disable and destroy come within that Step. Waking again repeats neither create nor first.
  parent.Destroy();
  EXPECT_TRUE(spy);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("a disable", "a enable", "a frame", "a disable", "a destroy"));
  EXPECT_FALSE(spy);
}

TEST_F(Lifecycle, ADestroyedReferenceStaysEmptyWhenItsSlotIsReused) {
  const Ref<Node> old = Node::MakeRoot("old");
  old->Destroy();
  Step();
  Node::MakeRoot("new");
  EXPECT_FALSE(old);
  EXPECT_THROW(old->Name(), std::logic_error);
}

TEST_F(Lifecycle, AThrowingHookEndsOnlyItself) {
  struct Faulty : Component {
    void OnFrame() override { throw std::runtime_error("broken"); }
  };
  Node::MakeRoot("faulty").Add<Faulty>();
  Node::MakeRoot("a").Add<Spy>();
  // The faulty node is made first, yet the frame must still reach the spy.
  Step();
  EXPECT_THAT(journal, testing::Contains("a frame"));
  EXPECT_THAT(TakeContainedFailures(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Lifecycle, TheOldSceneIsGoneBeforeTheNewOneWakesAndOnlyKeptRootsSurvive) {
  Scenes::Register("next", [] { Node::MakeRoot("new").Add<Spy>(); });
  Node& old = Node::MakeRoot("old");
  old.Add<Spy>();
  const Ref<Node> keptChild = old.AddChild("child");
  const Ref<Node> keptRoot = Node::MakeRoot("root");
  // The child asks to be kept as well, but its root goes with the old scene and takes it along.
  keptChild->KeepAcrossScenes();
  keptRoot->KeepAcrossScenes();
  Step();
  TakeJournal();

  Scenes::Load("next");
  EXPECT_THAT(TakeJournal(), IsEmpty());
  Step();
  EXPECT_THAT(TakeJournal(),
              ElementsAre("old frame", "old disable", "old destroy", "new create", "new enable", "new first"));
  EXPECT_FALSE(keptChild);
  EXPECT_TRUE(keptRoot);
}

TEST_F(Lifecycle, ATemplateWakesOnlyOnceItIsWhole) {
  const Template recipe("made", [](Node& root) {
    root.Add<Spy>();
    journal.emplace_back("built");
  });
  recipe.Make<Spy>();
  EXPECT_THAT(TakeJournal(), ElementsAre("built", "made create", "made enable"));
}

TEST_F(Lifecycle, ATemplateThatLacksTheComponentAskedForLeavesNoNodeBehind) {
  struct Absent : Component {};
  Node& parent = Node::MakeRoot("parent");
  const Template recipe("made", [](Node& root) { root.AddChild("part").Add<Spy>(); });
  // The component is missed only after the node was built and its part awake, so undoing it
  // disables the part at once and destroys it in the next Step.
  EXPECT_THROW(recipe.Make<Absent>(&parent), std::logic_error);
  EXPECT_THAT(TakeJournal(), ElementsAre("part create", "part enable", "part disable"));
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("part destroy"));
  EXPECT_EQ(parent.ChildCount(), 0);
}

using Transforms = EngineTest;

TEST_F(Transforms, ReparentingCanKeepTheWorldPose) {
  Node& node = Node::MakeRoot("from").SetScale(2).SetPosition({1, 1}).AddChild("node", {.at = {3, 0}});
  Node& target = Node::MakeRoot("to").SetScale(4).SetRotation(90).SetPosition({-5, 2});
  // The node stands at 1 + 2 * 3 = 7 in the world. To keep its world scale of 2 under a parent of
  // scale 4, its local scale must become 0.5.
  node.SetParent(&target);
  EXPECT_LT(Distance(node.WorldPosition(), {7, 1}), 1e-4);
  EXPECT_EQ(node.WorldScale(), Vec2(2, 2));
  EXPECT_EQ(node.WorldRotation(), 0);
}

TEST_F(Transforms, AnchorsFollowTheParentsRectangle) {
  Node& parent = Node::MakeRoot("parent").SetSize({200, 100});
  const Node& corner = parent.AddChild("corner", {.at = {-10, -10}, .anchor = anchor::kTopRight});
  const Node& inner = parent.AddChild("inner").Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40});
  // The top right corner is now (200, 100), so an offset of -10 gives (190, 90). The stretched
  // node keeps its margins: left is -200 + 10 = -190, bottom is -100 + 40 = -60.
  parent.SetSize({400, 200});
  EXPECT_EQ(corner.WorldPosition(), Vec2(190, 90));
  EXPECT_EQ(inner.WorldRect(), Rect({-190, -60}, {170, 80}));
}

TEST_F(Transforms, CanvasNodesFollowTheCameraOnlyAtTheEndOfTheFrame) {
  const Node& top = Canvas::AddTo(Node::MakeRoot("canvas"), {}).GetNode().AddChild("top", {.anchor = anchor::kTop});
  // The canvas still has its former height until the Step fits it to the camera.
  Camera::SetHalfHeight(20);
  EXPECT_FLOAT_EQ(top.WorldPosition().y, 16);
  Step();
  EXPECT_FLOAT_EQ(top.WorldPosition().y, 20);
}

}  // namespace
}  // namespace pelmora
