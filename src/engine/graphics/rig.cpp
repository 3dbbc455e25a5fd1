/*
 * Plays clips on numbered tracks and turns them into a list of posed slots to paint. Each frame
 * only moves the tracks' times forward and reports completions. The pose is computed afresh from
 * those times whenever it is asked for, starting at the set-up, then adding skin, clips, bones and
 * slot colours in that order. Drawing paints that pose several times over if there is an outline.
 */
#include "engine/graphics/rig.h"

#include "engine/core/log.h"
#include "engine/graphics/painter.h"

namespace pelmora {
namespace {

using Property = RigData::Property;

constexpr int kOutlineCopies = 12;

Vec2 SizeOf(const RigData::Slot& slot, const Sprite& sprite) {
  const Vec2 own = sprite.Size();
  // A slot without a width takes the sprite's own size, whatever its height says. With a width
  // alone the proportions are kept: a 200 by 100 sprite in a slot 50 wide becomes 50 by 25.
  if (slot.size.x == 0 || own.x == 0) return own;
  return slot.size.y == 0 ? own * (slot.size.x / own.x) : slot.size;
}

// `motions` are what the clips add to each bone's set-up.
void Apply(const RigData::Channel& channel, float time, std::vector<RigData::Transform>& motions,
           std::vector<Rig::SlotPose>& slots) {
  // Values replace what an earlier channel or lower track wrote instead of adding to it, so a
  // higher track wins only for the properties it has channels for. Single numbers, even for Y,
  // arrive in value.x.
  const RigData::Key key = channel.At(time);
  const size_t target = channel.target;
  switch (channel.property) {
    case Property::Move: motions[target].at = key.value; break;
    case Property::X: motions[target].at.x = key.value.x; break;
    case Property::Y: motions[target].at.y = key.value.x; break;
    case Property::Turn: motions[target].turn = key.value.x; break;
    case Property::Scale: motions[target].scale = key.value; break;
    case Property::Alpha: slots[target].color.a = key.value.x; break;
    // Alpha has a channel of its own, so a colour key keeps the slot's current alpha and the two
    // may come in either order.
    case Property::Color: slots[target].color = key.color.WithAlpha(slots[target].color.a); break;
    case Property::Sprite: slots[target].sprite = key.sprite; break;
  }
}

}  // namespace

void Rig::SetData(std::shared_ptr<const RigData> value) {
  // An empty rig stands in for null, so the other methods can use data unchecked. Tracks point
  // into the clips of the old data and skins refer to its slots by index, so both must go with it.
  data = value ? std::move(value) : std::make_shared<RigData>();
  tracks.clear();
  skin.clear();
  slotColors.assign(data->slots.size(), kWhite);
}

void Rig::Play(std::string_view clip, bool loop, Action onComplete) {
  PlayOnTrack(0, clip, loop, std::move(onComplete));
}

void Rig::PlayOnTrack(int track, std::string_view clip, bool loop, Action onComplete) {
  if (!HasClip(clip)) Log::Debug("A rig has no clip \"{}\"", clip);
  // Replacing the whole track restarts its time, and the new serial makes an Advance still under
  // way for the old playing stop. A missing clip is stored as null, which counts as length 0.
  tracks[track] = {std::string(clip), data->FindClip(clip), loop, std::move(onComplete), ++lastSerial};
}

float Rig::ClipLength(std::string_view clip) const { return HasClip(clip) ? data->FindClip(clip)->length : 0; }

std::string Rig::CurrentClip(int track) const { return tracks.contains(track) ? tracks.at(track).name : std::string(); }

bool Rig::IsPlaying(int track) const { return tracks.contains(track) && !tracks.at(track).isFinished; }

void Rig::MixSkins(const std::vector<std::string>& names) {
  skin.clear();
  for (const std::string& name : names) {
    const auto found = data->skins.find(name);
    if (found == data->skins.end()) {
      Log::Debug("A rig has no skin \"{}\"", name);
      continue;
    }
    for (const auto& [slot, sprite] : found->second) skin[slot] = sprite;
  }
}

std::vector<std::string> Rig::SlotNames() const {
  std::vector<std::string> names;
  std::ranges::transform(data->slots, std::back_inserter(names), &RigData::Slot::name);
  return names;
}

void Rig::SetSlotColor(std::string_view slot, Color color) {
  if (const std::optional<size_t> index = data->FindSlot(slot)) slotColors[*index] = color;
}

void Rig::SetOutline(Color color, float width) {
  outlineColor = color;
  outlineWidth = width;
}

void Rig::OnFrame() {
  // A completion may change any track, so each is looked up afresh; what it starts waits for the next frame.
  std::vector<std::pair<int, int>> playing;
  for (const auto& [index, track] : tracks) {
    if (!track.isFinished) playing.emplace_back(index, track.serial);
  }
  for (const auto& [index, serial] : playing)
    Advance(index, serial, FrameTime::ExactDelta(timeKind) * std::max(timeScale, 0.0f));
}

void Rig::Advance(int index, int serial, double seconds) {
  // Time is added only on the first pass; later passes use up what is left, one completion each. A
  // loop of 0.5 s at 0.4 that advances by 1.2 reaches 1.6, completes three times and ends at 0.1.
  for (; tracks.contains(index) && tracks.at(index).serial == serial; seconds = 0) {
    Track& track = tracks.at(index);
    const double length = track.clip ? track.clip->length : 0;
    track.time += seconds;
    if (track.isFinished || track.time + FrameTime::kTolerance < length) return;
    // A clip without length finishes even when looped, since subtracting 0 would keep this loop
    // going forever.
    track.isFinished = !track.loop || length <= FrameTime::kTolerance;
    track.time = track.isFinished ? length : track.time - length;
    track.onComplete();
  }
}

std::vector<Rig::SlotPose> Rig::Pose() const {
  std::vector<SlotPose> slots;
  for (const RigData::Slot& slot : data->slots) slots.push_back({.sprite = slot.sprite, .color = slot.color});
  // The skin goes on before the clips, so a clip's sprite key overrides it.
  for (const auto& [slot, sprite] : skin) slots[slot].sprite = sprite;

  std::vector<RigData::Transform> motions(data->bones.size());
  for (const auto& [index, track] : tracks) {
    if (!track.clip) continue;
    for (const RigData::Channel& channel : track.clip->channels)
      Apply(channel, static_cast<float>(track.time), motions, slots);
  }

  std::vector<Affine> bones;
  for (const RigData::Bone& bone : data->bones) {
    // One bone is pushed per pass, so the size so far is the index of the current bone. A parent
    // must therefore stand before its children in the list, or its transform would not exist yet.
    const RigData::Transform& motion = motions[bones.size()];
    const Affine toParent =
        Affine::Of(bone.setup.at + motion.at, bone.setup.turn + motion.turn, bone.setup.scale * motion.scale);
    bones.push_back(bone.parent ? bones[*bone.parent] * toParent : toParent);
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].transform = bones[data->slots[i].bone] * data->slots[i].offset.ToAffine();
    // Multiplied last, so that a colour key in a clip cannot overwrite the tint set from outside.
    slots[i].color = slots[i].color * slotColors[i];
  }
  return slots;
}

