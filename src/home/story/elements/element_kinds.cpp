/*
 * Adapts single steps of the StoryElement build sequence for elements that behave differently.
 * Each kind overrides a hook such as Init, PlayAnimBuild, OnBuildDoneHandle or PlaySweeping. The
 * callback handed to a build hook carries the rest of the sequence, so an override has to run it
 * on every path, or the build stops halfway.
 */
#include "home/story/elements/element_kinds.h"

#include "engine/graphics/image.h"
#include "engine/graphics/rig.h"
#include "engine/notices/event_bus.h"
#include "foundation/audio/music_manager.h"
#include "foundation/util/event_id.h"

namespace pelmora {
namespace {

using Record = DataUserStory::ProgessDataSyncModel;

constexpr float kSweepTime = 3;
constexpr float kWallFadeTime = 0.3f;
constexpr float kWallFadeLag = 0.05f;

}  // namespace

void CharacterElement::Init(StoryBase& story, const Record& record) {
  StoryElement::Init(story, record);
  EventBus::Listen(EventID::ON_ELEMENT_STORY_BUILD_DONE,
                   {this, [this](const Payload& id) { OnOtherElemntBuildDone(std::any_cast<int>(id)); }});
}

// Skips its own build and characters without a skeleton. The built state is read once, so the
// cheer and the idle loop after it belong to the same look.
void CharacterElement::OnOtherElemntBuildDone(int id) {
  if (id == data.ID || GetTypeAnim() != TypeAnim::Skeletal) return;
  const bool isBuilt = IsBuilt();
  PlayAnimSkeleton(isBuilt ? ANIM_HAPPY_LAST : ANIM_HAPPY_FIRST, false,
                   {this, [this, isBuilt] { PlayAnimSkeleton(isBuilt ? ANIM_LAST : ANIM_FIRST, true); }});
}

void MatchBoxElement::PlayAnimBuild(const Action& onBuildDone) {
  // Does not wait for the clip: the rest of the build goes on while the clip plays once.
  onBuildDone();
  PlayAnimSkeleton(ANIM_FIRST, false);
}

void StoryElementMutilBody::Init(StoryBase& story, const Record& record) {
  ShowBody(record.isBuildDone);
  StoryElement::Init(story, record);
}

// Reached through HandleBuildDone when the base animation ends, so the bodies swap only then.
void StoryElementMutilBody::OnBuildDoneHandle(const Action& onBuildDone) {
  onBuildDone();
  ShowBody(true);
}

void StoryElementMutilBody::ShowBody(bool isBuilt) const {
  bodyFirst->SetActive(!isBuilt);
  bodyLast->SetActive(isBuilt);
}

void StoryElementTwoPos::Init(StoryBase& story, const Record& record) {
  StoryElement::Init(story, record);
  // The place follows the saved record, so an element built earlier stands in its last place from
  // the start.
  StandAt(record.isBuildDone ? data.last : data.first);
}

void StoryElementTwoPos::OnBuildDoneHandle(const Action& onBuildDone) {
  onBuildDone();
  StandAt(data.last);
}

void StoryElementTwoPos::StandAt(const StoryPiece& place) const {
  if (parts.bodySkeleton) parts.bodySkeleton->GetNode().SetPosition(place.pivot);
}

void SweepingElement::Init(StoryBase& story, const Record& record) {
  StoryElement::Init(story, record);
  bodySweep->SetActive(false);
}

void SweepingElement::PlaySweeping(const Action& onSweepingDone) {
  // Without a path there is nothing to animate, but the build must still be completed.
  if (data.posSweep.empty()) {
    onSweepingDone();
    return;
  }
  std::vector<Vec2> path;
  path.reserve(data.posSweep.size());
  // The points are stored relative to this node, while the tween below runs in world space.
  for (const Vec2 point : data.posSweep) path.push_back(GetNode().ToWorld().Map(point));
  const auto leave = [this, onSweepingDone] {
    bodySweep->SetActive(false);
    onSweepingDone();
  };
  PlaySound("sweep");
  bodySweep->SetActive(true).Tween().PathWorld(path, kSweepTime).Ease(Ease::InOutSine).Then({this, leave});
}

void WallElement::PlayAnimBuild(const Action& onBuildDone) {
  // With either picture missing there is nothing to cross-fade, so the base animation takes over.
  if (!parts.bodyFirstImg || !parts.bodyLastImg) {
    StoryElement::PlayAnimBuild(onBuildDone);
    return;
  }
  parts.bodyFirstImg->Tween().Fade(0, kWallFadeTime).Ease(Ease::InQuad).Then({this, [this] {
                                                                                parts.bodyFirstImg->SetActive(false);
                                                                              }});
  parts.bodyLastImg->SetActive(true);
  parts.bodyLastImg->SetAlpha(0);
  // This fade ends last, at 0.05 + 0.3 = 0.35 seconds against 0.3 for the other, so it carries the
  // completion. HandleBuildDone keeps the OnBuildDoneHandle hook in the sequence.
  parts.bodyLastImg->Tween().Fade(1, kWallFadeTime).Delay(kWallFadeLag).Then(HandleBuildDone(onBuildDone));
}

}  // namespace pelmora
