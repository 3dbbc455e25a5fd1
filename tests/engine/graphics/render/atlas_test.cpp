#include "engine/graphics/render/atlas.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/graphics/screen.h"

namespace pelmora {
namespace {

// Keeps what is uploaded, as the graphics card would.
class KeptTexture final : public Texture {
 public:
  KeptTexture(int width, int height) : texels(width, height) {}
  void Upload(int left, int top, const Bitmap& bitmap) override {
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) texels.At(left + x, top + y) = bitmap.At(x, y);
    }
  }
  Bitmap texels;
};

class KeepingRenderer final : public Renderer {
 public:
  Vec2 OutputSize() const override { return {540, 960}; }
  std::unique_ptr<Texture> MakeTexture(int width, int height) override {
    return std::make_unique<KeptTexture>(width, height);
  }
  void Draw(const Mesh&) override {}
  int Redraw(const Mesh&, std::span<const Rect>, std::span<const std::optional<size_t>>) override { return 0; }
  bool TryKeepingPicture(const Mesh&) override { return true; }
  Bitmap ReadPixels() override { return {}; }
  void Present() override {}
};

Bitmap Stripes(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool isClear = x < 3 || y < 2;
      bitmap.At(x, y) = isClear ? Pixel{} : Pixel{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9, 255};
    }
  }
  return bitmap;
}

Bitmap RowsOf(const Bitmap& bitmap, int first, int count) {
  Bitmap rows(bitmap.Width(), count);
  std::copy_n(&bitmap.At(0, first), rows.Pixels().size(), rows.Pixels().begin());
  return rows;
}

// A large picture filled a band at a time leaves the texels, border included, and the opaque part that it leaves when
// filled whole, in bands of any size.
TEST(AtlasTest, ALargePictureFilledABandAtATimeIsTheOneFilledWhole) {
  const Bitmap picture = Stripes(700, 650);
  const Atlas::Key key{Atlas::Kind::Sprite, 1, 0};
  const auto filled = [&](const std::vector<int>& bands) {
    KeepingRenderer renderer;
    Atlas atlas(renderer);
    atlas.BeginFrame();
    EXPECT_TRUE(atlas.HasOwnTexture(picture.Width(), picture.Height()));
    const Region& region = atlas.Reserve(key, picture.Width(), picture.Height());
    if (bands.empty()) {
      atlas.Fill(key, picture);
    } else {
      int first = 0;
      for (const int count : bands) {
        EXPECT_TRUE(atlas.FillRows(key, RowsOf(picture, first, count), first, picture.OpaqueCore()));
        first += count;
      }
    }
    const auto& texture = static_cast<const KeptTexture&>(*region.texture);
    return std::pair(std::vector(texture.texels.Pixels().begin(), texture.texels.Pixels().end()),
                     std::vector(texture.OpaqueParts().begin(), texture.OpaqueParts().end()));
  };
  const auto whole = filled({});
  EXPECT_FALSE(whole.second.empty());
  for (const std::vector<int>& bands : {std::vector{650}, std::vector{1, 64, 584, 1}, std::vector{300, 350}}) {
    EXPECT_EQ(filled(bands), whole);
  }
}

// Once the first picture is whole, the shared page holds three screens of the window and is no taller than they need,
// every pixel of it being in memory; a picture gets a texture of its own at the sizes it did on a page of full height.
TEST(AtlasTest, TheFullPageIsCutToThreeScreensAndKeepsTheSameLargePictures) {
  const Vec2 window = Screen::WindowSize();
  Screen::SetWindowSize({540, 960});
  KeepingRenderer renderer;
  Atlas atlas(renderer);
  atlas.BeginFrame();
  atlas.Add({Atlas::Kind::Sprite, 1, 0}, Stripes(40, 40));
  atlas.EndFrame(true);
  atlas.BeginFrame();
  EXPECT_EQ(atlas.TextureBytes(), 1024 * 1536 * sizeof(Pixel));
  const struct {
    int width;
    int height;
    bool isOwn;
  } kPictures[] = {{400, 400, false}, {1000, 150, false}, {420, 420, true}, {100, 1540, true}};
  for (const auto& picture : kPictures) {
    EXPECT_EQ(atlas.HasOwnTexture(picture.width, picture.height), picture.isOwn)
        << picture.width << "x" << picture.height;
  }
  Screen::SetWindowSize(window);
}

}  // namespace
}  // namespace pelmora
