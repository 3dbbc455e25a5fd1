#include "engine/graphics/painter.h"

#include <chrono>
#include <functional>

#include "engine/core/main_thread.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/rect_mask.h"
#include "engine/system/window.h"
#include "support/engine_test.h"
#include "support/patience.h"

namespace pelmora {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kDark{0, 0, 0, 255};

class PainterTest : public EngineTest {
 protected:
  PainterTest() {
    Canvas::AddTo(canvas, {Layer::UI});
    canvas.Add<Image>(Sprite(), kBlack);
  }

  // What is shown at each of these canvas points.
  std::vector<Pixel> PixelsAt(std::initializer_list<Vec2> points) {
    const Bitmap picture = window->TakePicture();
    std::vector<Pixel> pixels;
    for (const Vec2 p : points)
      pixels.push_back(picture.At(135 + static_cast<int>(p.x / 4), 240 - static_cast<int>(p.y / 4)));
    return pixels;
  }

  // Renders until a frame shows, and answers how many frames were withheld before it, however long the workers take.
  int RenderUntilShown() {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    int withheld = 0;
    for (; !window->Render(); ++withheld) {
      if (std::chrono::steady_clock::now() > end) {
        ADD_FAILURE() << "no frame showed";
        break;
      }
    }
    return withheld;
  }

