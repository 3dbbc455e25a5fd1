/*
 * Plays clips on one track of a rig, and dresses it with skins and slot colours. Clips started by
 * priority are recorded in a component on the rig's node; the record turns away weaker requests
 * until the clip completes or is replaced. The overloads that take skins and a clip don't consult
 * the record: they clear it and play at once.
 */
#include "foundation/util/skeletal_anim_extensions.h"

#include "engine/scene/node.h"

namespace pelmora {
namespace {

constexpr int kTrack = 1;

// The clip that was started by priority. It sits beside its rig, so that the two die together.
struct RunningAnim : Component {
  // Empty while no clip started by priority is pending.
  std::optional<SkeletalAnimExtensions::AnimInfo> info;
};

RunningAnim& RunningOn(Rig& rig) {
  RunningAnim* const running = rig.GetNode().Get<RunningAnim>();
  return running ? *running : rig.GetNode().Add<RunningAnim>();
}

}  // namespace

void SkeletalAnimExtensions::Initialize(Rig& rig, bool isOverride) {
  if (!isOverride) return;
  rig.SetData(std::make_shared<RigData>(rig.Data()));
  // A record left over from before the reset would go on turning away new clips.
  RunningOn(rig).info.reset();
}

SkeletalAnimExtensions::AnimInfo SkeletalAnimExtensions::SetAnimation(Rig& rig, const std::string& name, bool loop,
                                                                      const Action& onComplete, int priority) {
  RunningAnim& running = RunningOn(rig);
  // The same name is refused at any priority, and another name only at a lower one. While "run" is
  // pending at 1, "hit" at 0 gets the details of "run" back, but "hit" at 1 replaces it.
  if (running.info && (running.info->animName == name || priority < running.info->priority)) return *running.info;
  running.info = {name, loop, priority, rig.ClipLength(name)};
  const auto complete = [&running, onComplete] {
    // Cleared before the callback, so that the callback can start the same clip again.
    running.info.reset();
    onComplete();
  };
  rig.PlayOnTrack(kTrack, name, loop, {running, complete});
  return *running.info;
}

void SkeletalAnimExtensions::SetAnimation(Rig& rig, const std::string& name, const Skins& skinMix, bool loop,
                                          Action onComplete) {
  SetAnimation(rig, skinMix);
  // The clip that this replaces will never complete, and must not hold the track for good.
  RunningOn(rig).info.reset();
  rig.PlayOnTrack(kTrack, name, loop, std::move(onComplete));
}

void SkeletalAnimExtensions::SetAnimation(Rig& rig, const std::string& name, const Skins& skinMix, Color color,
                                          bool loop, Action onComplete) {
  SetAnimation(rig, name, skinMix, loop, std::move(onComplete));
  // The tint must come last, because dressing the rig turns every slot white.
  SetColor(rig, color);
}

void SkeletalAnimExtensions::SetAnimation(Rig& rig, const Skins& skinMix) {
  rig.MixSkins(skinMix);
  // Wipes the tint of an earlier look, which would otherwise show through the new skins.
  for (const std::string& slot : rig.SlotNames()) rig.SetSlotColor(slot, kWhite);
}

void SkeletalAnimExtensions::SetAnimation(Rig& rig, const Skins& skinMix, Color color) {
  SetAnimation(rig, skinMix);
  SetColor(rig, color);
}

void SkeletalAnimExtensions::SetColor(Rig& rig, Color color) {
  for (const std::string& slot : rig.SlotNames()) {
    // Slots are chosen by the start of their names, case included; the others keep their colour.
    if (slot.starts_with("Stickman/") || slot.starts_with("swordsman/stickman")) rig.SetSlotColor(slot, color);
  }
}

}  // namespace pelmora
