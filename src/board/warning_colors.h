#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.h"

namespace pelmora {

// The colours through which a clock blinks, ever faster, as its time runs out.
class WarningColors {
 public:
  WarningColors();

  // Once a frame. Gives the colour to show, or none while there is time enough.
  std::optional<Color> Step(float remainingTime, bool isIce);

 private:
  struct Band {
    std::vector<Color> colors;
    float rate = 0;
    size_t index = 0;
  };

  Band* BandFor(float remainingTime, bool isIce);

  std::array<Band, 3> warnings;
  Band ice;
  // How near the next colour is, from 0 to 1.
  float timmerColor = 0;
};

}  // namespace pelmora
