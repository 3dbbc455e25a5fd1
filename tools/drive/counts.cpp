/*
 * Gathers counters from the game's separate stores into one map by name, and puts the difference
 * between two such maps into words. TakeProgress starts from the map of TakeOwned and adds to it,
 * so whatever is owned is part of progress too. Nothing is kept between calls: a caller takes one
 * map before an action and another after it, then compares them.
 */
#include "drive/counts.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/configs.h"
#include "classic/front_end_configs.h"
#include "engine/storage/prefs.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/string_helper.h"
#include "home/story/data_user_story.h"

namespace pelmora::drive {

Counts TakeOwned() {
  Counts counts{{"coins", UseProfile::Coin()},
                {"lives", Prefs::GetInt(StringHelper::HEALTH)},
                {"hammers", DataUserStory::CurrentHammer()},
                {"front-coins", FrontEndConfigs::GetCoin()}};
  using enum GiftType;
  for (const GiftType booster :
       {ReturnItem, MangetItem, FanItem, IceItem, AddSlotItem, LightElectricItem, AddTimeItem}) {
    // These names are the same at every call, whatever the counts. The monkey relies on that when
    // it looks up an earlier count by name.
    counts[EnumName(booster)] = UseProfile::GetNumItem(booster);
  }
  using Help = FrontEndConfigs::ITEMHELP_TYPE;
  for (const Help help : {Help::UNDO, Help::SUGGEST, Help::SHUFFLE}) {
    // The prefix keeps the front end's items apart from the main game's in the one map.
    counts["front-" + EnumName(help)] = FrontEndConfigs::GetCount_ItemHelp(help);
  }
  return counts;
}

Counts TakeProgress() {
  Counts counts = TakeOwned();
  counts["level"] = UseProfile::CurrentLevel();
  counts["story"] = DataUserStory::CurrentStory();
  counts["built"] = DataUserStory::ProgessData().GetNumElementDone();
  counts["front-level"] = Prefs::GetInt("CURR_LEVEL", 1);
  counts["chest-stars"] = FrontEndConfigs::GetChestCountStar();
  counts["piggy-bank"] = Configs::GetPiggyBank();
  counts["iq"] = UseProfile::IQScore();
  // The skill system's records of wins, losses and stars, which a win moves too. Each is an int, their times are
  // not; any of them at 0 or below means "not started", whichever marker says so.
  for (const std::string& key : Prefs::Keys()) {
    const bool isRecord = key.starts_with("level_start_check_") || key.starts_with("num_star_claimed_") ||
                          key.starts_with("level_waiting_");
    // With the floor at 0, a marker of -1 and one of 0 give equal counts, and neither trips the
    // check in IsTallied for counts below zero.
    if (isRecord && key.ends_with("_skill_system")) counts[key] = std::max(Prefs::GetInt(key), 0);
  }
  return counts;
}

std::string DescribeChange(const Counts& from, const Counts& to) {
  std::string change;
  for (const auto& [name, count] : to) {
    const auto was = from.find(name);
    // Equal counts are passed over. A name that the earlier map lacks is given with its new count
    // alone, as there is no old one to show.
    if (was != from.end() && was->second == count) continue;
    if (!change.empty()) change += ", ";
    change +=
        was == from.end() ? fmt::format("{} {}", name, count) : fmt::format("{} {} → {}", name, was->second, count);
  }
  return change.empty() ? "no change" : change;
}

}  // namespace pelmora::drive
