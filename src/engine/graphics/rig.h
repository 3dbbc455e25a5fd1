#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/rig_data.h"
#include "engine/time/frame_time.h"

namespace pelmora {

// Pictures on bones, moved by clips; `RigData` describes the file. Clips advance only while the component runs.
class Rig : public Graphic {
 public:
  // The rig in "rigs/<name>.json".
  explicit Rig(std::string_view name) : Rig(RigData::Load(name)) {}
  explicit Rig(std::shared_ptr<const RigData> data = nullptr) { SetData(std::move(data)); }

  const RigData& Data() const { return *data; }
  bool HasData() const { return !data->slots.empty() || !data->clips.empty(); }
  // Also clears the tracks, the skin and the slot colours.
  void SetData(std::shared_ptr<const RigData> value);

  // `onComplete` runs at the end of every loop, drawn or not, and never once the clip is replaced or cleared. A clip
  // that is missing or has no length completes once, in the next frame. A finished clip holds its last pose.
  void Play(std::string_view clip, bool loop = false, Action onComplete = {});
  // Higher tracks lie over lower ones.
  void PlayOnTrack(int track, std::string_view clip, bool loop = false, Action onComplete = {});
  // The rig returns to the pose in which it was set up.
  void ClearTracks() { tracks.clear(); }

  bool HasClip(std::string_view clip) const { return data->FindClip(clip) != nullptr; }
  // In seconds; 0 for a missing clip.
  float ClipLength(std::string_view clip) const;
  // Empty when the track is.
  std::string CurrentClip(int track = 0) const;
  bool IsPlaying(int track = 0) const;

  void SetTimeScale(float value) { timeScale = value; }

  bool HasSkin(std::string_view name) const { return data->skins.contains(name); }
  void SetSkin(std::string_view name) { MixSkins({std::string(name)}); }
  // Later skins win where two dress one slot.
  void MixSkins(const std::vector<std::string>& names);

  std::vector<std::string> SlotNames() const;
  // Multiplies whatever colour the clips give the slot.
  void SetSlotColor(std::string_view slot, Color color);
  // A rim of this width in the node's units around the whole figure; 0 for none.
  void SetOutline(Color color, float width);

  // A slot as it stands now, in the node's space.
  struct SlotPose {
    Sprite sprite;
    Affine transform;
    Color color;
  };
  std::vector<SlotPose> Pose() const;

  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  struct Track {
    std::string name;
    const RigData::Clip* clip = nullptr;
    bool loop = false;
    Action onComplete;
    // Tells this playing of a clip from any that replaces it.
    int serial = 0;
    double time = 0;
    bool isFinished = false;
  };

  void OnFrame() override;
  void Advance(int index, int serial, double seconds);

  std::shared_ptr<const RigData> data;
  std::map<int, Track> tracks;
  int lastSerial = 0;
  RigData::Skin skin;
  std::vector<Color> slotColors;
  float timeScale = 1;
  TimeKind timeKind = TimeKind::Scaled;
  Color outlineColor;
  float outlineWidth = 0;
};

}  // namespace pelmora
