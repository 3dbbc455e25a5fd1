/*
 * Runs the build logic of one story: it loads saved progress into the elements, records paid
 * builds and decides which element may be built next. Data goes ahead of what the player sees.
 * Paying for the sweep at once records the automatic elements and claims the rewards, while their
 * animations and the completion follow in a separate call. Elements are found by position in the
 * list, so an element's id must equal its index there.
 */
#include "home/story/story_base.h"

#include "engine/notices/event_bus.h"
#include "foundation/profile/gift_database.h"
#include "foundation/util/event_id.h"
#include "home/story/conversion_story_view.h"
#include "home/story/elements/story_element.h"
#include "home/story/story_home_controller.h"

namespace pelmora {
namespace {

using Record = DataUserStory::ProgessDataSyncModel;

constexpr float kPauseBeforeCompletion = 1;

// Works on its own copy of the list, so the story keeps all its elements, and the order is
// preserved.
std::vector<Ref<StoryElement>> WithFlag(std::vector<Ref<StoryElement>> elements, bool StoryElementData::* flag) {
  std::erase_if(elements, [flag](const Ref<StoryElement>& element) { return !(element->Data().*flag); });
  return elements;
}

// Records the permission and shows the build button together, so the two do not drift apart.
void Unlock(const StoryElement& element, DataUserStory::ProgessDataSync& progress) {
  progress.AddElementCanBuild(element.Data().ID, element.Data().wave);
  element.AppearIconBuild(true, true);
}

}  // namespace

void StoryBase::Init() {
  const std::vector<Record> records = isStandIn ? std::vector(elements.size(), Record{.isBuildDone = true})
                                                : DataUserStory::ProgessData().dataProgessBuild;
  // Records are matched by position. An element beyond the end of the saved list starts from a
  // default record.
  for (size_t id = 0; id < elements.size(); ++id)
    elements[id]->Init(*this, id < records.size() ? records[id] : Record());
}

bool StoryBase::IsElementBuildDone(int id) const {
  return isStandIn || DataUserStory::ProgessData().IsElementBuildDone(id);
}

// The id is used as an index, and the wave has to match as well; otherwise the result is null and
// callers must check it.
Ref<StoryElement> StoryBase::GetElementInWave(int wave, int id) const {
  const bool isThere = id >= 0 && id < std::ssize(elements) && elements[id]->Data().wave == wave;
  return isThere ? elements[id] : nullptr;
}

Ref<StoryElement> StoryBase::GetElementSweeping() const {
  const std::vector<Ref<StoryElement>> sweeps = WithFlag(elements, &StoryElementData::isSweeping);
  return sweeps.empty() ? nullptr : sweeps.front();
}

std::vector<Ref<StoryElement>> StoryBase::GetElementsFirstCanBuild() const {
  return WithFlag(elements, &StoryElementData::isFirstCanBuild);
}

// An index out of range gives the nearest wave: with 3 waves, 5 gives the last and -1 the first.
// The list must hold at least one.
const StoryTemplate::Wave& StoryBase::GetCurrentWave(int index) const {
  const auto& waves = wavesData->lstWaveStory;
  return waves[std::clamp(index, 0, static_cast<int>(waves.size()) - 1)];
}

int StoryBase::IsHasElementCanBuild(int numHammer) const {
  return isStandIn ? 0 : DataUserStory::ProgessData().CountAffordableCosts(numHammer);
}

// The build is recorded before the hammers are taken. The balance must already cover the price, as
// it is subtracted here without a test.
void StoryBase::PayAndRecord(const StoryElementData& element) {
  OnElementInWaveBuild(element.ID, element.wave, element.isSweeping);
  // The sweep ends the story, so what would follow it is saved now and does not depend on the
  // animations being watched to the end.
  if (element.isSweeping) {
    AutoBuildElementOnFinish(true);
    ClaimRewardStory();
  }
  // The balance is read after the rewards are claimed, so a change they make to it is kept. With
  // 10 hammers and a price of 3 it becomes 7.
  DataUserStory::SetCurrentHammer(DataUserStory::CurrentHammer() - element.hammerRequire);
  DataUserStory::SetRememberCurrentHammer(DataUserStory::CurrentHammer());
  // Posted after both values are stored, so listeners such as the hammer counter read the new
  // balance.
  EventBus::Post(EventID::ON_HAMMER_CHANGE);
}

void StoryBase::OnElementInWaveBuild(int id, int wave, bool isAutoBuild) {
  DataUserStory::ProgessData().AddProgessDone(id, wave);
  // After the sweep there is nothing left to unlock, so the search is skipped.
  if (!isAutoBuild) GetElementCanBuild(DataUserStory::ProgessData());
}

// Unlocks at most one ordinary element, the first in record order that qualifies, and returns it.
// The sweep is unlocked only as a last resort, and null is returned even then.
Ref<StoryElement> StoryBase::GetElementCanBuild(DataUserStory::ProgessDataSync progress) const {
  for (const Record& record : progress.dataProgessBuild) {
    const Ref<StoryElement> element = GetElementInWave(record.wave, record.id);
    if (!element || record.isCanBuild || record.isBuildDone) continue;
    const StoryElementData& data = element->Data();
    // Both kinds have their own moment: the sweep below, the automatic ones once the sweep is
    // paid.
    if (data.isAutoBuildOnFinsih || data.isSweeping) continue;
    // An element tied to number 2, for example, is passed over until 2 is recorded as built.
    if (data.isHasConnectElement && !progress.IsElementBuildDone(data.idConnectElement)) continue;
    Unlock(*element, progress);
    // Leaving at once matters, because Unlock is given the same progress that this loop is walking
    // through.
    return element;
  }

  // An ordinary element that is unlocked but not yet built still holds the sweep back.
  const bool isOnlySweepLeft = std::ranges::all_of(progress.dataProgessBuild, [](const Record& record) {
    return record.isSweeping || record.isAutoBuild || record.isBuildDone;
  });
  if (const Ref<StoryElement> sweep = GetElementSweeping(); sweep && isOnlySweepLeft) Unlock(*sweep, progress);
  return nullptr;
}

// Meant to be called twice: with true to save the builds, later with false to play them.
void StoryBase::AutoBuildElementOnFinish(bool isSaveData) {
  const std::vector<Ref<StoryElement>> automatic = WithFlag(elements, &StoryElementData::isAutoBuildOnFinsih);
  for (const Ref<StoryElement>& element : automatic) {
    if (isSaveData) {
      element->AutoBuildData();
    } else {
      // Only the last element in the list carries the completion, so it is reported once and not
      // for each element.
      element->AutoBuildAnim(element == automatic.back() ? Action(this, &StoryBase::OnCompleteStory) : Action());
    }
  }
  // With no automatic elements there is no animation to wait for, so the story completes directly.
  if (automatic.empty() && !isSaveData) OnCompleteStory();
}

void StoryBase::ClaimRewardStory() const {
  for (const RewardRandom& reward : wavesData->rewardsStory) {
    GiftDatabase::Claim(reward.typeItem, reward.amount, Reason::complete_story, reward.isUnlimited);
  }
}

// Goes straight to the home screen's completion, or shows the closing conversation first if the
// story has one.
void StoryBase::OnCompleteStory() {
  const Ref<StoryHomeController> home = StoryHomeController::Instance();
  if (wavesData->conversionsEnd.empty()) {
    home->OnCompleteStory();
    return;
  }
  const auto afterFarewell = [home] {
    // Blocks taps during the pause, so the player cannot start anything before the completion
    // begins.
    StoryHomeController::SetClickBlocker(true);
    Routines::After(Seconds(kPauseBeforeCompletion), {home.Get(), &StoryHomeController::OnCompleteStory});
  };
  home->Conversation().Show(wavesData->conversionsEnd, true, {home, afterFarewell});
}

}  // namespace pelmora
