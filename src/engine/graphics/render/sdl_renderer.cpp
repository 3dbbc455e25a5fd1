#include <SDL.h>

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

class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, int width, int height)
      : texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                SDL_DestroyTexture) {
    if (!texture) Log::ErrorOnce(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(Get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
  }

  SDL_Texture* Get() const { return texture.get(); }

  void Upload(int left, int top, const Bitmap& bitmap) override {
    const SDL_Rect area{left, top, bitmap.Width(), bitmap.Height()};
    SDL_UpdateTexture(Get(), &area, bitmap.Pixels().data(), bitmap.Width() * kPixelBytes);
  }

 private:
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture;
};

class SdlRenderer final : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer) : renderer(renderer, SDL_DestroyRenderer) {}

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

  Bitmap ReadPixels() override {
    Bitmap bitmap(static_cast<int>(OutputSize().x), static_cast<int>(OutputSize().y));
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(),
                         bitmap.Width() * kPixelBytes);
    for (Pixel& pixel : bitmap.Pixels()) pixel.a = UINT8_MAX;
    return bitmap;
  }

  void Present() override { SDL_RenderPresent(renderer.get()); }

 private:
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
};

}  // namespace

std::unique_ptr<Renderer> Renderer::ForSdlWindow(uint32_t windowId, bool waitsForDisplay) {
  // SDL's own software renderer lacks our blend; Mesa's counts as accelerated.
  const uint32_t flags = SDL_RENDERER_ACCELERATED | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* const renderer = SDL_CreateRenderer(SDL_GetWindowFromID(windowId), -1, flags);
  return renderer ? std::make_unique<SdlRenderer>(renderer) : nullptr;
}

}  // namespace pelmora
