/*
 * Picks a band of colours from the time left, or the ice band, and switches to that band's next
 * colour whenever a shared progress value nears 1. Progress carries over when the band changes,
 * while each band remembers its own colour index.
 */
#include "board/warning_colors.h"

#include "engine/time/frame_time.h"

namespace pelmora {
namespace {

// The seconds left at which each band begins, the most urgent first.
constexpr std::array kBandStarts{10.0f, 19.0f, 31.0f};
// Each step covers just a part of the gap to 1, so the switch cannot wait for 1 itself.
constexpr float kNearEnough = 0.9f;

constexpr Color kRed = Color::Hex(0xEC3B3B);
constexpr Color kOrange = Color::Hex(0xFF9A1A);
constexpr Color kYellow = Color::Hex(0xFFCF33);
constexpr Color kFrost = Color::Hex(0xBFEEFF);

}  // namespace

// The bands stand in the order of kBandStarts, since BandFor uses one index for both.
WarningColors::WarningColors()
    : warnings{{{{kRed, kWhite}, 8}, {{kOrange, kWhite}, 5}, {{kYellow, kWhite}, 3}}}, ice{{kFrost, kWhite}, 2} {}

std::optional<Color> WarningColors::Step(float remainingTime, bool isIce) {
  Band* const band = BandFor(remainingTime, isIce);
  if (!band) return std::nullopt;
  // At rate 8 and a frame of 0.02 s the share is 0.16, so progress runs 0, 0.16, 0.2944 and passes
  // 0.9 on the 14th frame, after 0.28 s. The clamp keeps a long frame from overshooting.
  timmerColor = Lerp(timmerColor, 1, Clamp01(band->rate * FrameTime::Delta()));
  if (timmerColor > kNearEnough) {
    timmerColor = 0;
    band->index = (band->index + 1) % band->colors.size();
  }
  return band->colors[band->index];
}

WarningColors::Band* WarningColors::BandFor(float remainingTime, bool isIce) {
  if (isIce) return &ice;
  // The first bound that fits wins, so the bounds must ascend: 10 s is red, 10.5 s orange, 31 s
  // yellow, and 31.5 s gives no band.
  for (size_t i = 0; i < warnings.size(); ++i) {
    if (remainingTime <= kBandStarts[i]) return &warnings[i];
  }
  return nullptr;
}

}  // namespace pelmora
