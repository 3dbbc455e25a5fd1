/*
 * Puts a picture, three drifting clouds and optional falling particles behind a level.
 * MakeBackdrop reads the list of backdrops from JSON, picks one by the level's number, and hands
 * its tint and particle settings to a Sky component, which then animates them frame by frame. One
 * liveliness factor in Sky drives both the clouds' clock and the particles' opacity, so the two
 * come to rest and wake together.
 */
#include <cmath>
#include <numbers>

#include "board/game_play_view.h"
#include "engine/data/record.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/screen.h"
#include "engine/storage/assets.h"
#include "engine/time/frame_time.h"
#include "shell/popups/box_controller.h"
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

// Drifting clouds and whatever falls. They come to rest beneath a popup, so that a still screen need not be drawn.
class Sky : public Component {
 public:
  void AddCloud(Vec2 at, float width, float drift, float period, Color tint) {
    const Image& image = skin::Icon(
        GetNode(), "cloud", {.at = at, .size = width, .anchor = anchor::kTop, .sprite = "board/cloud", .tint = tint});
    clouds.push_back({image.GetNode(), at, drift, period});
  }

  Ref<Graphic> fall;

 private:
  struct Cloud {
    Ref<Node> node;
    Vec2 home;
    float drift;
    float period;
  };

  void OnFrame() override {
    constexpr float kSecondsToRest = 0.6f;
    const float delta = FrameTime::Delta(TimeKind::Real);
    // Moves by real time and takes 0.6 seconds from end to end. A popup that is up for 0.3 seconds
    // brings it from 1 to 0.5, and the climb back starts from there.
    liveliness = Clamp01(liveliness + (BoxController::Instance().IsShowingPopup() ? -delta : delta) / kSecondsToRest);
    // The clock itself slows down, so clouds ease to a stop and later go on from the same point.
    // Scaling the swing instead would pull them back home under each popup.
    seconds += delta * liveliness;
    if (fall) fall->SetAlpha(liveliness);
    // In whole pixels: a cloud drifts a few of them a second, and so the window need not draw it anew every frame.
    const float pixels = Screen::PixelsPerCanvasUnit();
    // The offset is taken from `home` afresh, so rounding errors never add up. With a drift of 70,
    // a swing of 0.503 and 2 pixels per unit, 70.42 pixels become 70, which is 35 units.
    for (const Cloud& cloud : clouds) {
      const auto swing = static_cast<float>(std::sin(2 * std::numbers::pi * seconds / cloud.period));
      cloud.node->SetPosition(cloud.home + Vec2(std::round(cloud.drift * swing * pixels) / pixels, 0));
    }
  }

  std::vector<Cloud> clouds;
  float liveliness = 1;
  double seconds = 0;
};

// The periods differ, so the clouds do not swing in step, and the negative drift sets one off the
// opposite way. A period must not be 0, as OnFrame divides by it.
void AddClouds(Sky& sky, Color tint) {
  sky.AddCloud({-400, -380}, 330, 70, 47, tint);
  sky.AddCloud({450, -620}, 260, -60, 38, tint);
  sky.AddCloud({190, -300}, 170, 40, 55, tint);
}

void AddFall(Sky& sky, const Backdrop& backdrop) {
  // Leaves `sky.fall` null, which OnFrame checks for.
  if (backdrop.fallSprite.empty()) return;
  // Sizes run from 60% of `fallSize` up to the whole: 50 gives 30 to 50. Opacity is 0 at both ends
  // of a particle's life, so none pops in or out.
  sky.fall = sky.GetNode()
                 .AddChild("fall", {.at = {100, 300}})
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
  // With `levelsEach` at 10, levels 1 to 10 give stretch 0 and level 11 gives 1. With three
  // backdrops, level 31 gives stretch 3 and so the first one again. The data must have
  // `levelsEach` above 0 and at least one backdrop, since both numbers divide.
  const size_t stretch = (std::max(level, 1) - 1) / all.levelsEach;
  const Backdrop& backdrop = all.backdrops.at(stretch % all.backdrops.size());

  Node& root = Node::MakeRoot("Backdrop");
  Canvas::AddTo(root, {Layer::Default, kBackdropOrder});
  root.AddChild("picture", {.size = kPictureSize, .anchor = anchor::kBottom, .pivot = anchor::kBottom})
      .Add<Image>(backdrop.sprite);
  Sky& sky = root.Add<Sky>();
  AddClouds(sky, backdrop.cloudTint);
  AddFall(sky, backdrop);
}

}  // namespace pelmora
