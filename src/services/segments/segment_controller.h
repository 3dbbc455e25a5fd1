#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/segments/segment_data.h"

namespace pelmora {

// Holds the segments of data/segments.json for the whole run, and lays the remote sections over them.
class SegmentController : public Component {
 public:
  // Once a run, after the consent step. Until then every section has its built-in record.
  static void Init();

  // Always the first.
  static SegmentData& GetCurrentSegment() { return Segments().front(); }
  static std::vector<SegmentData>& Segments();
  // The first as it was shipped, whatever the remote configuration says.
  static const SegmentData& BuiltInSegment();

  // The segment number that the remote configuration names. It is stored, but picks nothing.
  static int CurrentSegment();
  static void SetCurrentSegment(int value);

  static void ConfigToJson();
  static void CheckSegment() {}

  // Whether the game's root holds the segments yet. Until it does, the SDK is told the early defaults.
  static bool IsRunning() { return static_cast<bool>(live); }

 private:
  void OnCreate() override { live = this; }

  static inline Ref<SegmentController> live;
};

// Read it at the moment of use: `CurrentSegment().coreGameData.config->levelConfig.coinEndLevel`.
inline SegmentData& CurrentSegment() { return SegmentController::GetCurrentSegment(); }

}  // namespace pelmora
