#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/graphics/bitmap.h"

namespace pelmora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// A few bytes from outside can claim to be gigabytes of pixels.
constexpr uint32_t kLongestSide = 4096;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
    value = value << 8 | static_cast<uint8_t>(byte);
  }
  return value;
}

bool IsSmallPng(std::string_view bytes) {
  constexpr size_t kWidthAt = 16;
  return bytes.starts_with("\x89PNG") && BigEndian(bytes, kWidthAt, 4) <= kLongestSide &&
         BigEndian(bytes, kWidthAt + 4, 4) <= kLongestSide;
}

// Steps over the segments to the one that starts the frame: baseline, extended or progressive.
bool IsSmallJpeg(std::string_view bytes) {
  constexpr uint32_t kFirstFrameMarker = 0xFFC0;
  constexpr uint32_t kLastFrameMarker = 0xFFC2;
  constexpr size_t kHeightAt = 5;
  if (!bytes.starts_with("\xFF\xD8")) return false;
  for (size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at, 2);
    if (marker < kFirstFrameMarker || marker > kLastFrameMarker) continue;
    return BigEndian(bytes, at + kHeightAt, 2) <= kLongestSide &&
           BigEndian(bytes, at + kHeightAt + 2, 2) <= kLongestSide;
  }
  return false;
}

SDL_Surface* ReadSurface(std::string_view bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!stream) return nullptr;
  if (IsSmallPng(bytes)) return IMG_LoadPNG_RW(stream.get());
  return IsSmallJpeg(bytes) ? IMG_LoadJPG_RW(stream.get()) : nullptr;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  Surface surface(ReadSurface(bytes), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Bitmap bitmap(surface->w, surface->h);
  // SDL multiplies only this format, which like ours has its alpha in the last byte.
  constexpr auto kAlphaLast = SDL_PIXELFORMAT_ARGB8888;
  SDL_PremultiplyAlpha(bitmap.width, bitmap.height, kAlphaLast, surface->pixels, surface->pitch, kAlphaLast,
                       bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
  return bitmap;
}

std::string Bitmap::ToPng() const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 0,
                                         width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  constexpr size_t kRoomForHeaders = 1024;
  std::string png(2 * pixels.size() * sizeof(Pixel) + kRoomForHeaders, '\0');
  const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
  png.resize(SDL_RWtell(stream.get()));
  return png;
}

}  // namespace pelmora
