/*
 * Checks that a picture has the same pixels whichever way it is made: decoded whole, read a row at
 * a time by PngRows, made in bands by BandJob, or made in one go by SpriteJob. The first two tests
 * cover the row reader, including how it ends on a damaged file. The later ones hold the two jobs
 * against each other and against a whole decode that is then shrunk, and compare the opaque core
 * as well.
 */
#include "engine/graphics/render/band_job.h"

#include <gtest/gtest.h>

#include "engine/graphics/png_rows.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace pelmora {
namespace {

// A cut-out: opaque about the middle, fading to clear towards the edges, in colours that change from each pixel to the
// next, so that any row or column out of place shows.
Bitmap CutOut(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
      // Alpha grows by 16 a pixel from the edge: 0 on the rim, 240 at 15 pixels in, 255 from 16
      // on. The 37 by 23 picture gets only 11 pixels in, so its alpha peaks at 176 and no pixel of
      // it is opaque.
      const auto alpha = static_cast<uint8_t>(std::min(edge * 16, 255));
      // Colours are multiplied by alpha, so none exceeds it: 300 wraps to 44, which at alpha 128
      // becomes 22.
      const auto channel = [alpha](int value) { return static_cast<uint8_t>(value % 256 * alpha / 255); };
      bitmap.At(x, y) = {channel(x * 7 + y), channel(y * 5), channel(x * y), alpha};
    }
  }
  return bitmap;
}

std::string ShippedFile(std::string_view name) { return Files::Read(Assets::PathOf(name)).value(); }

std::vector<Pixel> AllRows(PngRows& rows) {
  std::vector<Pixel> pixels(static_cast<size_t>(rows.Width()) * rows.Height());
  for (int y = 0; y < rows.Height(); ++y) {
    EXPECT_TRUE(rows.Next(std::span(pixels).subspan(static_cast<size_t>(y) * rows.Width(), rows.Width())));
  }
  return pixels;
}

TEST(PngRowsTest, ReadsTheRowsOfAWholeDecodeFromPlainFilesOnly) {
  for (const std::string& file : {CutOut(37, 23).ToPng(), ShippedFile("sprites/board/backdrop_meadow.png"),
                                  ShippedFile("sprites/race/sky.png")}) {
    const Bitmap whole = Bitmap::Decode(file).value();
    const std::unique_ptr<PngRows> rows = PngRows::Open(file);
    ASSERT_TRUE(rows);
    ASSERT_EQ(std::pair(rows->Width(), rows->Height()), std::pair(whole.Width(), whole.Height()));
    EXPECT_EQ(AllRows(*rows), std::vector(whole.Pixels().begin(), whole.Pixels().end()));
    std::vector<Pixel> past(rows->Width());
    EXPECT_FALSE(rows->Next(past));
  }
  // A PNG's signature and header chunk take 33 bytes, so 30 of them end inside the header, and
  // Open itself must refuse the file.
  for (const std::string& other :
       {std::string("<html>"), std::string(), ShippedFile("sprites/board/tile.png").substr(0, 30)}) {
    EXPECT_FALSE(PngRows::Open(other));
  }
}

TEST(PngRowsTest, AFileDamagedPartOfTheWayEndsItsRows) {
  const std::string png = CutOut(300, 200).ToPng();
  std::string garbled = png;
  garbled[png.size() / 2] ^= 0x55;
  // Both keep their header, so Open succeeds, and the damage shows only when Next returns false
  // before the last row.
  for (const std::string& damaged : {png.substr(0, png.size() / 2), garbled}) {
    const std::unique_ptr<PngRows> rows = PngRows::Open(damaged);
    ASSERT_TRUE(rows);
    std::vector<Pixel> row(rows->Width());
    int read = 0;
    while (rows->Next(row)) ++read;
    EXPECT_LT(read, rows->Height());
  }
}