  std::unique_ptr<Window> window = Window::Open({.size = {270, 480}, .isOffscreen = true});
  Node& canvas = Node::MakeRoot("canvas");
};

// Red, with a blue square in its upper left corner.
Sprite Flag(int side, const Insets& slices = {}) {
  Bitmap bitmap(side, side, kRed);
  for (int y = 0; y < side / 4; ++y) std::fill_n(&bitmap.At(0, y), side / 4, kBlue);
  return Sprite::Decode(bitmap.ToPng(), slices).value();
}

TEST_F(PainterTest, StretchesSlicesFillsAndClipsImages) {
  using testing::ElementsAre;
  Node& frame = canvas.AddChild("frame", {.size = {400, 400}});
  Image& image = frame.AddChild("image", {.size = {800, 800}}).Add<Image>(Flag(160));
  EXPECT_THAT(PixelsAt({{-250, 250}, {250, 250}, {-250, -250}, {450, 0}}), ElementsAre(kBlue, kRed, kRed, kDark));
  image.SetSprite(Flag(160, Insets::All(60)));
  EXPECT_THAT(PixelsAt({{-384, 384}, {-340, 340}}), ElementsAre(kBlue, kRed));
  image.SetFillAmount(0.5f).SetFlip(true);
  EXPECT_THAT(PixelsAt({{384, 384}, {20, 0}, {-20, 0}}), ElementsAre(kBlue, kRed, kDark));
  image.SetFlip(false).SetFillMode(FillMode::Clockwise).SetFillAmount(0.3f);
  EXPECT_THAT(PixelsAt({{300, 300}, {300, -40}, {300, -200}, {-40, 300}}), ElementsAre(kRed, kRed, kDark, kDark));
  frame.Add<RectMask>();
  EXPECT_THAT(PixelsAt({{180, 180}, {220, 180}, {180, 220}}), ElementsAre(kRed, kDark, kDark));

  frame.Add<Image>(Sprite(), Color::Hex(0x0000FF));
  image.SetAdditive();
  EXPECT_THAT(PixelsAt({{180, 180}}), ElementsAre(Pixel{255, 0, 255, 255}));
}

TEST_F(PainterTest, SpritesThatWorkersMakeAreWholeInTheirFirstFrame) {
  Workers::SetSynchronous(false);
  for (int i = -4; i <= 4; ++i) canvas.AddChild("flag", {.at = {i * 100, 0}, .size = {100, 800}}).Add<Image>(Flag(400));
  EXPECT_THAT(PixelsAt({{-440, 380}, {-40, 380}, {360, 380}, {-400, -380}, {0, -380}, {400, -380}}),
              testing::ElementsAre(kBlue, kBlue, kBlue, kRed, kRed, kRed));
}

// The window may leave a few frames unshown while workers make pictures, but never shows one that is not whole.
TEST_F(PainterTest, AFrameIsShownOnlyOnceWorkersHaveMadeItsPictures) {
  Workers::SetSynchronous(false);
  window->Render();
  for (int i = -4; i <= 4; ++i) canvas.AddChild("flag", {.at = {i * 100, 0}, .size = {100, 800}}).Add<Image>(Flag(900));
  // Frames come one after another here, far faster than the workers; in the end a frame waits for them.
  constexpr int kMostFramesUnshown = 12;
  int frames = 1;
  for (; !window->Render(); ++frames) ASSERT_LE(frames, kMostFramesUnshown) << "the workers' pictures never came";
  const Bitmap shown = window->ShownPicture();
  EXPECT_EQ(shown.At(135 - 100 / 4 - 10, 240 - 380 / 4), kBlue);
  EXPECT_TRUE(std::ranges::equal(shown.Pixels(), window->RedrawnPicture().Pixels()));
}

TEST_F(PainterTest, DrawsOnlyWhenSomethingVisibleChanged) {
  Node& shown = canvas.AddChild("shown", {.size = {64, 64}});
  shown.Add<Image>(Flag(256));
  Node& away = canvas.AddChild("away", {.at = {2000, 0}, .size = {100, 100}});
  away.Add<Label>("far away");
  for (int i = 0; i < 20; ++i) window->Render();
  away.SetY(50);
  EXPECT_FALSE(window->Render());
  shown.SetY(1);
  EXPECT_TRUE(window->Render());
  EXPECT_FALSE(window->Render());
}

// Each change is drawn only where it shows, and the window then looks just as if it had been drawn whole.
TEST_F(PainterTest, AChangedFrameIsDrawnOnlyWhereItChangedAndLooksAsIfDrawnWhole) {
  Node& backdrop = canvas.AddChild("backdrop", {.size = {1080, 1920}});
  backdrop.Add<Image>(Flag(64));
  Node& bird = canvas.AddChild("bird", {.at = {-300, 500}, .size = {80, 80}});
  Image& birdImage = bird.Add<Image>(Flag(32));
  Node& veil = canvas.AddChild("veil", {.at = {200, -400}, .size = {300, 300}});
  Image& veilImage = veil.Add<Image>(Sprite(), Color::Hex(0x00FF00).WithAlpha(0.5f));
  Node& under = canvas.AddChild("under", {.at = {220, -380}, .size = {200, 200}});
  Image& underImage = under.Add<Image>(Sprite(), Color::Hex(0xFFFF00));
  Label& counter = canvas.AddChild("counter", {.at = {-200, -700}}).Add<Label>("9");
  // The first change after the first picture is drawn whole too, since the window then finds out how the card works.
  for (const float x : {-300.0f, -299.9f}) {
    bird.SetX(x);
    window->Render();
    ASSERT_EQ(window->Stats().shareDrawn, 1);
  }

  const struct {
    const char* change;
    std::function<void()> make;
    float mostDrawn;
  } changes[] = {
      {"a small thing moves by less than a pixel", [&] { bird.SetX(-299.6f); }, 0.01f},
      {"and on, far away", [&] { bird.SetPosition({300, 700}); }, 0.05f},
      {"a veil fades", [&] { veilImage.SetAlpha(0.2f); }, 0.1f},
      {"what lay beneath it comes above it", [&] { underImage.SetOrder(1); }, 0.1f},
      {"a new picture, which the atlas uploads", [&] { birdImage.SetSprite(Flag(48)); }, 0.05f},
      {"a count goes on, with new glyphs", [&] { counter.SetText("10 + 7"); }, 0.05f},
      {"two things change at opposite corners",
       [&] {
         bird.SetY(-800);
         veil.SetY(800);
       },
       0.2f},
      {"a thing leaves", [&] { bird.SetActive(false); }, 0.1f},
      {"the whole backdrop shifts", [&] { backdrop.SetX(3); }, 1},
  };
  for (const auto& [change, make, mostDrawn] : changes) {
    SCOPED_TRACE(change);
    make();
    ASSERT_TRUE(window->Render());
    EXPECT_GT(window->Stats().shareDrawn, 0);
    EXPECT_LE(window->Stats().shareDrawn, mostDrawn);
    const Bitmap shown = window->ShownPicture();
    EXPECT_TRUE(std::ranges::equal(shown.Pixels(), window->RedrawnPicture().Pixels()));
  }
  EXPECT_FALSE(window->Render());
}

// A sliced panel, opaque but for its rounded corners.
Sprite RoundedPanel() {
  constexpr int kSide = 128;
  constexpr int kRadius = 40;
  Bitmap bitmap(kSide, kSide, kRed);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 fromCorner(std::max({kRadius - x, x - (kSide - 1 - kRadius), 0}),
                            std::max({kRadius - y, y - (kSide - 1 - kRadius), 0}));
      if (fromCorner.Length() > kRadius) bitmap.At(x, y) = {};
    }
  }
  return Sprite::Decode(bitmap.ToPng(), Insets::All(48)).value();
}

