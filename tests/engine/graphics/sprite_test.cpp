#include "engine/graphics/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/graphics/bitmap.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

TEST(SpriteTest, KnowsItsShapeWithNoWindowAndReportsAMissingOneOnce) {
  const LogCapture log;
  const Sprite panel("ui/panel_blue");
  EXPECT_TRUE(panel.IsSliced());
  EXPECT_EQ(panel.Size().x, panel.Load().value().Width());
  EXPECT_EQ(panel, Sprite("ui/panel_blue"));

  EXPECT_FALSE(Sprite::Exists("ui/nothing"));
  EXPECT_EQ(Sprite("ui/nothing").Size(), Vec2());
  EXPECT_FALSE(Sprite("ui/nothing").Load());
  EXPECT_EQ(log.Count("sprites/ui/nothing.png"), 1);
}

// A picture read ahead is the file's, once: the next load takes it, and every load after reads the file again.
TEST(SpriteTest, APictureReadAheadIsTakenByItsNextLoadAlone) {
  const std::array<std::string_view, 3> names = {"ui/badge_green", "ui/nothing", "fx/ring"};
  Sprite::ReadAhead(names);
  Sprite::ReadAhead(names);
  EXPECT_FALSE(Sprite::IsReadAhead("ui/nothing"));
  for (const char* name : {"ui/badge_green", "fx/ring"}) {
    const Sprite sprite(name);
    EXPECT_TRUE(Sprite::IsReadAhead(name)) << name;
    // A reader a row at a time would read it again.
    EXPECT_FALSE(sprite.ReadFile()) << name;
    const Bitmap ahead = sprite.Load().value();
    EXPECT_FALSE(Sprite::IsReadAhead(name)) << name;
    EXPECT_TRUE(sprite.ReadFile()) << name;
    const Bitmap again = sprite.Load().value();
    EXPECT_EQ(ahead.Width(), sprite.Size().x) << name;
    EXPECT_TRUE(std::ranges::equal(ahead.Pixels(), again.Pixels())) << name;
  }
}

TEST(SpriteTest, DecodesOnlyWholePicturesOfAReasonableSize) {
  const std::string png = Bitmap(3, 2, {1, 2, 3, 255}).ToPng();
  EXPECT_EQ(Sprite::Decode(png).value().Size(), Vec2(3, 2));
  std::string garbled = png;
  garbled[png.find("IDAT") + 8] ^= 1;
  for (const std::string& bad : {garbled, png.substr(0, png.size() - 1), std::string(), std::string("<html>"),
                                 std::string("\xFF\xD8\xFF"), png.substr(0, 40), Bitmap(5000, 1).ToPng()}) {
    EXPECT_FALSE(Sprite::Decode(bad));
  }
}

// Such a sprite keeps only its size, and asks its reader for the file at each load: a reader that has nothing makes
// none, or draws nothing later.
TEST(SpriteTest, APictureReadAfreshAsksItsReaderAtEachLoad) {
  const Bitmap bitmap(3, 2, {1, 2, 3, 255});
  int reads = 0;
  std::optional<std::string> file = bitmap.ToPng();
  const std::optional<Sprite> sprite = Sprite::Reading([&] {
    ++reads;
    return file;
  });
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Size(), Vec2(3, 2));
  EXPECT_EQ(sprite->Load().value().Pixels()[5], bitmap.Pixels()[5]);
  EXPECT_EQ(sprite->ReadFile(), file);
  EXPECT_EQ(reads, 3);

  file = std::nullopt;
  EXPECT_FALSE(sprite->Load());
  EXPECT_FALSE(sprite->ReadFile());
  for (const Sprite::Reader& none : {Sprite::Reader(), Sprite::Reader([] { return std::optional<std::string>(); }),
                                     Sprite::Reader([] { return std::optional<std::string>("<html>"); })}) {
    EXPECT_FALSE(Sprite::Reading(none));
  }
}

TEST(SpriteTest, ShrinkingBlendsFineStripesInsteadOfPickingSome) {
  Bitmap stripes(200, 8);
  for (size_t i = 0; i < stripes.Pixels().size(); i += 2) stripes.Pixels()[i] = {255, 255, 255, 255};
  const Bitmap shrunk = stripes.Shrunk(23, 2);
  for (const Pixel pixel : shrunk.Pixels()) {
    EXPECT_NEAR(pixel.a, 128, 10);
    EXPECT_EQ(pixel.r, pixel.a);
  }
}

}  // namespace
}  // namespace pelmora
