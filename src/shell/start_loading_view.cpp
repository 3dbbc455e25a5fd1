/*
 * Builds the loading screen in code, from back to front: scenery, then the logo with its rays,
 * fruit tiles and name, then the bar and the text. The name is drawn letter by letter in three
 * layers that share the same positions and timing. The bar's fill and the text go to
 * `StartLoading`, whose `Init` is left to the caller. The list of pictures to read ahead repeats
 * sprite names used in the building code, so the two must change together.
 */
#include <array>

#include "engine/core/text.h"
#include "engine/graphics/canvas.h"
#include "shell/start_loading.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

using skin::Tone;

struct Letter {
  const char* text;
  float width;
  Tone tone;
};
constexpr Letter kName[] = {{"P", 142, Tone::Red},  {"e", 132, Tone::Orange}, {"l", 74, Tone::Green},
                            {"m", 202, Tone::Teal}, {"o", 140, Tone::Blue},   {"r", 100, Tone::Purple},
                            {"a", 132, Tone::Pink}};

void AddTile(Node& parent, int fruit, Vec2 at, float size, float tilt, float period) {
  Node& tile = skin::Icon(parent, "tile", {.at = at, .size = size, .sprite = "board/tile"}).GetNode();
  // The fruit is a child of the tile and so tilts and bobs with it. On a tile of 290 it measures
  // about 180 and sits 14.5 above the centre.
  skin::Icon(tile, "fruit",
             {.at = {0, size * 0.05f}, .size = size * 0.62f, .sprite = Format("Sprite/fruits/{0}", fruit)});
  tile.SetRotation(tilt).Add<skin::Bob>(Vec2(0, 14), period);
}

// One layer of the name: letters on an arch, which hop one after the other.
void AddLetters(Node& logo, auto styleOf) {
  float x = 0;
  // Starts half the total width to the left, which centres the name: the widths add up to 922, so
  // x begins at -461.
  for (const Letter& letter : kName) x -= letter.width / 2;
  float delay = 0;
  for (const Letter& letter : kName) {
    const float middle = x + letter.width / 2;
    x += letter.width;
    // A parabola lowers the outer letters: the first has its middle at -390 and drops by 42.25,
    // while the fourth, at -12, stays almost level. The rotation below grows with the same
    // distance, 9.75 for the first letter.
    const Vec2 at{middle, -middle * middle / 3600};
    Node& node = logo.AddChild("letter", {.at = at}).SetRotation(-middle / 40);
    node.Add<Label>(letter.text, styleOf(letter));
    // The delay grows from 0.1 to 0.7 across the seven letters and starts afresh in each layer, so
    // a letter's rims hop together with its face.
    node.Tween().MoveY(at.y + 22, 0.7f).Ease(Ease::InOutSine).Delay(delay += 0.1f).Loops(kEndless, Loop::Yoyo);
  }
}

// The rims go first, so that they melt into one shape behind the candy colours.
void AddName(Node& logo) {
  const auto rimmed = [](float width, Color color) {
    return TextStyle{
        .size = 240, .weight = FontWeight::ExtraBold, .color = color, .outlineWidth = width, .outlineColor = color};
  };
  // The navy rim must stay wider than the white one, or it would not show around it.
  AddLetters(logo, [&](const Letter&) {
    TextStyle style = rimmed(34, skin::kNavy);
    style.shadowOffset = {0, -16};
    style.shadowColor = skin::kNavy;
    return style;
  });
  AddLetters(logo, [&](const Letter&) { return rimmed(16, kWhite); });
  AddLetters(logo, [&](const Letter& letter) {
    TextStyle style = rimmed(0, skin::ShadesOf(letter.tone).light);
    style.bottomColor = skin::ShadesOf(letter.tone).main;
    return style;
  });
}

void AddLogo(Node& screen) {
  Node& logo = screen.AddChild("logo", {.at = {0, 170}});
  skin::Sunburst(logo, "rays", {.at = {0, 160}, .size = 1700});
  skin::Glow(logo, "glow", {.at = {0, 160}, .size = 1100});
  AddTile(logo, 2, {-240, 240}, 290, 16, 2.3f);
  AddTile(logo, 3, {240, 240}, 290, -16, 2.9f);
  // Added last to lie over the two side tiles, which it overlaps. The three periods differ, so the
  // tiles drift out of step.
  AddTile(logo, 1, {0, 300}, 350, 0, 2.6f);
  AddName(logo);
  skin::Emitter(logo, "sparkles", {.at = {0, 260}, .size = 640});
}

constexpr const char* kBackdrop = "board/backdrop_meadow";

void AddScenery(Node& screen) {
  skin::Picture(screen, "backdrop", {.size = {1440, 2520}, .sprite = kBackdrop});
  for (const Vec2 at : {Vec2(-360, 760), Vec2(400, 620)}) {
    skin::Icon(screen, "cloud", {.at = at, .size = 380, .sprite = "board/cloud"})
        .GetNode()
        .Add<skin::Bob>(Vec2(at.x / 10, 0), 9);
  }
}

}  // namespace

StartLoading& MakeLoadingScreen() {
  Node& screen = Node::MakeRoot("StartLoading");
  Canvas::AddTo(screen, {Layer::UI});
  AddScenery(screen);
  AddLogo(screen);
  const skin::BarParts bar = skin::Bar(
      screen, "progressBar", {.at = {0, 340}, .size = {760, 72}, .anchor = anchor::kBottom, .tone = Tone::Orange});
  Label& text = skin::Heading(screen, "txtLoading",
                              {.at = {0, 440}, .anchor = anchor::kBottom, .key = "s_loading", .on = skin::On::Dark});
  return screen.Add<StartLoading>(StartLoading::Links{.txtLoading = text, .progressBar = bar.fill});
}

std::span<const std::string_view> LoadingPictures() {
  // Static, so that the returned span stays valid after the call. The size must follow the list:
  // with too few names the rest would be empty.
  static constexpr std::array<std::string_view, 9> kPictures = {kBackdrop,         "fx/rays",         "fx/glow",
                                                                "board/cloud",     "board/tile",      "Sprite/fruits/1",
                                                                "Sprite/fruits/2", "Sprite/fruits/3", "ui/track"};
  return kPictures;
}

void ReadLoadingPicturesAhead() { Sprite::ReadAhead(LoadingPictures()); }

}  // namespace pelmora
