/*
 * Stores the front end's economy, settings and progress in Prefs, and mirrors part of it in the
 * Run record for quick reading. Setters of mirrored values write both. GetSound, GetMusic,
 * GetLevelStar and GetCurrLevel return nothing: they load the mirror from the key, and have to run
 * before code that relies on it. GetCoin, by contrast, returns the stored count and leaves
 * currCoin alone. The daily gifts and the wheel compare stored stamps with the clock, and the
 * stars pass through ParseLevelStars and FormatLevelStars on their way from and to their key.
 */
#include "classic/front_end_configs.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/json.h"
#include "engine/storage/prefs.h"
#include "engine/time/clock.h"

namespace pelmora {
namespace {

constexpr std::string_view kCoinKey = "coin";
// Applies only while the key is missing, which is also the case after a damaged count has been
// deleted.
constexpr int kStartingCoins = 100;
constexpr std::string_view kChestKey = "chest_countStar";
constexpr std::string_view kLevelStarKey = "levelStar";
constexpr std::string_view kLevelKey = "CURR_LEVEL";
constexpr std::string_view kSpinKey = "spin_lastTime";
constexpr std::string_view kFreeCoinKey = "daily_freecoin";
constexpr std::string_view kVideoCoinKey = "daily_videocoin";
constexpr std::string_view kVideoCoinCountKey = "daily_videocoin_count";
constexpr std::string_view kFreeReviveKey = "daily_freerevive";
constexpr std::string_view kRemoveAdKey = "remove_Ad";
constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kSoundKey = "sound";
constexpr std::string_view kRateKey = "rate";
constexpr int kStartingUndos = 3;
constexpr int kStartingOthers = 4;
// Leaves four digits for the day of the year, which needs three.
constexpr int kDayStampYear = 10000;

// Only a stored 1 counts as set; the fallback decides for a key that was not written yet.
bool IsSet(std::string_view key, int fallback = 0) { return Prefs::GetInt(key, fallback) == 1; }
void Mark(std::string_view key) { Prefs::SetInt(key, 1); }
std::string TutKey(int number) { return fmt::format("tut_{}", number); }

}  // namespace

// Takes the new total, not a difference. The signal comes last, so a listener finds the new amount
// in both the key and currCoin.
void FrontEndConfigs::SetCoin(int amount) {
  Prefs::SetInt(kCoinKey, amount);
  ThisRun().currCoin = amount;
  ThisRun().OnChangeCoin.Post(amount);
}

int FrontEndConfigs::GetCoin() { return Prefs::GetInt(kCoinKey, kStartingCoins); }

// Grants the item without taking its price. Coins are added to the mirror, so currCoin must be
// loaded beforehand: 250 and an item of 150 give 400. The boosters are added to their stored
// counts instead.
void FrontEndConfigs::BuySucces_ItemShop(const ConfigItemShopData& item) {
  switch (item.shopItemType) {
    case SHOPITEM::COIN: return SetCoin(ThisRun().currCoin + item.countItem);
    case SHOPITEM::UNDO:
      return SetCount_ItemHelp(ITEMHELP_TYPE::UNDO, GetCount_ItemHelp(ITEMHELP_TYPE::UNDO) + item.countItem);
    case SHOPITEM::SUGGEST:
      return SetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST, GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST) + item.countItem);
    case SHOPITEM::SHUFFLE:
      return SetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE, GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE) + item.countItem);
  }
}

// The enumerator's name is the key, so renaming one would leave the player's stored count behind.
int FrontEndConfigs::GetCount_ItemHelp(ITEMHELP_TYPE type) {
  return Prefs::GetInt(EnumName(type), type == ITEMHELP_TYPE::UNDO ? kStartingUndos : kStartingOthers);
}

void FrontEndConfigs::SetCount_ItemHelp(ITEMHELP_TYPE type, int count) { Prefs::SetInt(EnumName(type), count); }

FrontEndConfigs::SHOPITEM FrontEndConfigs::ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE type) {
  switch (type) {
    case ITEMHELP_TYPE::UNDO: return SHOPITEM::UNDO;
    case ITEMHELP_TYPE::SUGGEST: return SHOPITEM::SUGGEST;
    case ITEMHELP_TYPE::SHUFFLE: return SHOPITEM::SHUFFLE;
  }
  // Reached only by a value outside the enumeration.
  return SHOPITEM::UNDO;
}

// Gives 0 for a kind that the pack lacks; if a kind is listed twice, the first entry counts.
int FrontEndConfigs::GetCountItem_Pack_ItemType(SHOPITEM kind, const ConfigPackData& pack) {
  const auto item = std::ranges::find(pack.configItemShopDatas, kind, &ConfigItemShopData::shopItemType);
  return item == pack.configItemShopDatas.end() ? 0 : item->countItem;
}