// What an opaque picture drawn later covers does not show, so a change there is not drawn, and one over it is drawn
// from that picture on, with no clearing, even where that picture is the first of all; the window still looks as if
// drawn whole.
TEST_F(PainterTest, WhatOpaquePicturesHideIsNotDrawnAnew) {
  Image& backdrop = canvas.AddChild("backdrop", {.size = {1080, 1920}}).Add<Image>(Flag(64));
  Node& under = canvas.AddChild("under", {.size = {40, 40}});
  under.Add<Image>(Flag(32));
  Node& panel = canvas.AddChild("panel", {.size = {600, 800}});
  Image& panelImage = panel.Add<Image>(RoundedPanel());
  Node& over = canvas.AddChild("over", {.at = {0, 200}, .size = {80, 80}});
  over.Add<Image>(Flag(32));
  for (const float x : {0.0f, 0.1f}) {
    over.SetX(x);
    window->Render();
  }

  const struct {
    const char* change;
    std::function<void()> make;
    bool isShown;
    float mostDrawn;
    int mostTriangles;
    int cleared = 0;
  } changes[] = {
      {"a thing moves under the panel's middle", [&] { under.SetX(50); }, false, 0, 0},
      {"and onto the seam of two of its slices", [&] { under.SetY(-350); }, false, 0, 0},
      // Over the backdrop, which covers every area that it lies in.
      {"and half out past its side", [&] { under.SetX(-300); }, true, 0.01f, 20},
      {"and under a rounded corner", [&] { under.SetPosition({-290, 390}); }, true, 0.02f, 20},
      // The panel and the thing over it: two quads.
      {"a thing over the panel moves", [&] { over.SetX(30); }, true, 0.03f, 4},
      {"the panel fades, and what lay beneath shows", [&] { panelImage.SetAlpha(0.99f); }, true, 0.5f, 100},
      {"a thing under a panel that lets it show through moves", [&] { under.SetPosition({0, 0}); }, true, 0.02f, 20},
      // The canvas's own black is the first quad of all, and still covers every area whole.
      {"the backdrop fades too", [&] { backdrop.SetAlpha(0.99f); }, true, 1, 100},
      {"and the thing moves over the canvas's black alone", [&] { under.SetPosition({20, 0}); }, true, 0.02f, 20},
      {"the canvas's black fades too", [&] { canvas.Get<Image>()->SetAlpha(0.99f); }, true, 1, 100},
      {"and the thing moves where nothing opaque lies", [&] { under.SetPosition({40, 0}); }, true, 0.02f, 20, 1},
  };
  for (const auto& [change, make, isShown, mostDrawn, mostTriangles, cleared] : changes) {
    SCOPED_TRACE(change);
    make();
    ASSERT_EQ(window->Render(), isShown);
    if (!isShown) continue;
    EXPECT_LE(window->Stats().shareDrawn, mostDrawn);
    EXPECT_LE(window->Stats().trianglesDrawn, mostTriangles);
    EXPECT_EQ(window->Stats().areasCleared, cleared);
    const Bitmap shown = window->ShownPicture();
    EXPECT_TRUE(std::ranges::equal(shown.Pixels(), window->RedrawnPicture().Pixels()));
  }
}

