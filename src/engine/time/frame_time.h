#pragma once

#include <cstdint>

namespace pelmora {

// Scaled time follows the time scale and stands still at 0; real time does not.
enum class TimeKind { Scaled, Real };

// The length of the current frame and the sum of all frames so far, in seconds.
class FrameTime {
 public:
  // Sums of frames meet a deadline a hair early or late; this much counts as on time.
  static constexpr double kTolerance = 1e-6;

  static float Delta(TimeKind kind = TimeKind::Scaled) { return static_cast<float>(ExactDelta(kind)); }
  static double ExactDelta(TimeKind kind) { return kind == TimeKind::Real ? realDelta : delta; }
  static double Elapsed(TimeKind kind = TimeKind::Scaled) { return kind == TimeKind::Real ? realElapsed : elapsed; }
  static uint64_t Frame() { return frame; }

  static float Scale() { return scale; }
  static void SetScale(float value) { scale = value; }

  // As a run begins: no frame yet, at the normal pace.
  static void Reset() {
    frame = 0;
    scale = 1;
    delta = realDelta = elapsed = realElapsed = 0;
  }

  static void BeginFrame(double realSeconds) {
    ++frame;
    realElapsed += realDelta = realSeconds;
    elapsed += delta = realSeconds * scale;
  }

 private:
  static inline uint64_t frame = 0;
  static inline float scale = 1;
  static inline double delta = 0;
  static inline double realDelta = 0;
  static inline double elapsed = 0;
  static inline double realElapsed = 0;
};

}  // namespace pelmora
