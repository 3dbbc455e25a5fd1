#include "engine/system/frame_pace.h"

#include <algorithm>

namespace pelmora {
namespace {

// Steps of a fixed rate fall a hair short of a frame of the calm rate.
constexpr double kRounding = 1e-6;

}  // namespace

void FramePace::Step(double seconds, bool isTouched) {
  untouchedSeconds = isTouched ? 0 : untouchedSeconds + seconds;
  sinceShown += seconds;
}

int FramePace::FrameRate(int target) const {
  return untouchedSeconds < kCalmingSeconds ? target : std::min(target, kCalmFrameRate);
}

bool FramePace::IsFrameDue(int target) {
  if (sinceShown + kRounding < 1.0 / FrameRate(target)) return false;
  sinceShown = 0;
  return true;
}

}  // namespace pelmora