TEST_F(PainterTest, ABoardWithLabelsIsOneBatchAndMotionRendersLittleAnew) {
  for (int i = 0; i < 150; ++i) {
    Node& tile = canvas.AddChild("tile", {.at = {i % 10 * 100 - 450, i / 10 * 100 - 700}, .size = {120, 120}});
    tile.Add<Image>("fx/glow").SetAdditive();
    tile.Add<Image>("ui/card");
    tile.Add<Image>(fmt::format("Sprite/fruits/{}", i % 20 + 1));
  }
  Label& counter = canvas.AddChild("counter").Add<Label>("0123456789", TextStyle{.outlineWidth = 4});
  window->Render();
  EXPECT_EQ(window->Stats().drawCalls, 1);

  const int uploads = window->Stats().picturesUploaded;
  for (int frame = 0; frame < 60; ++frame) {
    counter.SetText(std::to_string(frame * 7919)).GetNode().SetScale(1 + 0.2f * std::sin(static_cast<float>(frame)));
    window->Render();
  }
  constexpr int kDigitImages = 10 * 2 * GlyphImage::kSteps;
  constexpr int kSettledSprites = 22;
  EXPECT_LE(window->Stats().picturesUploaded - uploads, kDigitImages + kSettledSprites);
}

// A text that grows renders the glyphs of its new size a few a frame, showing its old ones stretched meanwhile, and
// soon looks just as it does when drawn exactly.
TEST_F(PainterTest, TextThatGrowsRendersAFewGlyphsAFrameAndSoonEndsCrisp) {
  Node& node = canvas.AddChild("title").SetScale(0.5f);
  node.Add<Label>("ABCDEFGHIJKLMNOPQRSTUVWXYZ", TextStyle{.outlineWidth = 4});
  for (int frame = 0; frame < 10; ++frame) window->Render();
  node.SetScale(4);
  constexpr int kFramesToEndCrisp = 20;
  for (int frame = 0; frame < kFramesToEndCrisp; ++frame) {
    const int uploads = window->Stats().picturesUploaded;
    window->Render();
    ASSERT_LE(window->Stats().picturesUploaded - uploads, Painter::kGlyphsPerFrame) << "frame " << frame;
  }
  const Bitmap shown = window->ShownPicture();
  EXPECT_TRUE(std::ranges::equal(shown.Pixels(), window->TakePicture().Pixels()));
}

// New words have no glyphs to show meanwhile: those of the size that the text has come to are rendered, and no others.
TEST_F(PainterTest, NewWordsOfATextThatPopsUpAreRenderedOnce) {
  Node& node = canvas.AddChild("praise");
  Label& label = node.Add<Label>("Cool!", TextStyle{.outlineWidth = 4});
  for (int frame = 0; frame < 10; ++frame) window->Render();
  label.SetText("Great!");
  node.SetScale(0.2f);
  const int uploads = window->Stats().picturesUploaded;
  window->Render();
  constexpr int kGlyphImages = 6 * 2;
  EXPECT_LE(window->Stats().picturesUploaded - uploads, kGlyphImages);
}

// Small glyphs are rendered by the workers, but a frame never goes unshown for them: it waits for them at its end.
TEST_F(PainterTest, GlyphsThatWorkersRenderAreShownInTheirFirstFrame) {
  Workers::SetSynchronous(false);
  Label& label = canvas.AddChild("praise").Add<Label>("Cool!", TextStyle{.outlineWidth = 4});
  for (const std::string_view text : {"Great!", "Amazing, 1 2 3!"}) {
    label.SetText(text);
    EXPECT_TRUE(window->Render()) << text;
    EXPECT_TRUE(std::ranges::equal(window->ShownPicture().Pixels(), window->TakePicture().Pixels())) << text;
  }
}

TEST_F(PainterTest, MemoryStaysFlatWhilePicturesComeAndGoAndWhatStaysIsUnharmed) {
  canvas.AddChild("stays", {.at = {0, 800}, .size = {200, 200}}).Add<Image>(Flag(64));
  Node& passing = canvas.AddChild("passing").SetScale(4);
  Image& image = passing.Add<Image>();
  // The first picture has a page of its own.
  window->Render();
  window->Render();
  const size_t bytes = window->Stats().textureBytes;
  for (int i = 0; i < 80; ++i) {
    image.SetSprite(Flag(200 + i * 37 % 120)).SetNativeSize();
    window->Render();
  }
  EXPECT_EQ(window->Stats().textureBytes, bytes);
  EXPECT_THAT(PixelsAt({{-80, 880}, {80, 880}, {0, 0}}), testing::ElementsAre(kBlue, kRed, kRed));
}

