/*
 * Turns PNG and JPEG bytes into bitmaps of multiplied colours, and bitmaps into PNG bytes.
 * `Decode` reads the size from the headers before it calls a decoder, so an oversized claim costs
 * no pixel memory. PNGs go through libpng straight into the bitmap, JPEGs through SDL surfaces,
 * one at a time. `Measure` answers from a PNG's header once its checksums hold, and decodes a JPEG
 * in full.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/late_library.h"
#include "engine/graphics/bitmap.h"

namespace pelmora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// SDL's picture library, and the decoders of the half a dozen formats that it needs, are opened at the first JPEG read
// or PNG written, neither of which a launch needs.
struct PictureLibrary {
  LateLibrary library{"libSDL2_image-2.0.so.0"};
  PELMORA_LATE_FUNCTION(library, IMG_LoadJPG_RW);
  PELMORA_LATE_FUNCTION(library, IMG_SavePNG_RW);
};

// None where the library cannot be opened.
const PictureLibrary* ThePictureLibrary() { return LateLibrary::OpenOnce<PictureLibrary>(); }

// A few bytes from outside can claim to be gigabytes of pixels.
constexpr uint32_t kLongestSide = 4096;

// Reading past the end is allowed: bytes that are not there add nothing, and an offset beyond the
// end gives 0, so callers need no length checks. The bytes 1 and 2 give 258.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
    value = value << 8 | static_cast<uint8_t>(byte);
  }
  return value;
}

std::pair<int, int> PngSize(std::string_view png) {
  // The signature takes 8 bytes, and the first chunk's length and type 4 each.
  constexpr size_t kWidthAt = 16;
  return {BigEndian(png, kWidthAt, 4), BigEndian(png, kWidthAt + 4, 4)};
}

bool IsSmallPng(std::string_view bytes) {
  const auto [width, height] = PngSize(bytes);
  // A cut-off header reads as 0, and a side too large for an int turns negative; both fail the
  // test for more than 0.
  return bytes.starts_with("\x89PNG") && std::min(width, height) > 0 &&
         std::cmp_less_equal(std::max(width, height), kLongestSide);
}

// Steps over the segments to the one that starts the frame: baseline, extended or progressive.
bool IsSmallJpeg(std::string_view bytes) {
  constexpr uint32_t kFirstFrameMarker = 0xFFC0;
  constexpr uint32_t kLastFrameMarker = 0xFFC2;
  constexpr size_t kHeightAt = 5;
  if (!bytes.starts_with("\xFF\xD8")) return false;
  // A segment's length counts its own two bytes but not the marker's, so one at 2 with length 16
  // leads to 20. Even a length of 0 moves on by 2, so the loop ends.
  for (size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at, 2);
    if (marker < kFirstFrameMarker || marker > kLastFrameMarker) continue;
    return BigEndian(bytes, at + kHeightAt, 2) <= kLongestSide &&
           BigEndian(bytes, at + kHeightAt + 2, 2) <= kLongestSide;
  }
  return false;
}

// A chunk is its length, its type, its data and a checksum of the last two.
bool HasSoundChunks(std::string_view png) {
  constexpr size_t kSignatureBytes = 8;
  constexpr size_t kWord = 4;
  for (size_t at = kSignatureBytes; at + 3 * kWord <= png.size();) {
    const std::string_view chunk = png.substr(at + kWord, kWord + BigEndian(png, at, kWord));
    // Moves past the checksum: a first chunk with 13 bytes of data takes `at` from 8 to 33. If the
    // data is cut short, so is `chunk`, and `at` lands beyond the end, which is tested before the
    // checksum is read.
    at += chunk.size() + 2 * kWord;
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
    if (at > png.size() || sum != BigEndian(png, at - kWord, kWord)) return false;
    if (chunk == "IEND") return true;
  }
  return false;
}

// Straight into the bitmap: a backdrop is too large to be copied from one format to the next.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  // Frees what libpng holds on every way out, failures included.
  const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // Must be read before the next line overwrites the format. Without alpha in the file every pixel
  // comes out opaque and needs no multiplying.
  const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png.format = PNG_FORMAT_RGBA;
  // Has libpng take 16-bit pictures without gamma information as sRGB, not as linear light.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, bitmap.Pixels().data(), 0, nullptr)) return std::nullopt;
  if (hasAlpha) MultiplyByAlpha(bitmap.Pixels());
  return bitmap;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
  static std::mutex sdlImage;
  const std::scoped_lock lock(sdlImage);
  const PictureLibrary* const library = ThePictureLibrary();
  if (!library) return std::nullopt;
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  Surface surface(stream ? library->IMG_LoadJPG_RW(stream.get()) : nullptr, SDL_FreeSurface);
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  // The conversion runs before `reset` frees the old surface. The new format has its bytes in the
  // order of `Pixel`, and at four bytes a pixel its rows have no padding, so one copy takes them
  // all.
  surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return std::nullopt;
  std::ranges::copy_n(static_cast<const Pixel*>(surface->pixels), std::ssize(bitmap.Pixels()), bitmap.Pixels().begin());
  return bitmap;
}

}  // namespace

void MultiplyByAlpha(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    if (pixel.a == UINT8_MAX) continue;
    // Rounds down, so no channel exceeds the alpha: 200 at alpha 128 becomes 100. A second pass
    // would darken the colours again.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / UINT8_MAX;
  }
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (IsSmallPng(bytes)) return DecodePng(bytes);
  return IsSmallJpeg(bytes) ? DecodeJpeg(bytes) : std::nullopt;
}

std::optional<std::pair<int, int>> Bitmap::Measure(std::string_view bytes) {
  if (IsSmallPng(bytes)) return HasSoundChunks(bytes) ? std::optional(PngSize(bytes)) : std::nullopt;
  // Anything but a small PNG is decoded in full just for its size.
  const std::optional<Bitmap> bitmap = Decode(bytes);
  return bitmap ? std::optional(std::pair(bitmap->width, bitmap->height)) : std::nullopt;
}

std::string Bitmap::ToPng() const {
  // The surface borrows the bitmap's pixels and does not free them.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 0,
                                         width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  constexpr size_t kRoomForHeaders = 1024;
  // The stream cannot grow this buffer, so it must be large enough beforehand: 10 by 10 pixels get
  // 1824 bytes. The unused end is cut off after writing.
  std::string png(2 * pixels.size() * sizeof(Pixel) + kRoomForHeaders, '\0');
  const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  const PictureLibrary* const library = ThePictureLibrary();
  // The 0 leaves the stream open, so that its position can still be read as the length written.
  if (!library || !surface || !stream || library->IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
  png.resize(SDL_RWtell(stream.get()));
  return png;
}

}  // namespace pelmora
