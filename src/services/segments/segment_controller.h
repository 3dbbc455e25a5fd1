#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/system/run_records.h"
#include "services/segments/segment_data.h"

namespace pelmora {

// Holds the segments of data/segments.json for the whole run, and lays the remote sections over them.
class SegmentController : public Component {
 public:
  // Once a run, after the consent step. Until then every section has its built-in record.
  static void Init();
  // From the start of a run until `Init`, the built-in records stand only for want of the remote ones, so that what
  // depends on the tuning, such as the refill of lives, must wait.
  static void AwaitRemoteSections() { ThisRun().isAwaitingRemote = true; }
  static bool IsAwaitingRemoteSections() { return ThisRun().isAwaitingRemote; }

  // Always the first.
  static SegmentData& GetCurrentSegment() { return Segments().front(); }
  static std::vector<SegmentData>& Segments();
  // The first as it was shipped, whatever the remote configuration says.
  static const SegmentData& BuiltInSegment();

  // The segment number that the remote configuration names. It is stored, but picks nothing.
  static int CurrentSegment();
  static void SetCurrentSegment(int value);

  static void ConfigToJson();

  // Whether the game's root holds the segments yet. Until it does, the SDK is told the early defaults.
  static bool IsRunning() { return static_cast<bool>(ThisRun().live); }

 private:
  void OnCreate() override { ThisRun().live = this; }

  // What the segments keep for one run.
  struct Run {
    Ref<SegmentController> live;
    bool isAwaitingRemote = false;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

// Read it at the moment of use: `CurrentSegment().coreGameData.config->levelConfig.coinEndLevel`.
inline SegmentData& CurrentSegment() { return SegmentController::GetCurrentSegment(); }

}  // namespace pelmora
