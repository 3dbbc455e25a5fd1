// Every piece of the kit on a page. Set PELMORA_GALLERY to a folder to get the pages as pictures.
#include <cstdlib>

#include "engine/system/window.h"
#include "skin/skin.h"
#include "support/canvas_test.h"

namespace pelmora::skin {
namespace {

// Holds the check that ends a gallery page. A test lays its pieces on the canvas and then calls
// Inspect with the name of the page, which also names the picture file.
class SkinGallery : public CanvasTest {
 protected:
  void Inspect(const std::string& name) {
    // Gives opening motions time to settle, so that labels are measured and pictures taken at
    // rest.
    Pass(0.6);
    // The whole tree below the canvas is searched, so labels inside cards, buttons and popups are
    // measured too. The path in the message tells which one has too much text.
    for (const Ref<Label>& label : canvas.GetAllInChildren<Label>()) {
      EXPECT_FALSE(label->Overflows()) << label->GetNode().Path();
    }
    for (const Ref<Image>& image : canvas.GetAllInChildren<Image>()) {
      const Sprite& sprite = image->GetSprite();
      // An image may have no sprite, but one that names a sprite must name an existing one.
      EXPECT_TRUE(sprite.IsEmpty() || Sprite::Exists(sprite.Name())) << sprite.Name();
    }
    // Without the variable no window is opened, and the checks above are the whole test.
    if (const char* const folder = std::getenv("PELMORA_GALLERY")) {
      const auto window = Window::Open({.size = {540, 960}, .isOffscreen = true});
      // The window is tested before it is used, so a failure to open fails the test instead of
      // reading a null pointer.
      EXPECT_TRUE(window && window->SavePicture(std::filesystem::path(folder) / (name + ".png")));
    }
  }
};

TEST_F(SkinGallery, Pieces) {
  Backdrop(canvas, "sky", Tone::Blue);
  Counter(canvas, "coins", {.at = {-350, 870}, .text = "12,500", .hasPlus = true});
  Counter(canvas, "lives", {.at = {-30, 870}, .icon = "icon/heart", .text = "Full"});
  Timer(canvas, "timer", {.at = {260, 870}, .size = {230, 64}, .text = "3d 4h"});
  SquareButton(canvas, "settings", {.at = {460, 865}, .size = 120, .icon = "icon/gear"});
  // The loop ends at Teal, so a tone declared after it would not appear on the page.
  for (int i = 0; i <= static_cast<int>(Tone::Teal); ++i) {
    const auto tone = static_cast<Tone>(i);
    // Four tones go in a row, 260 apart, and the rows are 220 apart. For i = 5 the place is column
    // 1 of row 1: x = -390 + 260 = -130 and y = 720 - 220 = 500.
    const Vec2 at{-390 + i % 4 * 260, 720 - i / 4 * 220};
    Button(canvas, "button", {.at = at, .size = {240, 120}, .tone = tone, .text = "Play"});
    // The bar sits 100 below its button and is filled by i / 7, so the row of bars runs from empty
    // upwards and shows how the fill looks at different lengths.
    Bar(canvas, "bar", {.at = at - Vec2(0, 100), .size = {240, 52}, .tone = tone, .text = "3/5", .amount = i / 7.0f});
  }
  const auto& event = SideIcon(canvas, "event", {.at = {-420, 240}, .icon = "icon/rocket", .text = "1d 4h"});
  // The badge is a child of the button's face and not of its node, so it shrinks with the face on
  // a press.
  Badge(FaceOf(event), "badge", {.at = {-16, -16}, .anchor = anchor::kTopRight, .text = "!"});
  SideIcon(canvas, "quiet", {.at = {-220, 240}, .tone = Tone::Purple, .icon = "icon/egg"});
  RoundButton(canvas, "info", {.at = {-40, 240}, .icon = "icon/info"});
  // Switched off, to have a button that cannot be pressed on the page.
  PriceButton(canvas, "dear", {.at = {280, 240}, .text = "900"}).SetInteractable(false);
  // The pieces that follow are children of this card, so their places are counted from the card
  // and not from the canvas.
  Node& offer = Card(canvas, "offer", {.at = {0, -70}, .size = {980, 320}, .tone = Tone::Purple}).GetNode();
  Well(offer, "goods", {.at = {100, 10}, .size = {700, 230}, .tone = Tone::Purple});
  Icon(offer, "chest", {.at = {-360, 10}, .size = 230, .sprite = "icon/chest_open_red"});
  Reward(offer, "coins", {.at = {-120, 15}, .size = 180, .icon = "icon/coins_4", .text = "5,000", .hasWell = false});
  Button(offer, "buy", {.at = {270, 5}, .size = {300, 130}, .text = "$4.99"});
  Tag(offer, "tag", {.at = {100, -10}, .anchor = anchor::kTopLeft, .text = "-50%"});
  Node& row = Card(canvas, "row", {.at = {0, -330}, .size = {980, 170}}).GetNode();
  TextField(row, "name", {.at = {-210, 8}, .size = {500, 110}, .text = "Your name"});
  Switch(row, "off", {.at = {160, 8}});
  Switch(row, "on", {.at = {370, 8}, .isOn = true});
  for (const Tail tail : {Tail::Down, Tail::Up, Tail::Left, Tail::Right}) {
    // Taking 1 away turns the tail's value into a place in a grid of two columns. A value of 4
    // gives i = 3: x = -260 + 520 = 260 and y = -560 - 240 = -800.
    const int i = static_cast<int>(tail) - 1;
    Bubble(canvas, "bubble",
           {.at = {-260 + i % 2 * 520, -560 - i / 2 * 240},
            .size = {430, 170},
            .text = "Tap three of a kind",
            .tail = tail});
  }
  Inspect("pieces");
}

TEST_F(SkinGallery, FramedPopup) {
  Backdrop(canvas, "sky", Tone::Blue);
  // Pieces belong in the content node that Popup returns, so that they move with the popup and are
  // found by Inspect.
  Node& content = Popup(canvas, {.size = {920, 1300}, .text = "Well done!"}).content;
  Heading(content, "level", {.at = {0, -50}, .anchor = anchor::kTop, .text = "Level 24"});
  Body(content, "story",
       {.at = {0, 370}, .size = {720, 130}, .text = "The garden is a little greener, and these are yours to keep."});
  Reward(content, "coins", {.at = {-240, 160}, .text = "+20"});
  Reward(content, "hammers", {.at = {0, 160}, .icon = "icon/hammer", .text = "+1"});
  Reward(content, "lives", {.at = {240, 160}, .icon = "icon/heart_infinite", .text = "15m"});
  // The amount is set apart from the text and has to be kept in step with it by hand: 7 / 20 is
  // 0.35.
  Bar(content, "bar", {.at = {0, -20}, .tone = Tone::Orange, .text = "7/20", .amount = 0.35f});
  Caption(content, "note", {.at = {0, -100}, .text = "Collect stars to open the chest"});
  VideoButton(content, "triple", {.at = {0, 270}, .size = {560, 150}, .anchor = anchor::kBottom, .text = "Claim ×3"});
  // Both buttons are placed from the bottom edge, at 270 and 90. The distance of 180 less the
  // height of 150 leaves a gap of 30.
  Button(content, "next", {.at = {0, 90}, .size = {560, 150}, .anchor = anchor::kBottom, .text = "Next"})
      .GetNode()
      .Add<Shine>(0.69f);
  Inspect("framed_popup");
}

TEST_F(SkinGallery, Celebration) {
  Backdrop(canvas, "sky", Tone::Blue);
  // A Cyrillic word on the ribbon puts letters outside the Latin alphabet through the same check
  // for overflow.
  Node& content = OpenPopup(canvas, {.text = "Великолепно!", .ribbon = Tone::Purple}).content;
  Sunburst(content, "rays", {.size = 1100});
  Icon(content, "chest", {.size = 460, .sprite = "icon/chest_open_blue"});
  Emitter(content, "sparkle", {.size = 500});
  Emitter(content, "confetti", {.size = 1000, .effect = Effect::Confetti});
  // Gives the emitters a head start. With the 0.6 seconds in Inspect they have run for 0.95 when
  // the picture is taken, so their particles have had time to spread.
  Pass(0.35);
  Title(content, "title", {.at = {0, -440}, .text = "Star chest", .on = On::Dark});
  Body(content, "hint", {.at = {0, -570}, .text = "Tap to continue", .on = On::Dark});
  Inspect("celebration");
}

}  // namespace
}  // namespace pelmora::skin
