/*
 * Moves a node by tweens and sequences, and checks its place partway and at the end. Callbacks
 * leave letters in a journal, so a test can tell a tween that finished from one that was killed.
 * The callbacks made by Note belong to no node, so a missing letter is due to the tween's own end
 * and not to a lost owner.
 */
#include "support/engine_test.h"

namespace pelmora {
namespace {

struct TweenTest : EngineTest {
  Action Note(char mark) {
    return {Owner::Forever(), [this, mark] { journal += mark; }};
  }
  float X() const { return node.Position().x; }

  Node& node = Node::MakeRoot("node");
  std::string journal;
};

TEST_F(TweenTest, ReadsItsStartWhenItStartsAndEasesOutByDefault) {
  node.Tween().MoveX(200, 1).Delay(1);
  Pass(0.5);
  node.SetX(100).SetActive(false);
  Pass(1);
  // The start, 100, is read after the delay. Half a second later the default ease has covered
  // three quarters of the way: 100 + 0.75 * 100. An inactive node is still moved.
  EXPECT_NEAR(X(), 175, 0.01);
}

TEST_F(TweenTest, KillingIsSilentAndCompletingIsNot) {
  node.Tween().MoveX(1, 1).Then(Note('k')).Kill();
  const TweenHandle completed = node.Tween().MoveY(2, 1).Then(Note('c'));
  completed.Complete();
  completed.Complete();
  node.Tween().Turn(3, 0).Then(Note('z'));
  Pass(2);
  EXPECT_EQ(node.Position(), Vec2(0, 2));
  EXPECT_EQ(node.Rotation(), 3);
  EXPECT_EQ(journal, "cz");
}

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
  node.Tween().MoveX(1, 1).Then(Note('a'));
  // The sequence belongs to another node, so it outlives its part: b is dropped with the part's
  // target, and c still comes.
  Sequence(Node::MakeRoot("other")).Append(node.Tween().MoveY(1, 1).Then(Note('b'))).Call(Note('c'));
  node.Destroy();
  Pass(2);
  EXPECT_EQ(journal, "c");
}

TEST_F(TweenTest, ASequenceRunsItsPartsInOrderAndACallbackMayKillIt) {
  Sequence sequence(node);
  sequence.Append(node.Tween().MoveX(10, 1).Then(Note('a'))).Call(Note('b')).Interval(1);
  sequence.Append(node.Tween().MoveX(20, 1).Ease(Ease::Linear)).Join(node.Tween().MoveY(5, 0.5f));
  sequence.Call({node, [this] { node.KillTweens(); }}).Call(Note('x')).Then(Note('y'));
  Pass(2.5);
  // The last moves start at 2 s, after one second of moving and one of waiting. At 2.5 s x is
  // halfway from 10 to 20, and the joined, shorter move has ended.
  EXPECT_NEAR(X(), 15, 0.01);
  EXPECT_EQ(node.Position().y, 5);
  Pass(1);
  EXPECT_EQ(journal, "ab");
}

TEST_F(TweenTest, LoopsGoThereAndBackInRealTime) {
  FrameTime::SetScale(0);
  Sequence(node)
      .Append(node.Tween().MoveX(10, 1).Ease(Ease::Linear))
      .Append(node.Tween().MoveX(30, 1).Ease(Ease::Linear))
      .Loops(2, Loop::Yoyo)
      .RealTime()
      .OnLoop(Note('l'))
      .Then(Note('e'));
  // One pass takes 2 s, so this is half a second into the way back, halfway from 30 to 10.
  Pass(2.5);
  EXPECT_NEAR(X(), 20, 0.01);
  Pass(1.5);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(journal, "lle");
}

TEST_F(TweenTest, PathsAndJumpsEndOnTheirLastPoint) {
  node.Tween().PathWorld({{5, 5}, {10, 0}}, 1).Ease(Ease::Linear);
  Pass(0.5);
  EXPECT_LT(Distance(node.WorldPosition(), {5, 5}), 0.01);
  Pass(0.5);
  node.Tween().JumpWorld({20, 0}, 3, 1, 1);
  Pass(0.5);
  EXPECT_LT(Distance(node.WorldPosition(), {15, 3}), 0.01);
  Pass(0.5);
  EXPECT_EQ(node.WorldPosition(), Vec2(20, 0));
}

}  // namespace
}  // namespace pelmora
