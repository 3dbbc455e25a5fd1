/*
 * Maps each tone to a name and three shades in one table, from which come both the colours that
 * code paints with and the names of toned sprites.
 */
#include "skin/palette.h"

#include <fmt/format.h>

#include <array>

namespace pelmora::skin {
namespace {

struct Swatch {
  std::string_view name;
  uint32_t light;
  uint32_t main;
  uint32_t dark;
};

// In the order of `Tone`.
constexpr std::array<Swatch, 8> kSwatches{{
    {"green", 0x8FE24A, 0x45B828, 0x1D6414},
    {"orange", 0xFFCD45, 0xFF9A1A, 0x94480A},
    {"blue", 0x5CC4FF, 0x2B8CF2, 0x143F8A},
    {"red", 0xFF7B6C, 0xEC3B3B, 0x83141E},
    {"purple", 0xC388FF, 0x9250EC, 0x47208A},
    {"grey", 0xC3CAD6, 0x98A2B4, 0x515A6D},
    {"pink", 0xFF8FC6, 0xF2509F, 0x8A1C57},
    {"teal", 0x4FE3D0, 0x17B3B0, 0x0A5C66},
}};

// The tone's number is the index, so a new tone needs its swatch at the same place; `at` throws
// for one beyond the table.
const Swatch& SwatchOf(Tone tone) { return kSwatches.at(static_cast<size_t>(tone)); }

}  // namespace

Shades ShadesOf(Tone tone) {
  const Swatch& swatch = SwatchOf(tone);
  return {Color::Hex(swatch.light), Color::Hex(swatch.main), Color::Hex(swatch.dark)};
}

std::string Toned(std::string_view sprite, Tone tone) { return fmt::format("{}_{}", sprite, SwatchOf(tone).name); }

}  // namespace pelmora::skin