// Made a band at a time, as the main thread makes a large picture, or whole, as a worker does.
TEST(BandJobTest, MakesThePixelsAndTheOpaqueCoreThatAWorkerMakes) {
  const Sprite cutOut = Sprite::Decode(CutOut(300, 410).ToPng()).value();
  const Sprite backdrop("board/backdrop_meadow");
  const struct {
    Sprite sprite;
    SpriteLook look;
    float scale;
    int fileRows;
  } cases[] = {
      {cutOut, SpriteLook::Plain, 1, 64},       {cutOut, SpriteLook::Plain, 0.707f, 5},
      {cutOut, SpriteLook::Greyscale, 0.5f, 1}, {cutOut, SpriteLook::Silhouette, 0.84f, 100},
      {backdrop, SpriteLook::Plain, 1, 64},     {backdrop, SpriteLook::Plain, 0.59f, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sprite.Size().x << " at " << c.scale << ", " << c.fileRows << " rows");
    const auto [width, height] = SpriteJob::SizeOf(c.sprite, c.scale);
    std::optional<BandJob> job = BandJob::Open(c.sprite, c.look, width, height);
    ASSERT_TRUE(job);
    std::vector<Pixel> banded;
    int bands = 0;
    while (!job->IsDone()) {
      // Bands follow one another from the top with no gap or overlap, so the next row is the count
      // of rows gathered so far.
      EXPECT_EQ(job->NextRow() * width, std::ssize(banded));
      const Bitmap rows = job->Next(c.fileRows);
      // A band may not be empty, even where one file row is less than a made one, as at half size
      // with one row a call. The assertion also ends the test where an empty band would keep the
      // loop going for ever.
      ASSERT_GT(rows.Height(), 0);
      banded.insert(banded.end(), rows.Pixels().begin(), rows.Pixels().end());
      ++bands;
    }
    // A picture made in a single band would have no seams to compare.
    EXPECT_GT(bands, 1);
    const MadePicture whole = SpriteJob(c.sprite, c.look, c.scale).Take();
    EXPECT_EQ(banded, std::vector(whole.pixels.Pixels().begin(), whole.pixels.Pixels().end()));
    EXPECT_EQ(job->OpaqueCore(), whole.opaqueCore);
  }
  // Larger than its file: a worker leaves that one clear.
  EXPECT_FALSE(BandJob::Open(cutOut, SpriteLook::Plain, 301, 410));
}

// A worker shrinks a picture as its file's rows come, to the pixels of the whole picture shrunk, in every look.
TEST(SpriteJobTest, ShrinksAsTheRowsComeToThePixelsOfTheWholePictureShrunk) {
  const std::string cutOut = CutOut(300, 410).ToPng();
  const std::string backdrop = ShippedFile("sprites/board/backdrop_meadow.png");
  const struct {
    // A reference, so the strings above must outlive the table.
    const std::string& file;
    SpriteLook look;
    float scale;
  } cases[] = {{cutOut, SpriteLook::Plain, 0.707f},
               {cutOut, SpriteLook::Greyscale, 0.5f},
               {cutOut, SpriteLook::Silhouette, 0.84f},
               {backdrop, SpriteLook::Plain, 0.59f},
               {backdrop, SpriteLook::Plain, 1}};
  for (const auto& c : cases) {
    const Sprite sprite = Sprite::Decode(c.file).value();
    SCOPED_TRACE(testing::Message() << sprite.Size().x << " at " << c.scale);
    const auto [width, height] = SpriteJob::SizeOf(sprite, c.scale);
    // The look is applied to the shrunk pixels, not to those of the file, and the opaque core is
    // taken last, from the finished picture.
    Bitmap expected = Bitmap::Decode(c.file).value().Shrunk(width, height);
    if (c.look == SpriteLook::Greyscale) expected.MakeGreyscale();
    if (c.look == SpriteLook::Silhouette) expected.MakeSilhouette();
    const MadePicture made = SpriteJob(sprite, c.look, c.scale).Take();
    EXPECT_EQ(std::vector(made.pixels.Pixels().begin(), made.pixels.Pixels().end()),
              std::vector(expected.Pixels().begin(), expected.Pixels().end()));
    EXPECT_EQ(made.opaqueCore, expected.OpaqueCore());
  }
}

}  // namespace
}  // namespace pelmora
