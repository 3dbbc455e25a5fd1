/*
 * Creates, queries and changes the list of element records that makes up the story's progress.
 * Lookups walk the list, mostly matching by id and wave together. AddProgessDone and
 * AddElementCanBuild write the whole list back themselves, while StartStory, KeepFrom and
 * MarkAffordable change only this object, so their caller has to call SaveData.
 */
#include <algorithm>
#include <set>

#include "foundation/profile/v_prefs.h"
#include "home/story/data_user_story.h"
#include "home/story/story_string.h"
#include "home/story/story_template.h"

namespace pelmora {
namespace {

using Progress = DataUserStory::ProgessDataSync;
using Record = DataUserStory::ProgessDataSyncModel;

// Null when no record has both the id and the wave. The pointer goes into the vector, so it must
// not be kept across a change of the vector's size.
Record* Find(std::vector<Record>& records, int id, int wave) {
  const auto match = std::ranges::find_if(records, [=](const Record& one) { return one.id == id && one.wave == wave; });
  return match == records.end() ? nullptr : &*match;
}

}  // namespace

// Appends without clearing, so it needs an empty list, or the elements would be there twice.
void Progress::StartStory(const StoryTemplate& story) {
  for (const StoryTemplate::Wave& wave : story.lstWaveStory) {
    for (const StoryElementData& element : wave.lstElementStory) {
      dataProgessBuild.push_back({.wave = element.wave,
                                  .id = element.ID,
                                  .isCanBuild = element.isFirstCanBuild,
                                  .numHammerRequire = element.hammerRequire,
                                  .isAutoBuild = element.isAutoBuildOnFinsih,
                                  .isSweeping = element.isSweeping});
    }
  }
}

void Progress::AddProgessDone(int id, int wave) {
  Record* const record = Find(dataProgessBuild, id, wave);
  // An unknown element changes nothing and saves nothing.
  if (!record) return;
  record->isBuildDone = true;
  record->isShowedNotiBuild = true;
  SaveData();
}

void Progress::AddElementCanBuild(int id, int wave) {
  Record* const record = Find(dataProgessBuild, id, wave);
  if (!record) return;
  record->isCanBuild = true;
  SaveData();
}

int Progress::KeepFrom(const Progress& earlier) {
  int kept = 0;
  for (Record& record : dataProgessBuild) {
    const auto match = std::ranges::find_if(earlier.dataProgessBuild, [&record](const Record& one) {
      return one.id == record.id && one.wave == record.wave;
    });
    if (match == earlier.dataProgessBuild.end()) continue;
    // The whole record is replaced, price and flags included, so the earlier values win over the
    // template's. If this list has ids 0, 1 and 2 and the earlier one only 0 and 1 in the same
    // waves, the result is 2 and id 2 stays fresh.
    record = *match;
    ++kept;
  }
  return kept;
}

// Ids 0, 1, 2 pass; 0, 2, 1 fail at index 1. An empty list passes.
bool Progress::IsInElementOrder() const {
  for (int index = 0; index < std::ssize(dataProgessBuild); ++index) {
    if (dataProgessBuild[index].id != index) return false;
  }
  return true;
}

void Progress::SaveData() const { VPrefs::SetString(StoryString::PROGESS_BUILD, ToJsonText(*this)); }

int Progress::GetNumElementDone() const {
  return static_cast<int>(
      std::ranges::count_if(dataProgessBuild, [](const Record& one) { return one.isBuildDone && !one.isAutoBuild; }));
}

int Progress::GetTotalElement() const {
  return static_cast<int>(std::ranges::count(dataProgessBuild, false, &Record::isAutoBuild));
}

// Unlike the two counts above, this includes the elements that build themselves, so all the
// counted ones can be done before the story is finished. An empty list counts as finished.
bool Progress::IsFinishStory() const { return std::ranges::all_of(dataProgessBuild, &Record::isBuildDone); }

// Matches by id alone, whatever the wave.
bool Progress::IsElementBuildDone(int id) const {
  return std::ranges::any_of(dataProgessBuild, [id](const Record& one) { return one.id == id && one.isBuildDone; });
}

std::vector<Record> Progress::GetDataElementInWave(int wave) const {
  std::vector<Record> records = dataProgessBuild;
  std::erase_if(records, [wave](const Record& one) { return one.wave != wave; });
  return records;
}

int Progress::CountAffordableCosts(int numHammer) const {
  // The set merges equal prices: offers at 1, 1 and 3 give 2 with three hammers, and 1 with two.
  std::set<int> costs;
  for (const Record& record : dataProgessBuild) {
    if (record.IsCanAppear() && record.numHammerRequire <= numHammer) costs.insert(record.numHammerRequire);
  }
  return static_cast<int>(costs.size());
}

bool Progress::MarkAffordable(int numHammer) {
  bool isMarked = false;
  for (Record& record : dataProgessBuild) {
    // Elements marked earlier are passed over, so a second call with the same hammers returns
    // false.
    if (record.isShowedNotiBuild || !record.IsCanAppear() || record.numHammerRequire > numHammer) continue;
    record.isShowedNotiBuild = true;
    isMarked = true;
  }
  return isMarked;
}

}  // namespace pelmora
