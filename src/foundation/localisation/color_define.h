#pragma once

#include "engine/core/color.h"

namespace pelmora {

// The colours of log lines.
struct ColorDefine {
  static constexpr Color Brown{0.52f, 0.24f, 0.13f};
  static constexpr Color Lima{0.506f, 0.69f, 0.118f};
  static constexpr Color Emerald{0.275f, 0.8f, 0.384f};
  static constexpr Color Purple{0.384f, 0.275f, 0.8f};
  // Three reds: light, strong and nearly black.
  static constexpr Color HoiDo{0.945f, 0.224f, 0.239f};
  static constexpr Color KhaDo{0.961f, 0.098f, 0.118f};
  static constexpr Color DoDen{0.333f, 0, 0.008f};
};

}  // namespace pelmora
