#include "board/game_play_view.h"
#include "engine/data/record.h"
#include "engine/graphics/canvas.h"
#include "engine/storage/assets.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

// The largest canvas. A smaller one sees the middle of the picture's lower part.
constexpr Vec2 kPictureSize{1440, 2520};
constexpr int kBackdropOrder = -100;

struct Backdrop {
  std::string sprite;
  Color cloudTint;
  // What drifts down through the air, if anything.
  std::string fallSprite;
  std::vector<Color> fallColors;
  float fallRate = 0;
  float fallSize = 0;

  PELMORA_RECORD(sprite, cloudTint, fallSprite, fallColors, fallRate, fallSize)
};

struct Backdrops {
  int levelsEach = 1;
  std::vector<Backdrop> backdrops;

  PELMORA_RECORD(levelsEach, backdrops)
};

void AddClouds(Node& sky, Color tint) {
  const auto add = [&](Vec2 at, float width, float drift, float period) {
    skin::Icon(sky, "cloud", {.at = at, .size = width, .anchor = anchor::kTop, .sprite = "board/cloud", .tint = tint})
        .GetNode()
        .Add<skin::Bob>(Vec2(drift, 0), period);
  };
  add({-400, -380}, 330, 70, 47);
  add({450, -620}, 260, -60, 38);
  add({190, -300}, 170, 40, 55);
}

void AddFall(Node& sky, const Backdrop& backdrop) {
  if (backdrop.fallSprite.empty()) return;
  sky.AddChild("fall", {.at = {100, 300}})
      .Add<Particles>(ParticleStyle{
          .sprites = {backdrop.fallSprite},
          .colors = backdrop.fallColors,
          .rate = backdrop.fallRate,
          .loop = true,
          .lifetime = {5, 8},
          .speed = {50, 110},
          .angle = {235, 275},
          .area = {kPictureSize.x, 1800},
          .rotation = {0, 360},
          .spin = {-90, 90},
          .size = {backdrop.fallSize * 0.6f, backdrop.fallSize},
          .alphaOverLife = {0, 1, 1, 1, 0},
      });
}

}  // namespace

void MakeBackdrop(int level) {
  const auto all = FromJson<Backdrops>(Assets::ReadJson("data/backdrops.json"));
  const size_t stretch = (std::max(level, 1) - 1) / all.levelsEach;
  const Backdrop& backdrop = all.backdrops.at(stretch % all.backdrops.size());

  Node& root = Node::MakeRoot("Backdrop");
  Canvas::AddTo(root, {Layer::Default, kBackdropOrder});
  root.AddChild("picture", {.size = kPictureSize, .anchor = anchor::kBottom, .pivot = anchor::kBottom})
      .Add<Image>(backdrop.sprite);
  AddClouds(root, backdrop.cloudTint);
  AddFall(root, backdrop);
}

}  // namespace pelmora
