#include "skin/skin.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/text/text_table.h"
#include "engine/time/frame_time.h"
#include "support/engine_test.h"

namespace pelmora::skin {
namespace {

class Skin : public EngineTest {
 protected:
  Skin() {
    Canvas::AddTo(page, {Layer::UI});
    Clicked().Listen({page, [this] { ++clicks; }});
  }

  static Vec2 InWindow(Vec2 at) { return Screen::WindowSize() / 2 + Vec2(at.x, -at.y) * Screen::PixelsPerCanvasUnit(); }

  void Tap(Vec2 at) {
    Input::QueuePress(InWindow(at));
    Input::QueueRelease(InWindow(at));
    Step(3);
  }

  Node& page = Node::MakeRoot("page");
  int clicks = 0;
};

TEST_F(Skin, AButtonGivesWhileTheGameIsPausedAndIsWholeWhenShownAgain) {
  const auto& button = Button(page, "button", {.text = "Go"});
  FrameTime::SetScale(0);
  Input::QueuePress(InWindow({}));
  Pass(0.2);
  EXPECT_LT(FaceOf(button).Scale().x, 0.98f);

  button.SetActive(false);
  button.SetActive(true);
  EXPECT_EQ(FaceOf(button).Scale().x, 1);
}

TEST_F(Skin, ASmallButtonIsAFingerWideAndAGreyOneIsSilent) {
  auto& button = RoundButton(page, "info", {.size = 50, .icon = "icon/info"});
  Tap({45, 45});
  Tap({55, 0});
  EXPECT_EQ(clicks, 1);

  const Image& ground = *FaceOf(button).Get<Image>();
  button.SetInteractable(false);
  SetTone(button, Tone::Red);
  Tap({});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ground.GetSprite().Name(), "ui/round_grey");
  button.SetInteractable(true);
  EXPECT_EQ(ground.GetSprite().Name(), "ui/round_red");
}

TEST_F(Skin, APopupKeepsTapsFromWhatLiesBeneath) {
  Button(page, "beneath", {.at = {0, -800}});
  Popup(page, {});
  Tap({0, -800});
  EXPECT_EQ(clicks, 0);
}

TEST_F(Skin, AKeyedTextFollowsTheLanguageUntilItIsReplaced) {
  TextTable::Load("Key,English,German\nplay,Play,Spielen\n");
  TextTable::Select("English");
  const Label& kept = Heading(page, "kept", {.key = "play"});
  const Label& replaced = Heading(page, "replaced", {.key = "play"}).SetText("Level 7");
  TextTable::Select("German");
  EXPECT_EQ(kept.Text(), "Spielen");
  EXPECT_EQ(replaced.Text(), "Level 7");
}

TEST_F(Skin, AnIdleMotionRestsWhereTheNodeWasLastPut) {
  Node& node = page.AddChild("prize", {.at = {5, 5}});
  auto& bob = node.Add<Bob>();
  Pass(0.5);
  EXPECT_NE(node.Position(), Vec2(5, 5));
  node.SetPosition({100, 0});
  Pass(0.3);
  bob.SetEnabled(false);
  EXPECT_EQ(node.Position(), Vec2(100, 0));
}

TEST_F(Skin, AnEffectPlayedOnceRemovesItself) {
  for (const Effect effect : {Effect::Confetti, Effect::Burst, Effect::Puff}) PlayOnce(page, {.effect = effect});
  Pass(0.2);
  EXPECT_EQ(page.ChildCount(), 3);
  Pass(4);
  EXPECT_EQ(page.ChildCount(), 0);
}

}  // namespace
}  // namespace pelmora::skin