// Making a texture clears all its memory, so the first picture makes a small page, and the frame after it the full one.
TEST_F(PainterTest, TheFirstPictureHasASmallPageAndThePicturesMoveWholeToTheFullOne) {
  canvas.AddChild("backdrop", {.at = {200, 0}, .size = {600, 1600}}).Add<Image>(Flag(400));
  canvas.AddChild("flag", {.at = {-200, 600}, .size = {200, 200}}).Add<Image>(Flag(64));
  canvas.AddChild("title", {.at = {0, -600}, .size = {600, 200}}).Add<Label>("Pelmora");
  ASSERT_TRUE(window->Render());
  const size_t firstBytes = window->Stats().textureBytes;
  const Bitmap first = window->ShownPicture();
  ASSERT_TRUE(window->Render());
  EXPECT_GT(window->Stats().textureBytes, firstBytes);
  EXPECT_TRUE(std::ranges::equal(first.Pixels(), window->ShownPicture().Pixels()));
  EXPECT_THAT(PixelsAt({{-280, 680}, {-120, 520}}), testing::ElementsAre(kBlue, kRed));
}

// A picture too large for the first picture's page, but not for the full one, shares the full page with the rest.
TEST_F(PainterTest, AfterTheFirstPictureAPictureOfMiddleSizeDrawsInOneBatchWithTheRest) {
  canvas.AddChild("middle", {.at = {-200, 0}, .size = {1000, 1000}}).Add<Image>(Flag(250));
  canvas.AddChild("small", {.at = {300, 600}, .size = {256, 256}}).Add<Image>(Flag(64));
  ASSERT_TRUE(window->Render());
  EXPECT_GT(window->Stats().drawCalls, 1);
  window->Render();
  window->TakePicture();
  EXPECT_EQ(window->Stats().drawCalls, 1);
}

// A large picture that is no longer shown gave its texture back only once such textures added up to twice the shared
// page: the loading screen's backdrop stayed through the opening of home, beside home's own.
TEST_F(PainterTest, ALargePictureNoLongerShownGivesItsTextureBackWhenTheNextLargeOnesCome) {
  Image& image = canvas.AddChild("large", {.size = {2400, 2400}}).Add<Image>();
  window->Render();
  window->Render();
  const size_t sharedBytes = window->Stats().textureBytes;
  size_t ownBytes = 0;
  for (const int side : {600, 601, 602}) {
    image.SetSprite(Flag(side));
    RenderUntilShown();
    ownBytes = ownBytes > 0 ? ownBytes : window->Stats().textureBytes - sharedBytes;
  }
  EXPECT_GT(ownBytes, 0U);
  EXPECT_LT(window->Stats().textureBytes, sharedBytes + 3 * ownBytes);
}

// The next large picture takes some frames to make, and the one that it replaced stopped showing in the frame before it
// was asked for: its texture stayed until the next large picture or a sweep, beside the new one's.
TEST_F(PainterTest, ALargePictureThatTookFramesToMakeTakesTheTexturePlaceOfTheOneItReplaced) {
  Workers::SetSynchronous(false);
  Image& image = canvas.AddChild("large", {.size = {2400, 2400}}).Add<Image>();
  window->Render();
  window->Render();
  const size_t sharedBytes = window->Stats().textureBytes;
  image.SetSprite(Flag(600));
  RenderUntilShown();
  const size_t ownBytes = window->Stats().textureBytes - sharedBytes;
  image.SetSprite(Flag(601));
  // When a loaded machine let the workers make it within one frame, the texture must still be given back.
  RenderUntilShown();
  EXPECT_LT(window->Stats().textureBytes, sharedBytes + ownBytes * 3 / 2);
}

}  // namespace
}  // namespace pelmora
