/*
 * Looks up an easing curve by its enum value in a table of plain function pointers built at
 * compile time, and runs it on a progress between 0 and 1.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>

#include <array>

namespace pelmora {
namespace {

template <class... Curves>
constexpr auto TableOf(const Curves&...) {
  return std::array<float (*)(float), sizeof...(Curves)>{[](float t) { return Curves::run(t, 0.0f, 1.0f); }...};
}

using E = tweeny::easing;

// In the order of `Ease`.
constexpr auto kCurves =
    TableOf(E::linear, E::sinusoidalIn, E::sinusoidalOut, E::sinusoidalInOut, E::quadraticIn, E::quadraticOut,
            E::quadraticInOut, E::cubicIn, E::cubicOut, E::cubicInOut, E::quarticIn, E::quarticOut, E::quarticInOut,
            E::exponentialIn, E::exponentialOut, E::exponentialInOut, E::circularIn, E::circularOut, E::circularInOut,
            E::backIn, E::backOut, E::backInOut, E::elasticIn, E::elasticOut, E::elasticInOut, E::bounceIn,
            E::bounceOut, E::bounceInOut);
// Catches a curve added on one side only, but not two that stand in the wrong order.
static_assert(kCurves.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Eased(Ease ease, float progress) {
  // Answering the ends here keeps them exact, whatever the rounding in a curve gives.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  return kCurves.at(static_cast<size_t>(ease))(progress);
}

}  // namespace pelmora
