/*
 * Wraps libpng's row reader around a file held in memory. `Open` accepts or refuses the file by
 * its header alone, and `Next` then decodes one row a call into the caller's pixels. A fault in
 * libpng jumps back to the method of `Reading` that called it, which returns false, so no jump
 * crosses the code outside.
 */
#include "engine/graphics/png_rows.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace pelmora {
namespace {

// As for a whole picture: a few bytes from outside can claim to be gigabytes of pixels.
constexpr png_uint_32 kLongestSide = 4096;
constexpr int kBitsPerChannel = 8;

// Faults go back to the call that met them; warnings are not for the player's terminal.
[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

// libpng keeps a pointer to this object for `Read`, so it must stay at one address: it lives on
// the heap and cannot be copied.
struct PngRows::Reading {
  Reading() : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore)) {
    if (png) info = png_create_info_struct(png);
  }
  ~Reading() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  static void Read(png_structp png, png_bytep into, size_t count) {
    auto* const reading = static_cast<Reading*>(png_get_io_ptr(png));
    // `at` never passes the end, so the subtraction cannot wrap. `png_error` does not return, so
    // nothing is copied from a short file.
    if (count > reading->file.size() - reading->at) png_error(png, "the file ends early");
    std::memcpy(into, reading->file.data() + reading->at, count);
    reading->at += count;
  }

  // Its own frame, which holds nothing that a fault's jump would leave undestroyed.
  bool ReadHeader() {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, this, Read);
    png_read_info(png, info);
    const bool isPlain = png_get_bit_depth(png, info) == kBitsPerChannel &&
                         png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                         png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP | PNG_INFO_tRNS) == 0;
    const int kind = png_get_color_type(png, info);
    if (!isPlain || (kind != PNG_COLOR_TYPE_RGB && kind != PNG_COLOR_TYPE_RGB_ALPHA)) return false;
    if (png_get_image_width(png, info) > kLongestSide || png_get_image_height(png, info) > kLongestSide) return false;
    // Three bytes a pixel become four with full alpha, to fit `Pixel`. This must be set before the
    // update below, which fixes the layout of the rows.
    if (kind == PNG_COLOR_TYPE_RGB) png_set_filler(png, UINT8_MAX, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
  }

  bool ReadRow(png_bytep row) {
    // Set anew for each row, since a jump into the frame of a call that has returned is undefined.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
  }

  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string file;
  size_t at = 0;
};

std::unique_ptr<PngRows> PngRows::Open(std::string file) {
  auto reading = std::make_unique<Reading>();
  // `info` is also null when `png` could not be made, so this one test covers both.
  if (!reading->info) return nullptr;
  reading->file = std::move(file);
  if (!reading->ReadHeader()) return nullptr;
  return std::unique_ptr<PngRows>(new PngRows(std::move(reading)));
}

// `this->reading` is the member, already filled because it is declared first; the parameter of the
// same name is empty by then. The filler leaves the reported colour type at RGB, so `hasAlpha`
// tells of the file's own alpha.
PngRows::PngRows(std::unique_ptr<Reading> reading)
    : reading(std::move(reading)),
      width(static_cast<int>(png_get_image_width(this->reading->png, this->reading->info))),
      height(static_cast<int>(png_get_image_height(this->reading->png, this->reading->info))),
      hasAlpha(png_get_color_type(this->reading->png, this->reading->info) == PNG_COLOR_TYPE_RGB_ALPHA) {}

// Defined here, where `Reading` is complete, as its deletion needs.
PngRows::~PngRows() = default;

bool PngRows::Next(std::span<Pixel> row) {
  if (rowsRead >= height || std::ssize(row) != width) return false;
  if (!reading->ReadRow(reinterpret_cast<png_bytep>(row.data()))) {
    // After a fault the picture counts as finished, so later calls never enter libpng again.
    rowsRead = height;
    return false;
  }
  ++rowsRead;
  if (hasAlpha) MultiplyByAlpha(row);
  return true;
}

}  // namespace pelmora