void FrontEndConfigs::SetSound(bool value) {
  ThisRun().isSound = value;
  Prefs::SetInt(kSoundKey, value ? 1 : 0);
}

void FrontEndConfigs::SetMusic(bool value) {
  ThisRun().isMusic = value;
  Prefs::SetInt(kMusicKey, value ? 1 : 0);
}

// Sound and music are on until the player turns them off, hence the fallback of 1.
void FrontEndConfigs::GetSound() { ThisRun().isSound = IsSet(kSoundKey, 1); }
void FrontEndConfigs::GetMusic() { ThisRun().isMusic = IsSet(kMusicKey, 1); }
void FrontEndConfigs::SetRemoveAd() { Mark(kRemoveAdKey); }
bool FrontEndConfigs::GetRemoveAd() { return IsSet(kRemoveAdKey); }
void FrontEndConfigs::SetRate() { Mark(kRateKey); }
bool FrontEndConfigs::GetRate() { return IsSet(kRateKey); }
// The product's name is part of the key, as in "iap_coin_150", so a renamed enumerator would read
// as not bought.
void FrontEndConfigs::SetBuyIAP(IAP_ID id) { Mark("iap_" + EnumName(id)); }
bool FrontEndConfigs::GetBuyIAP(IAP_ID id) { return IsSet("iap_" + EnumName(id)); }

// A worse result does not lower the best: 2 then 3 stores 3, and a later 1 leaves it at 3. The
// whole map is written back each time, so GetLevelStar must have loaded it first, or the other
// levels' stars would be lost from the key.
void FrontEndConfigs::SetLevelStar(int level, int stars) {
  auto [entry, isNew] = ThisRun().currDic_LevelStars.try_emplace(level, stars);
  if (!isNew) entry->second = std::max(entry->second, stars);
  const std::string text = FormatLevelStars(ThisRun().currDic_LevelStars);
  Prefs::SetString(kLevelStarKey, text);
  Log::Debug("{}", text);
}

void FrontEndConfigs::GetLevelStar() {
  // Clearing first keeps entries of an earlier load from mixing with the stored ones.
  ThisRun().currDic_LevelStars.clear();
  if (Prefs::Has(kLevelStarKey)) ThisRun().currDic_LevelStars = ParseLevelStars(Prefs::GetString(kLevelStarKey));
}

int FrontEndConfigs::LevelStar(int level) {
  // A lookup with find adds no entry; operator[] would insert a 0 that the next SetLevelStar would
  // then store.
  const auto entry = ThisRun().currDic_LevelStars.find(level);
  return entry == ThisRun().currDic_LevelStars.end() ? 0 : entry->second;
}

int FrontEndConfigs::GetCountStars() {
  int sum = 0;
  for (const auto& [level, stars] : ThisRun().currDic_LevelStars) sum += stars;
  return sum;
}

void FrontEndConfigs::SetChestCountStar(int count) {
  // Stars past the cap are dropped: 14 and 3 more are stored as 15. A larger stored count would be
  // taken for damaged at the next start.
  Prefs::SetInt(kChestKey, std::min(count, ThisRun().CHEST_STAR_MAX));
}
int FrontEndConfigs::GetChestCountStar() { return Prefs::GetInt(kChestKey); }

void FrontEndConfigs::SetCurrLevel(int level) {
  // Progress only rises, so replaying level 3 after reaching 8 changes nothing. The comparison
  // uses the mirror, which GetCurrLevel must have loaded, or a low level could overwrite a higher
  // stored one.
  if (level <= ThisRun().currLevel) return;
  ThisRun().currLevel = level;
  Prefs::SetInt(kLevelKey, level);
}

void FrontEndConfigs::GetCurrLevel() { ThisRun().currLevel = Prefs::GetInt(kLevelKey, 1); }

void FrontEndConfigs::SetTut_1_Finished() { Mark(TutKey(1)); }
void FrontEndConfigs::SetTut_2_Finished() { Mark(TutKey(2)); }
void FrontEndConfigs::SetTut_3_Finished() { Mark(TutKey(3)); }
void FrontEndConfigs::SetTut_4_Finished() { Mark(TutKey(4)); }
bool FrontEndConfigs::GetTut_1_Finished() { return IsSet(TutKey(1)); }
// The second tutorial counts as done until something says otherwise.
bool FrontEndConfigs::GetTut_2_Finished() { return IsSet(TutKey(2), 1); }
bool FrontEndConfigs::GetTut_3_Finished() { return IsSet(TutKey(3)); }
bool FrontEndConfigs::GetTut_4_Finished() { return IsSet(TutKey(4)); }
// These lessons use the enumerator's name as their key, apart from the numbered "tut_1" to
// "tut_4".
void FrontEndConfigs::SetTut_Finished(TUT tut) { Mark(EnumName(tut)); }
bool FrontEndConfigs::GetTut_Finished(TUT tut) { return IsSet(EnumName(tut)); }

