#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "birds/bird_base.h"
#include "birds/level.h"
#include "birds/map.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "support/bird_test.h"

namespace pelmora {
namespace {

// Two birds side by side may touch; more than this reads as one bird standing on another.
constexpr float kMostOverlapPixels = 3;

// The bird's body as drawn now, in world units.
Rect Body(const BirdBase& bird) {
  const Rig& rig = bird.Body();
  const std::vector<std::string> slots = rig.SlotNames();
  const size_t body = std::ranges::find(slots, "body") - slots.begin();
  const Rig::SlotPose pose = rig.Pose().at(body);
  return (rig.GetNode().ToWorld() * pose.transform).Map(Rect::Around({}, pose.sprite.Size()));
}

// The whole bird as drawn now, in world units: its tail reaches farther behind it than its beak before it.
Rect Figure(const BirdBase& bird) {
  const Rig& rig = bird.Body();
  const std::vector<Rig::SlotPose> pose = rig.Pose();
  std::optional<Rect> figure;
  for (size_t i = 0; i < pose.size(); ++i) {
    if (!pose[i].sprite || pose[i].color.a <= 0) continue;
    const Vec2 size = rig.Data().slots[i].size;
    const Rect frame = Rect::Around({}, size.x > 0 && size.y > 0 ? size : pose[i].sprite.Size());
    const Rect drawn = (rig.GetNode().ToWorld() * pose[i].transform).Map(frame);
    figure = figure ? figure->Union(drawn) : drawn;
  }
  return figure.value_or(Rect{});
}

// A hidden bird and the birds on its cover perches stand together on purpose.
int GroupOf(const BirdBase& bird, const std::vector<Ref<BirdBase>>& hidden) {
  for (size_t i = 0; i < hidden.size(); ++i) {
    if (&*hidden[i] == &bird) return static_cast<int>(i);
    for (const Ref<CheckPointTran>& cover : hidden[i]->checkPointIn->checkPointsCover) {
      if (cover->birdOn && &*cover->birdOn == &bird) return static_cast<int>(i);
    }
  }
  return -1;
}

using GardenLayoutTest = BirdTest;

struct Window {
  Vec2 size;
};
void PrintTo(const Window& window, std::ostream* out) { *out << window.size.x << "x" << window.size.y; }

class GardenOnScreenTest : public BirdTest, public testing::WithParamInterface<Window> {
 protected:
  GardenOnScreenTest()
      : BirdTest([](drive::PlayerOptions& options) { options.app.runtime.windowSize = GetParam().size; }) {}
};

// Crowded levels of both gardens with several hidden birds each, as the game ships them.
TEST_P(GardenOnScreenTest, NoTwoBirdsOutsideOneCoverGroupOverlap) {
  Play("start");
  for (const int number : {120, 200, 230, 242}) {
    Play(fmt::format("level {}\n until state Playing\n wait 0.5", number));
    std::vector<Ref<BirdBase>> perched;
    std::vector<Ref<BirdBase>> hidden;
    for (const auto& [kind, birds] : TheLevel().birdsInLevel) {
      for (const Ref<BirdBase>& bird : birds) {
        if (!bird->isBirdInGadern || !bird->checkPointIn) continue;
        perched.push_back(bird);
        if (bird->isBirdInCover) hidden.push_back(bird);
      }
    }
    ASSERT_GE(hidden.size(), 2) << "level " << number;
    float most = 0;
    std::string where;
    for (size_t i = 0; i < perched.size(); ++i) {
      for (size_t j = i + 1; j < perched.size(); ++j) {
        const BirdBase& a = *perched[i];
        const BirdBase& b = *perched[j];
        const int group = GroupOf(a, hidden);
        if (group >= 0 && group == GroupOf(b, hidden)) continue;
        const Rect both = Body(a).Intersection(Body(b));
        const float overlap = std::min(both.Size().x, both.Size().y) * Camera::PixelsPerUnit();
        if (overlap <= most) continue;
        most = overlap;
        where = fmt::format("the birds at {:.2f},{:.2f} and {:.2f},{:.2f}", a.Position().x, a.Position().y,
                            b.Position().x, b.Position().y);
      }
    }
    EXPECT_LE(most, kMostOverlapPixels) << "level " << number << ", " << where;
  }
}

// Every perch that the garden seats birds on holds a bird wholly on screen, whichever way it faces.
TEST_P(GardenOnScreenTest, ABirdOnAnyPerchInTheGardenStaysOnScreen) {
  for (const int garden : {1, 2}) {
    LevelConfig level = Simple();
    level.idMap = garden;
    Open(level);
    const BirdBase& bird = Bird(0);
    const Rect figure = Figure(bird);
    const float reach = std::max(figure.max.x - bird.Position().x, bird.Position().x - figure.min.x);
    const Rect view = Camera::View();
    int inGarden = 0;
    for (const Ref<CheckPointTran>& perch : TheLevel().map->CheckPointsModel()) {
      if (perch->IsOutScreen()) continue;
      ++inGarden;
      const float x = perch->StandPoint().x;
      EXPECT_TRUE(x - reach >= view.min.x && x + reach <= view.max.x)
          << "garden " << garden << ", perch " << perch->id << " at " << x << " with a bird reaching " << reach
          << " to a side, on a screen from " << view.min.x << " to " << view.max.x;
    }
    // The narrowest screen shows eight perches of each row.
    EXPECT_GE(inGarden, 39) << "garden " << garden;
  }
}

// The squarest, a common and the tallest screen.
INSTANTIATE_TEST_SUITE_P(Screens, GardenOnScreenTest,
                         testing::Values(Window{{720, 960}}, Window{{540, 960}}, Window{{540, 1260}}),
                         [](const testing::TestParamInfo<Window>& info) {
                           return fmt::format("{:.0f}x{:.0f}", info.param.size.x, info.param.size.y);
                         });

// A finger on a hidden bird takes the birds in front of it first, the nearest first, and then the bird itself.
TEST_F(GardenLayoutTest, AFingerOnAHiddenBirdTakesTheBirdsInFrontOfItFirst) {
  LevelConfig level = Simple(3, 8);
  level.percentRequirementCover = 0.5f;
  Open(level);
  const BirdBase& hidden = Bird(0);
  ASSERT_TRUE(hidden.isBirdInCover);
  const std::vector<Ref<CheckPointTran>> covers = hidden.checkPointIn->checkPointsCover;
  ASSERT_EQ(covers.size(), 2);
  const std::vector<const BirdBase*> expected{&*covers[0]->birdOn, &*covers[1]->birdOn, &hidden};
  const Vec2 finger = Camera::WorldToWindow(hidden.Position() + Vec2{0, 0.8f});
  for (const BirdBase* bird : expected) {
    ASSERT_TRUE(bird->isBirdInGadern);
    Play(fmt::format("tap {:.0f} {:.0f}\n wait 0.6", finger.x, finger.y));
    EXPECT_FALSE(bird->isBirdInGadern) << bird->GetNode().Name();
  }
}

}  // namespace
}  // namespace pelmora
