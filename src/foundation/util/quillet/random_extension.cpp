/*
 * Turns uniform draws into a band number or a yes or no, with weights given as percentages.
 */
#include "foundation/util/quillet/random_extension.h"

#include "foundation/util/quillet/math_utils.h"

namespace pelmora {

namespace quillet {

constexpr float kCertain = 100;

int RandomExtension::RandomPercentage(std::span<const float> percentages) {
  if (percentages.size() == 1) return Random::Range(0.0f, kCertain) <= percentages.front() ? 0 : 1;
  const float draw = Random::Range(0.0f, MathUtils::Sum(percentages));
  float start = 0;
  for (size_t band = 0; band < percentages.size(); start += percentages[band++]) {
    // For 20, 30 and 50, a draw of 35 lies between 20 and 50 and gives 2. A draw on a shared edge
    // goes to the earlier band.
    if (start <= draw && draw <= start + percentages[band]) return static_cast<int>(band) + 1;
  }
  return 0;
}

bool RandomExtension::RandomPercentage(float percent) {
  // Zero is ruled out before drawing, since a draw of exactly 0 would pass.
  return percent >= kCertain || (percent > 0 && Random::Value() * kCertain <= percent);
}

}  // namespace quillet

}  // namespace pelmora
