#include "foundation/profile/damaged_values.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/util/keys/string_helper.h"

namespace pelmora {
namespace {

// Any two numbers up to this size add up without overflow.
constexpr int kGreatestNumber = 1'000'000'000;
constexpr std::string_view kHammerKeyStart = "current_num_hammer_story";
// A version code is larger, and nothing is added to it.
constexpr std::string_view kVersionKey = "VERSION_FIRST_INSTALL";

int LeastValueOf(std::string_view key) {
  if (key == StringHelper::CURRENT_LEVEL || key == StringHelper::CURRENT_LEVEL_PLAY) return 1;
  const bool isOwned = key == StringHelper::COIN || key == StringHelper::HEALTH ||
                       key.starts_with(StringHelper::NUM_ITEM) || key.starts_with(kHammerKeyStart);
  return isOwned ? 0 : -kGreatestNumber;
}

}  // namespace

bool IsPlausibleNumber(std::string_view key, int64_t value) {
  return key == kVersionKey || (value >= LeastValueOf(key) && value <= kGreatestNumber);
}

void ForgetDamagedValues() {
  for (const std::string& key : Prefs::Keys()) {
    if (Prefs::KindOf(key) != Prefs::Kind::Int) continue;
    if (IsPlausibleNumber(key, Prefs::GetInt(key, LeastValueOf(key)))) continue;
    Log::Error("The preference {} is damaged and reads as absent", key);
    Prefs::Delete(key);
  }
}

}  // namespace pelmora
