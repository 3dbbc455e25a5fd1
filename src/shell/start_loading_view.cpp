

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
  skin::Icon(tile, "fruit",
             {.at = {0, size * 0.05f}, .size = size * 0.62f, .sprite = Format("Sprite/fruits/{0}", fruit)});
  tile.SetRotation(tilt).Add<skin::Bob>(Vec2(0, 14), period);
}

// Candy letters on an arch, which hop one after the other.
void AddName(Node& logo) {
  float x = 0;
  for (const Letter& letter : kName) x -= letter.width / 2;
  for (int i = 0; const Letter& letter : kName) {
    const float middle = x + letter.width / 2;
    x += letter.width;
    Label& label = skin::Title(logo, "letter",
                               {.at = {middle, -middle * middle / 3600},
                                .size = {320, 400},
                                .tone = letter.tone,
                                .text = letter.text,
                                .fontSize = 240});
    Node& node = label.GetNode().SetRotation(-middle / 40);
    node.Tween()
        .MoveY(node.Position().y + 22, 0.7f)
        .Ease(Ease::InOutSine)
        .Delay(0.1f * i++)
        .Loops(kEndless, Loop::Yoyo);
  }
}

void AddLogo(Node& screen) {
  Node& logo = screen.AddChild("logo", {.at = {0, 170}});
  skin::Sunburst(logo, "rays", {.at = {0, 160}, .size = 1700});
  skin::Glow(logo, "glow", {.at = {0, 160}, .size = 1100});
  AddTile(logo, 2, {-240, 240}, 290, 16, 2.3f);
  AddTile(logo, 3, {240, 240}, 290, -16, 2.9f);
  AddTile(logo, 1, {0, 300}, 350, 0, 2.6f);
  AddName(logo);
  skin::Emitter(logo, "sparkles", {.at = {0, 150}, .size = 900});
}

void AddScenery(Node& screen) {
  skin::Picture(screen, "backdrop", {.size = {1440, 2520}, .sprite = "board/backdrop_meadow"});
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

}  // namespace pelmora
