/*
 * Plays clips on a small two-bone rig and checks the pose, the sprites of its skins and the calls
 * made on completion. The fixture reads the rig from JSON and counts completions, and the tests
 * move time on by seconds or by frames before looking.
 */
#include "engine/graphics/rig.h"

#include "engine/data/json.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

constexpr std::string_view kRig = R"({
  "bones": {"body": {"at": [10, 0]}, "arm": {"parent": "body", "at": [5, 0]}},
  "slots": {"body": {"sprite": "plain"}, "hand": {"bone": "arm", "sprite": "bare"}},
  "skins": {"red": {"body": "red", "hand": "red_glove"}, "gloved": {"hand": "glove"}},
  "clips": {
    "turn": {"body.turn": [[0, 0], [1, 180, "InQuad"]], "hand.alpha": [[0, 1], [1, 0, "Step"]]},
    "reach": {"length": 0.5, "arm.x": 2}
  }
})";

class RigTest : public EngineTest {
 protected:
  Rig& rig = Node::MakeRoot("rig").Add<Rig>(RigData::Read(Json::Parse(kRig).value()));
  int completions = 0;
  Action count{rig, [this] { ++completions; }};
};

TEST_F(RigTest, CompletesAtEveryLoopAndNeverOnceReplacedOrCleared) {
  rig.Play("reach", true, count);
  // The clip lasts half a second, so it comes round three times in 1.5.
  Pass(1.5);
  EXPECT_EQ(completions, 3);
  rig.Play("turn", false, count);
  Pass(0.9);
  rig.ClearTracks();
  Pass(2);
  EXPECT_EQ(completions, 3);

  rig.SetTimeScale(2);
  // Twice the speed ends the one-second clip after 0.5, and its completion starts another clip
  // from inside the call. That one does not exist, so it completes once although it was asked to
  // loop.
  rig.Play("turn", false, {rig, [this] { rig.Play("missing", true, count); }});
  Pass(0.5);
  EXPECT_EQ(rig.CurrentClip(), "missing");
  Step(5);
  EXPECT_EQ(completions, 4);
}

TEST_F(RigTest, TracksPoseTheBonesTogetherAndHoldTheirLastKeys) {
  rig.Play("turn");
  rig.PlayOnTrack(1, "reach");
  Pass(0.5);
  // InQuad at half time gives a quarter of 180 degrees, so the body stands at 45, and the arm
  // reaches 5 + 2 = 7 from it.
  EXPECT_LT(Distance(rig.Pose()[1].transform.origin, Vec2(10, 0) + Direction(45) * 7), 0.01f);
  EXPECT_EQ(rig.Pose()[1].color.a, 1);
  Pass(2);
  EXPECT_LT(Distance(rig.Pose()[1].transform.origin, {3, 0}), 0.01f);
  EXPECT_EQ(rig.Pose()[1].color.a, 0);
  rig.ClearTracks();
  EXPECT_EQ(rig.Pose()[1].transform.origin, Vec2(15, 0));
}

TEST_F(RigTest, LaterSkinsWinAndANewSkinReplacesTheMix) {
  rig.MixSkins({"red", "unknown", "gloved"});
  EXPECT_EQ(rig.Pose()[0].sprite.Name(), "red");
  EXPECT_EQ(rig.Pose()[1].sprite.Name(), "glove");
  rig.SetSkin("gloved");
  EXPECT_EQ(rig.Pose()[0].sprite.Name(), "plain");
}

TEST_F(RigTest, NonsenseIsLoggedAndStillCompletes) {
  const LogCapture log;
  rig.SetData(RigData::Read(Json::Parse(R"({"bones": {"a": {"parent": "a"}}, "slots": {"s": {"bone": "b"}},
      "clips": {"c": {"length": 1e-9, "nobody.x": 1, "a.what": 1, "a.x": [], "a.y": [[1], [0, 2, "Odd"]]}}})")
                                .value()));
  // A looped clip this short must not complete for every time it would fit into a frame.
  rig.Play("c", true, count);
  Step(3);
  EXPECT_EQ(rig.Pose().size(), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(log.Count("a rig has an unknown"), 5);
}

}  // namespace
}  // namespace pelmora
