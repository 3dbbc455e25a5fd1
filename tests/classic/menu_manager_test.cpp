#include "classic/scenes/menu_manager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "drive/stage.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/storage/assets.h"
#include "support/game_test.h"

namespace pelmora::classic {
namespace {

class MenuManagerTest : public GameTest {
 protected:
  MenuManagerTest() : GameTest([](drive::PlayerOptions& options) { options.app.frontEnd = "menu"; }) {}
};

// The logo bobs at its pace in whole window pixels, so that the menu is drawn anew only as it reaches the next one,
// not at every frame.
TEST_F(MenuManagerTest, TheLogoBobsInWholePixels) {
  Play("start\nuntil scene Menu\nwait 2");
  const std::vector<Node*> logos = drive::FindNodes("MenuManager/screen/logo");
  ASSERT_EQ(logos.size(), 1);
  const auto top = [&logos] { return Camera::WorldToWindow(logos.front()->WorldPosition()).y; };
  const float start = top();
  std::set<long> places;
  for (int frame = 0; frame < 60; ++frame) {
    Play("frames 1");
    const float moved = top() - start;
    EXPECT_NEAR(moved, std::round(moved), 0.01f) << "frame " << frame;
    places.insert(std::lround(moved));
  }
  // Over a second it swings its whole way, a pixel at a time.
  EXPECT_GE(places.size(), 10);
}

// Each pixel of the bob redraws the whole picture, so the logo's picture holds no more empty margin around what it
// shows than shrinking it to the window needs.
TEST(MenuLogoTest, ItsPictureIsCutCloseToWhatItShows) {
  constexpr int kMostMargin = 8;
  const std::optional<Bitmap> logo = Bitmap::Decode(Assets::ReadText("sprites/classic/logo.png").value_or(""));
  ASSERT_TRUE(logo);
  int left = logo->Width();
  int right = -1;
  int top = logo->Height();
  int bottom = -1;
  for (int y = 0; y < logo->Height(); ++y) {
    for (int x = 0; x < logo->Width(); ++x) {
      if (logo->At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_LE(left, kMostMargin);
  EXPECT_LE(logo->Width() - 1 - right, kMostMargin);
  EXPECT_LE(top, kMostMargin);
  EXPECT_LE(logo->Height() - 1 - bottom, kMostMargin);
}

}  // namespace
}  // namespace pelmora::classic
