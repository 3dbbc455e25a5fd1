#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace pelmora::skin {

// The colours in which buttons, panels, ribbons, bars and badges come. Green goes on, orange costs or rewards, blue is
// neutral, red warns or closes, and grey is out of reach.
enum class Tone { Green, Orange, Blue, Red, Purple, Grey, Pink, Teal };

// The shades of one tone, as assets/art/variants.json gives them to the art.
struct Shades {
  Color light;
  Color main;
  Color dark;
};

Shades ShadesOf(Tone tone);
// The name of a sprite in a tone: ("ui/plate", Tone::Red) gives "ui/plate_red".
std::string Toned(std::string_view sprite, Tone tone);

constexpr Color kCream = Color::Hex(0xFFF8E6);
constexpr Color kTan = Color::Hex(0xD9B377);
constexpr Color kBrown = Color::Hex(0x7A4A1E);
constexpr Color kSoftBrown = Color::Hex(0xA67C4A);
constexpr Color kNavy = Color::Hex(0x16306A);
constexpr Color kGold = Color::Hex(0xFFCF33);
constexpr Color kSunlight = Color::Hex(0xFFF0A8);
constexpr Color kShade = Color::Hex(0x0A1330, 0.78f);

}  // namespace pelmora::skin
