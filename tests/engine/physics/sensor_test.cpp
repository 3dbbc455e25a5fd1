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
  std::string Heard() { return std::exchange(heard, {}); }

  Node& board = Node::MakeRoot("board").SetScale(2.7f).SetPosition({0.3f, 0});
  std::string heard;
};

TEST_F(SensorTest, ReportsEachOverlapOnceAndNeverBoxesThatOnlyTouch) {
  for (int column = 0; column < 8; ++column) Add(std::to_string(column), {1.1f * static_cast<float>(column), 0});
  Sensor& top = Add("t", {0.55f, 0});
  Step(3);
  EXPECT_EQ(Heard(), "0+t t+0 1+t t+1 ");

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
  a.entered.Listen({&a, [&] { a.SetActive(false); }});
  Step(2);
  EXPECT_EQ(Heard(), "a+b a-b ");
}

}  // namespace
}  // namespace pelmora