// Counts from a fixed UTC moment, so a change of time zone does not shift the wheel's wait.
int64_t FrontEndConfigs::GetTimeStamp() {
  static const DateTime kEpoch = DateTime::FromUnixSeconds(1577836800);  // 2020-01-01 00:00 UTC
  return (Clock::UtcNow() - kEpoch).WholeSeconds();
}

void FrontEndConfigs::SetSpin_LastTime() {
  // Stored as text because the stamp is 64 bits wide and the integer setter is used here for plain
  // int values.
  Prefs::SetString(kSpinKey, std::to_string(GetTimeStamp()));
  ThisRun().OnChangeSpin_LastTime.Post();
}

// Text that is not a number reads as no turn yet.
int64_t FrontEndConfigs::GetSpinLastTime() { return ParseInt64(Prefs::GetString(kSpinKey, "0")).value_or(0); }

// The comparison is strict: 86400 seconds after a turn the wheel is still closed, and one second
// later it opens. With no turn stored the stamp is 0, which lies far enough back to open it.
bool FrontEndConfigs::CheckSpinAvaiable() { return GetSpinLastTime() + TIME_SPIN < GetTimeStamp(); }

int FrontEndConfigs::GetCurrDayTime() {
  const DateTime now = Clock::Now();
  // Day 60 of 2024 gives 20240060. Stamps compare in date order even across a new year, as
  // 20240366 is below 20250001.
  return now.Year() * kDayStampYear + now.DayOfYear();
}

std::string FrontEndConfigs::FormatTime(int seconds) {
  // Hours are not wrapped into days: 90061 seconds read 25:01:01.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void FrontEndConfigs::SetDaily_FreeCoin() { Prefs::SetInt(kFreeCoinKey, GetCurrDayTime()); }
// The gift opens again when the date changes, not 24 hours after it was last taken.
bool FrontEndConfigs::CheckDaily_FreeCoin() { return Prefs::GetInt(kFreeCoinKey) < GetCurrDayTime(); }
void FrontEndConfigs::SetDaily_VideoCoin() { Prefs::SetInt(kVideoCoinKey, GetCurrDayTime()); }
bool FrontEndConfigs::CheckDaily_VideoCoin() { return Prefs::GetInt(kVideoCoinKey) < GetCurrDayTime(); }
// This is the number of videos left, counting down from the maximum, not the number watched. It
// has a key apart from the day stamp, and setting one does not touch the other.
int FrontEndConfigs::GetDaily_VideoCoin_Count() { return Prefs::GetInt(kVideoCoinCountKey, DAILY_VIDEOCOIN_MAX); }
void FrontEndConfigs::SetDaily_VideoCoin_Count(int count) { Prefs::SetInt(kVideoCoinCountKey, count); }

// Takes one off the number left and stops at zero.
void FrontEndConfigs::SetDaily_VideoCoin_AddCount() {
  const int left = GetDaily_VideoCoin_Count();
  if (left > 0) SetDaily_VideoCoin_Count(left - 1);
}

void FrontEndConfigs::SetDaily_FreeRevive() { Prefs::SetInt(kFreeReviveKey, GetCurrDayTime()); }
int FrontEndConfigs::GetDaily_FreeRevive() { return Prefs::GetInt(kFreeReviveKey); }

// The list ["1_3","2_2","1_1"] gives level 1 three stars and level 2 two. Text that is no array
// gives an empty map and a warning.
std::map<int, int> ParseLevelStars(std::string_view text) {
  std::map<int, int> stars;
  const std::optional<Json> entries = Json::Parse(text);
  if (!entries || !entries->IsArray()) {
    Log::Warning("The best stars do not read as a list: {}", text);
    return stars;
  }
  for (const Json& entry : entries->Items()) {
    const std::string pair = entry.AsString();
    const size_t cut = pair.find('_');
    // Both halves need the check for a missing underscore: npos + 1 wraps to 0, so a bare "7"
    // would otherwise read as level 7 with 7 stars.
    const std::optional<int> level = cut == std::string::npos ? std::nullopt : ParseInt(pair.substr(0, cut));
    const std::optional<int> count = cut == std::string::npos ? std::nullopt : ParseInt(pair.substr(cut + 1));
    if (!level || !count) {
      Log::Warning("Skipping a best-stars entry that does not read: {}", entry.Dump());
      continue;
    }
    auto [found, isNew] = stars.try_emplace(*level, *count);
    if (!isNew) found->second = std::max(found->second, *count);
  }
  return stars;
}

std::string FormatLevelStars(const std::map<int, int>& stars) {
  Json list = Json::Array();
  // The map is walked in level order, so equal maps give equal text.
  for (const auto& [level, count] : stars) list.Add(fmt::format("{}_{}", level, count));
  return list.Dump();
}

}  // namespace pelmora
