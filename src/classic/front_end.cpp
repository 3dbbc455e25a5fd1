#include "classic/front_end.h"

#include <stdexcept>

#include "classic/front_end_configs.h"
#include "classic/play/game_play_scene.h"
#include "classic/scenes/scene_names.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/localisation/localize_service.h"

namespace pelmora {
namespace {

// Any two numbers up to this size add up without overflow.
constexpr int kGreatestNumber = 1'000'000'000;

// The front end's stored counts, and the most that play can make of each.
struct Count {
  std::string_view key;
  int least;
  int most;
};

void ForgetDamagedCounts() {
  const Count counts[] = {{"coin", 0, kGreatestNumber},
                          {"UNDO", 0, kGreatestNumber},
                          {"SUGGEST", 0, kGreatestNumber},
                          {"SHUFFLE", 0, kGreatestNumber},
                          {"piggyBank", 0, kGreatestNumber},
                          {"daily_videocoin_count", 0, kGreatestNumber},
                          {"chest_countStar", 0, FrontEndConfigs::ThisRun().CHEST_STAR_MAX},
                          {"CURR_LEVEL", 1, FrontEndConfigs::MAX_LEVEL}};
  for (const auto& [key, least, most] : counts) {
    const int value = Prefs::GetInt(key, least);
    if (value >= least && value <= most) continue;
    Log::Error("The front end's {} reads {}, which no play leads to; it starts again from its default", key, value);
    Prefs::Delete(key);
  }
}

// A day or a time stored ahead of the clock would hold its gift back until then; it is taken for today's, which pays
// nothing more today.
void BringBackDaysAhead() {
  for (const std::string_view key : {"daily_freecoin", "daily_videocoin", "daily_freerevive"}) {
    if (Prefs::GetInt(key) <= FrontEndConfigs::GetCurrDayTime()) continue;
    Log::Error("The front end's {} lies ahead of today and is taken for today", key);
    Prefs::SetInt(key, FrontEndConfigs::GetCurrDayTime());
  }
  if (FrontEndConfigs::GetSpinLastTime() > FrontEndConfigs::GetTimeStamp()) {
    Log::Error("The front end's last turn of the wheel lies ahead of the clock and is taken for now");
    FrontEndConfigs::SetSpin_LastTime();
  }
}

}  // namespace

std::string ParseFrontEnd(std::string_view option) {
  if (option.empty() || option == "menu") return "menu";
  if (option == "prototype" || option == "grid") return std::string(option);
  throw std::runtime_error(fmt::format("--front-end takes prototype, grid or nothing, not \"{}\"", option));
}

std::string_view FrontEndScene(std::string_view part) {
  if (part == "prototype") return classic::FrontScenes::kPrototype;
  if (part == "grid") return classic::FrontScenes::kGrid;
  return classic::FrontScenes::kPreLoad;
}

void ForgetDamagedFrontEndValues() {
  ForgetDamagedCounts();
  BringBackDaysAhead();
}

void StartFrontEnd(std::string_view part) {
  // The language that the player chose in the game, or on a first run the device's.
  LocalizeService::Instance().Init();
  ForgetDamagedFrontEndValues();
  Scenes::Load(FrontEndScene(part));
}

void PlayFrontEndLevel(int level) {
  classic::GamePlayManager::ThisRun().askedLevel = level;
  Scenes::Load(classic::FrontScenes::kPlay);
}

}  // namespace pelmora
