#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/graphics/render/renderer.h"

namespace pelmora {
namespace {

constexpr Pixel kLetterBox{20, 24, 38, UINT8_MAX};
constexpr int kPixelBytes = sizeof(Pixel);

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color));

// With colours multiplied by their alpha, one blend serves both plain and additive drawing.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Made on the card when first filled or drawn: making one clears all its memory, which for the atlas's shared page
// takes some milliseconds that are better spent while the workers make the first frame's pictures.
class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, int width, int height) : renderer(renderer), width(width), height(height) {}
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  // Mesa keeps the last texture that it drew with until it draws again, so a large picture that the window had just
  // stopped showing stayed in memory beside the one made to replace it. A draw of nothing lets it go at once.
  ~SdlTexture() override {
    if (!texture) return;
    texture.reset();
    constexpr std::array<SDL_Vertex, 3> kNothing{};
    SDL_RenderGeometry(renderer, nullptr, kNothing.data(), kNothing.size(), nullptr, 0);
    SDL_RenderFlush(renderer);
  }

  SDL_Texture* Get() const {
    if (texture || isMissing) return texture.get();
    texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    isMissing = !texture;
    if (isMissing) Log::ErrorOnce(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture.get();
  }

  void Upload(int left, int top, const Bitmap& bitmap) override {
    const SDL_Rect area{left, top, bitmap.Width(), bitmap.Height()};
    SDL_UpdateTexture(Get(), &area, bitmap.Pixels().data(), bitmap.Width() * kPixelBytes);
  }

 private:
  SDL_Renderer* renderer;
  int width;
  int height;
  mutable std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture{nullptr, SDL_DestroyTexture};
  mutable bool isMissing = false;
};

Rect BoundsOf(const SDL_Vertex* corners) {
  Rect bounds{{corners[0].position.x, corners[0].position.y}, {corners[0].position.x, corners[0].position.y}};
  for (int i = 1; i < 3; ++i) {
    bounds.min = {std::min(bounds.min.x, corners[i].position.x), std::min(bounds.min.y, corners[i].position.y)};
    bounds.max = {std::max(bounds.max.x, corners[i].position.x), std::max(bounds.max.y, corners[i].position.y)};
  }
  return bounds;
}

SDL_Rect ToSdl(const Rect& rect) {
  return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.Size().x),
          static_cast<int>(rect.Size().y)};
}

class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, bool isShown)
      : renderer(renderer, SDL_DestroyRenderer),
        finish(isShown ? nullptr : reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) {}

  Vec2 OutputSize() const override {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {width, height};
  }

  std::unique_ptr<Texture> MakeTexture(int width, int height) override {
    return std::make_unique<SdlTexture>(renderer.get(), width, height);
  }

  void Draw(const Mesh& mesh) override {
    SDL_SetRenderDrawColor(renderer.get(), kLetterBox.r, kLetterBox.g, kLetterBox.b, kLetterBox.a);
    SDL_RenderClear(renderer.get());
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(mesh.vertices.data());
    for (const Mesh::Batch& batch : mesh.batches) {
      if (SDL_Texture* texture = static_cast<const SdlTexture*>(batch.texture)->Get()) {
        SDL_RenderGeometry(renderer.get(), texture, vertices, batch.vertexCount, nullptr, 0);
      }
      vertices += batch.vertexCount;
    }
  }

  // Each area is cleared, unless an opaque triangle covers it, and then gets only the triangles that reach into it,
  // which the clip trims.
  int Redraw(const Mesh& mesh, std::span<const Rect> areas,
             std::span<const std::optional<size_t>> firstShown) override {
    int drawn = 0;
    for (size_t a = 0; a < areas.size(); ++a) {
      const Rect& area = areas[a];
      const std::optional<size_t> opaqueFirst = a < firstShown.size() ? firstShown[a] : std::nullopt;
      const size_t first = opaqueFirst.value_or(0);
      const SDL_Rect clip = ToSdl(area);
      SDL_RenderSetClipRect(renderer.get(), &clip);
      if (!opaqueFirst) {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), kLetterBox.r, kLetterBox.g, kLetterBox.b, kLetterBox.a);
        SDL_RenderFillRect(renderer.get(), &clip);
      }
      const auto* vertices = reinterpret_cast<const SDL_Vertex*>(mesh.vertices.data());
      size_t triangle = 0;
      for (const Mesh::Batch& batch : mesh.batches) {
        within.clear();
        const SDL_Vertex* const end = vertices + batch.vertexCount;
        for (const SDL_Vertex* corners = vertices; corners < end; corners += 3, ++triangle) {
          if (triangle >= first && BoundsOf(corners).Overlaps(area)) within.insert(within.end(), corners, corners + 3);
        }
        SDL_Texture* texture = static_cast<const SdlTexture*>(batch.texture)->Get();
        if (texture && !within.empty()) {
          SDL_RenderGeometry(renderer.get(), texture, within.data(), static_cast<int>(within.size()), nullptr, 0);
          drawn += static_cast<int>(within.size() / 3);
        }
        vertices = end;
      }
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    return drawn;
  }

  // Shows one speck of colour, then another: a card that keeps its picture still has the second in the buffer that is
  // drawn next, while one that swaps two buffers has the first.
  bool TryKeepingPicture(const Mesh& shown) override {
    constexpr Pixel kFirst{1, 2, 3, UINT8_MAX};
    constexpr Pixel kSecond{4, 5, 6, UINT8_MAX};
    const SDL_Rect corner{0, 0, 1, 1};
    for (const Pixel color : {kFirst, kSecond}) {
      Draw(shown);
      SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
      SDL_RenderFillRect(renderer.get(), &corner);
      SDL_RenderPresent(renderer.get());
    }
    Pixel found;
    return SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &found, kPixelBytes) == 0 &&
           found == kSecond;
  }

  Bitmap ReadPixels() override {
    Bitmap bitmap(static_cast<int>(OutputSize().x), static_cast<int>(OutputSize().y));
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(),
                         bitmap.Width() * kPixelBytes);
    for (Pixel& pixel : bitmap.Pixels()) pixel.a = UINT8_MAX;
    return bitmap;
  }

  // A window on a display waits at its present for the frame before. One that nobody sees has nothing that waits, and
  // Mesa then keeps what every frame drawn meanwhile needed: a driver that drew a level grew by hundreds of MiB.
  void Present() override {
    SDL_RenderPresent(renderer.get());
    if (finish) finish();
  }

 private:
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
  void (*finish)();
  std::vector<SDL_Vertex> within;
};

}  // namespace

std::unique_ptr<Renderer> Renderer::ForSdlWindow(uint32_t windowId, bool waitsForDisplay) {
  // SDL's own software renderer lacks our blend; Mesa's counts as accelerated.
  const uint32_t flags = SDL_RENDERER_ACCELERATED | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* const renderer = SDL_CreateRenderer(SDL_GetWindowFromID(windowId), -1, flags);
  return renderer ? std::make_unique<SdlRenderer>(renderer, waitsForDisplay) : nullptr;
}

}  // namespace pelmora
