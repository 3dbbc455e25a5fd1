/*
 * Checks that overlapping sensors tell one another when they meet and part, and that rays find the
 * right box. The fixture hangs sensors under one scaled board, and their listeners add to one
 * string: "a+b " when a hears b enter, "a-b " when a hears it leave. Tests move, switch or destroy
 * sensors, let frames pass with Step, and compare what Heard hands back.
 */
#include "engine/physics/sensor.h"

#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

class SensorTest : public EngineTest {
 protected:
  // Their exits are heard, so they must go before the fixture does.
  ~SensorTest() override { World::DestroyAll(); }

  Sensor& Add(const std::string& tag, Vec2 at) {
    Sensor& sensor = board.AddChild(tag, {.at = at, .size = {1.1f, 1.1f}}).Add<Sensor>(tag);
    sensor.entered.Listen({&sensor, [this, tag](Sensor& other) { heard += tag + "+" + other.Tag() + " "; }});
    sensor.exited.Listen({&sensor, [this, tag](Sensor& other) { heard += tag + "-" + other.Tag() + " "; }});
    return sensor;
  }
  // Empties the text as it hands it over, so a check sees just what came since the last call.
  std::string Heard() { return std::exchange(heard, {}); }

  Node& board = Node::MakeRoot("board").SetScale(2.7f).SetPosition({0.3f, 0});
  std::string heard;
};

TEST_F(SensorTest, ReportsEachOverlapOnceAndNeverBoxesThatOnlyTouch) {
  // Boxes 1.1 wide stand 1.1 apart, so neighbours share an edge without overlapping. The board's
  // scale and offset bring rounding into those edges.
  for (int column = 0; column < 8; ++column) Add(std::to_string(column), {1.1f * static_cast<float>(column), 0});
  Sensor& top = Add("t", {0.55f, 0});
  Step(3);
  EXPECT_EQ(Heard(), "0+t t+0 1+t t+1 ");

  // The top box now spans 1.1 to 2.2: it leaves column 0, enters column 2, and still overlaps
  // column 1, which must go unreported.
  top.GetNode().SetX(1.65f);
  Step(3);
  EXPECT_EQ(Heard(), "t-0 0-t t+2 2+t ");

  board.SetX(5);
  Step();
  EXPECT_EQ(Heard(), "");
}

TEST_F(SensorTest, SwitchingOffOrDyingEndsOverlapsOnBothSides) {
  Add("a", {});
  Sensor& b = Add("b", {});
  Step();
  Heard();
  b.SetActive(false);
  EXPECT_EQ(Heard(), "b-a a-b ");
  b.SetActive(true);
  Step();
  EXPECT_EQ(Heard(), "b+a a+b ");
  b.GetNode().Destroy();
  Step();
  EXPECT_EQ(Heard(), "b-a a-b ");
}

TEST_F(SensorTest, EveryEntryHasOneExitEvenWhenAListenerSwitchesItsSensorOff) {
  Sensor& a = Add("a", {});
  Add("b", {0.8f, 0});
  Add("c", {-0.8f, 0});
  // This runs after the listener from Add, so "a+b " is noted before a goes off. Neither b nor c
  // has heard an entry by then, so neither may hear an exit.
  a.entered.Listen({&a, [&] { a.SetActive(false); }});
  Step(2);
  EXPECT_EQ(Heard(), "a+b a-b ");
}

// A ray meets the nearest box of the tags it accepts, from inside a box at once, and nothing behind it or past its end.
TEST_F(SensorTest, ARayMeetsTheNearestBoxOfItsTags) {
  Node& sky = Node::MakeRoot("sky");
  const auto box = [&sky](const std::string& tag, Vec2 at, Vec2 size = {2, 2}) -> Sensor& {
    return sky.AddChild(tag, {.at = at, .size = size}).Add<Sensor>(tag);
  };
  const Sensor& wall = box("wall", {0, 5});
  box("glass", {0, 2});
  const Sensor& twin = box("wall", {0, 5});
  box("wall", {0, -5});
  const std::set<std::string> walls{"wall"};

  // The direction need not have unit length: the wall's near face is at 5 - 1 = 4, and 4 is the
  // distance reported.
  const std::optional<Sensor::RayHit> hit = Sensor::RayCast({0, 0}, {0, 3}, 10, walls);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->sensor.Get(), &wall);
  EXPECT_NE(hit->sensor.Get(), &twin);
  EXPECT_NEAR(hit->distance, 4, 1e-2);
  EXPECT_NEAR(hit->point.y, 4, 1e-2);
  EXPECT_EQ(hit->point.x, 0);

  EXPECT_FALSE(Sensor::RayCast({0, 0}, {0, 1}, 3.9f, walls));
  EXPECT_FALSE(Sensor::RayCast({0, 0}, {0, 1}, 10, {"sky"}));
  EXPECT_FALSE(Sensor::RayCast({0, 0}, {1, 0}, 10, walls));
  EXPECT_FALSE(Sensor::RayCast({0, 0}, {}, 10, walls));
  const std::optional<Sensor::RayHit> slanted = Sensor::RayCast({-4, 0}, {1, 1}, 10, walls);
  ASSERT_TRUE(slanted);
  EXPECT_NEAR(slanted->point.x, 0, 1e-2);
  EXPECT_NEAR(slanted->point.y, 4, 1e-2);
  EXPECT_NEAR(slanted->distance, 4 * std::sqrt(2.0f), 1e-2);

  const std::optional<Sensor::RayHit> inside = Sensor::RayCast({0, 2.5f}, {0, -1}, 0, {"glass"});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->distance, 0);
  EXPECT_EQ(inside->point, Vec2(0, 2.5f));
}

}  // namespace
}  // namespace pelmora
