/*
 * Checks a scene change behind a fade while game time stands still, with two requests made in a
 * row.
 */
#include "engine/ui/scene_fade.h"

#include "engine/input/picking.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using SceneFadeTest = EngineTest;

TEST_F(SceneFadeTest, CoversLoadsOnlyTheFirstRequestAndUncoversEvenWhilePaused) {
  Scenes::Register("first", [] {});
  Scenes::Register("second", [] {});
  FrameTime::SetScale(0);
  SceneFade::To("first", kBlack, 2);
  SceneFade::To("second", kBlack, 2);
  Pass(0.45);
  EXPECT_EQ(Scenes::Current(), "");
  Pass(0.45);
  EXPECT_EQ(Scenes::Current(), "first");
  // Neither scene has nodes, so what is picked here is the cover, which takes touches until it is
  // gone.
  EXPECT_NE(PickNode({}), nullptr);
  Pass(0.2);
  EXPECT_EQ(PickNode({}), nullptr);
  EXPECT_FALSE(SceneFade::IsFading());
  EXPECT_EQ(Scenes::Current(), "first");
}

}  // namespace
}  // namespace pelmora
