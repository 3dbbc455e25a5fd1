/*
 * Loads the built-in segments into a list kept for one run, then lets Init lay the remote sections
 * over them.
 */
#include "services/segments/segment_controller.h"

#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "services/config/remote_config_controller.h"

namespace pelmora {
namespace {

// Both the remote key and the preference.
constexpr std::string_view kCurrentSegmentKey = "current_segment";

std::vector<SegmentData> ReadBuiltInSegments() {
  const Json file = Assets::ReadJson("data/segments.json");
  std::vector<SegmentData> segments(file.Items().begin(), file.Items().end());
  // GetCurrentSegment takes the front of the list, so there must be at least one segment.
  if (segments.empty()) segments.emplace_back(Json());
  return segments;
}

// Read afresh by each run, which the remote configuration then tunes.
struct RunSegments {
  std::vector<SegmentData> segments = ReadBuiltInSegments();
};

}  // namespace

std::vector<SegmentData>& SegmentController::Segments() { return RunRecords::Of<RunSegments>().segments; }

const SegmentData& SegmentController::BuiltInSegment() {
  // Read apart from the run's list, so the changes made by Init never reach it.
  static const SegmentData segment = ReadBuiltInSegments().front();
  return segment;
}

void SegmentController::Init() {
  SetCurrentSegment(RemoteConfigController::GetIntConfig(kCurrentSegmentKey, 0));
  // Each segment is its own default, so a section without a usable remote record keeps the config
  // it already has.
  for (int index = 0; SegmentData & segment : Segments()) segment.Init(segment, index++);
  // Cleared last, so whoever waits on it finds the sections settled.
  ThisRun().isAwaitingRemote = false;
}

int SegmentController::CurrentSegment() { return Prefs::GetInt(kCurrentSegmentKey); }

void SegmentController::SetCurrentSegment(int value) { Prefs::SetInt(kCurrentSegmentKey, value); }

void SegmentController::ConfigToJson() {
  for (const SegmentData& segment : Segments()) segment.ToJsonConfig();
}

}  // namespace pelmora