void Rig::Draw(Painter& painter, const Rect& /*rect*/) const {
  const std::vector<SlotPose> pose = Pose();
  const auto paint = [&](Vec2 offset, SpriteLook look) {
    const bool isOutline = look == SpriteLook::Silhouette;
    for (size_t i = 0; i < pose.size(); ++i) {
      const RigData::Slot& slot = data->slots[i];
      const auto& [sprite, transform, color] = pose[i];
      // Additive slots cast no outline, and a transform with determinant 0 has flattened the slot
      // to nothing.
      if (!sprite || color.a <= 0 || transform.Determinant() == 0 || (isOutline && slot.isAdditive)) continue;
      const Rect rect = Rect::Around({}, SizeOf(slot, sprite));
      // The offset is applied after the slot's own transform, so turned or scaled bones do not
      // bend the outline's width.
      painter.SetTransform(Affine{.origin = offset} * transform);
      if (!painter.IsVisible(rect)) continue;
      const Color shown = isOutline ? outlineColor.WithAlpha(outlineColor.a * color.a) : color;
      painter.Paint({painter.RegionOf(sprite, rect.Size(), look), rect}, {.top = shown, .isAdditive = slot.isAdditive});
    }
  };
  // Twelve silhouettes, 30 degrees apart, are shifted outwards by the width. They are all painted
  // before the plain figure, which covers their middle and leaves just the rim, with no lines
  // between overlapping slots.
  for (int copy = 0; outlineWidth > 0 && copy < kOutlineCopies; ++copy) {
    paint(Direction(360.0f * static_cast<float>(copy) / kOutlineCopies) * outlineWidth, SpriteLook::Silhouette);
  }
  paint({}, SpriteLook::Plain);
}

}  // namespace pelmora
