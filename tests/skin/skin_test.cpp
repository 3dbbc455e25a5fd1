/*
 * Builds single pieces of the kit on a canvas and checks how they look and answer to touch,
 * language and time. Taps are judged by a count of click events that the fixture listens for. The
 * motion tests step through frames and read positions and scales, and the palette test needs no
 * canvas, since it only compares colours with the file that the art is painted from.
 */
#include "skin/skin.h"

#include <set>

#include "engine/data/json.h"
#include "engine/graphics/camera.h"
#include "engine/storage/files.h"
#include "engine/text/text_table.h"
#include "engine/time/frame_time.h"
#include "support/canvas_test.h"

namespace pelmora::skin {
namespace {

class Skin : public CanvasTest {
 protected:
  Skin() {
    // The canvas owns the subscription, and the count takes in clicks from any button, so a test
    // with two tappable pieces could not tell them apart by it.
    Clicked().Listen({canvas, [this] { ++clicks; }});
  }

  int clicks = 0;
};

// The art is painted from variants.json and labels from the palette, and the two meet on every button.
TEST(Palette, HasTheShadesThatTheArtIsPaintedIn) {
  const Json variants = Json::Parse(Files::Read(PELMORA_SOURCE_DIR "/assets/art/variants.json").value()).value();
  // The first character is dropped and the rest is read in base 16, so "#ff8000" becomes 0xff8000.
  const auto colorOf = [](const Json& hex) { return Color::Hex(std::stoul(hex.AsString().substr(1), nullptr, 16)); };
  for (int index = 0; index <= static_cast<int>(Tone::Teal); ++index) {
    const auto tone = static_cast<Tone>(index);
    // With an empty name only the ending for the tone is left, such as "_red". Without its first
    // character it is the key in the file.
    const std::string name = Toned("", tone).substr(1);
    const Json& art = variants["tones"][name];
    const Shades shades = ShadesOf(tone);
    EXPECT_EQ(shades.light, colorOf(art["light"])) << name;
    EXPECT_EQ(shades.main, colorOf(art["main"])) << name;
    EXPECT_EQ(shades.dark, colorOf(art["dark"])) << name;
  }
}

TEST_F(Skin, AButtonGivesWhileTheGameIsPausedAndIsWholeWhenShownAgain) {
  const auto& button = Button(canvas, "button", {.text = "Go"});
  // Game time stands still from here, so the press can be seen only if the button moves by real
  // time.
  FrameTime::SetScale(0);
  PressAt({});
  Pass(0.2);
  EXPECT_LT(FaceOf(button).Scale().x, 0.98f);

  button.SetActive(false);
  button.SetActive(true);
  // The press was not released, yet hiding the button must drop the motion and bring the face back
  // to exactly full size.
  EXPECT_EQ(FaceOf(button).Scale().x, 1);
}

TEST_F(Skin, ASmallButtonIsAFingerWideAndAGreyOneIsSilent) {
  auto& button = RoundButton(canvas, "info", {.size = 50, .icon = "icon/info"});
  // The button reaches 25 from its centre, but its touch area is larger: 45 to the side and up
  // still counts, and 55 does not.
  TapAt({45, 45});
  TapAt({55, 0});
  EXPECT_EQ(clicks, 1);

  const Image& ground = *FaceOf(button).Get<Image>();
  button.SetInteractable(false);
  // The tone is changed while the button is off. It has to stay grey now and come back red, so the
  // new tone is remembered and not painted at once.
  SetTone(button, Tone::Red);
  TapAt({});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ground.GetSprite().Name(), "ui/round_grey");
  button.SetInteractable(true);
  EXPECT_EQ(ground.GetSprite().Name(), "ui/round_red");
}

TEST_F(Skin, APopupKeepsTapsFromWhatLiesBeneath) {
  Button(canvas, "beneath", {.at = {0, -800}});
  Popup(canvas, {});
  // The tap falls exactly on the button beneath, so a click could only come through the popup.
  TapAt({0, -800});
  EXPECT_EQ(clicks, 0);
}

TEST_F(Skin, AKeyedTextFollowsTheLanguageUntilItIsReplaced) {
  TextTable::Load("Key,English,German\nplay,Play,Spielen\n");
  TextTable::Select("English");
  const Label& kept = Heading(canvas, "kept", {.key = "play"});
  // Setting a text cuts the label's tie to its key, so the change of language below must not
  // overwrite it.
  const Label& replaced = Heading(canvas, "replaced", {.key = "play"}).SetText("Level 7");
  TextTable::Select("German");
  EXPECT_EQ(kept.Text(), "Spielen");
  EXPECT_EQ(replaced.Text(), "Level 7");
}

TEST_F(Skin, AnIdleMotionRestsWhereTheNodeWasLastPut) {
  Node& node = canvas.AddChild("prize", {.at = {5, 5}});
  auto& bob = node.Add<Bob>();
  Pass(0.5);
  EXPECT_NE(node.Position(), Vec2(5, 5));
  // The node is moved in the middle of a bob. The new place becomes the point of rest, and
  // switching the bob off must return to it and not to (5, 5).
  node.SetPosition({100, 0});
  Pass(0.3);
  bob.SetEnabled(false);
  EXPECT_EQ(node.Position(), Vec2(100, 0));
}

// A slow bob or pulse moves in whole window pixels, so that most frames show the same picture as the one before.
TEST_F(Skin, ASlowMotionMovesInWholePixels) {
  Node& bobbing = canvas.AddChild("ship", {.at = {0, 0}});
  bobbing.Add<Bob>(Vec2(0, 10), 2.4f);
  Node& pulsing = canvas.AddChild("button", {.size = {560, 150}});
  pulsing.Add<Pulse>(0.03f, 1.3f);
  // Window pixels per canvas unit. A height times this number must be whole, although the height
  // itself need not be.
  const float pixels = canvas.WorldScale().x * Camera::PixelsPerUnit();
  std::set<float> heights;
  std::set<float> widths;
  constexpr int kFrames = 144;
  for (int frame = 0; frame < kFrames; ++frame) {
    Step();
    const float height = bobbing.Position().y * pixels;
    const float width = pulsing.Scale().x * 560 * pixels;
    EXPECT_NEAR(height, std::round(height), 1e-3f);
    EXPECT_NEAR(width, std::round(width), 1e-3f);
    heights.insert(std::round(height));
    widths.insert(std::round(width));
  }
  // Both move the whole of their swing, one pixel at a time.
  EXPECT_EQ(heights.size(), static_cast<size_t>(2 * std::lround(10 * pixels) + 1));
  // The bob swings to both sides of its rest, which makes twice its pixels plus one, while the
  // pulse only grows from its rest. At half a pixel per unit that is 2 * 5 + 1 = 11 heights and,
  // as 8.4 rounds to 8, 9 widths.
  EXPECT_EQ(widths.size(), static_cast<size_t>(std::lround(0.03f * 560 * pixels) + 1));
}

TEST_F(Skin, AnEffectPlayedOnceRemovesItself) {
  for (const Effect effect : {Effect::Confetti, Effect::Burst, Effect::Puff}) PlayOnce(canvas, {.effect = effect});
  Pass(0.2);
  // The effects must still be there shortly after the start, or the empty canvas below would prove
  // nothing.
  EXPECT_EQ(canvas.ChildCount(), 3);
  Pass(4);
  EXPECT_EQ(canvas.ChildCount(), 0);
}

}  // namespace
}  // namespace pelmora::skin
