/*
 * Checks, applies and uploads the record that follows a player between installs. Text from the
 * cloud goes through Parse, which refuses it whole on the first fault, and then through
 * SetDataSync, which writes it into the saves and reads them back into this object. Uploads go
 * through VConnection, either in the background with SaveData or with the caller's own timeout in
 * SaveToCloud. The saves are the source of truth: the members are a snapshot of them, refreshed by
 * InitData.
 */
#include "online/player_data.h"

#include "engine/core/log.h"
#include "foundation/localisation/color_define.h"
#include "foundation/profile/damaged_values.h"
#include "foundation/profile/gift_type.h"
#include "foundation/profile/use_profile.h"
#include "foundation/profile/v_prefs.h"
#include "foundation/util/debug_tool.h"
#include "foundation/util/keys/string_helper.h"
#include "home/story/story_string.h"
#include "online/context.h"
#include "online/login_controller.h"
#include "online/v_connection.h"
#include "platform/reachability/reachability.h"

namespace pelmora {
namespace {

constexpr float kBackgroundTimeout = 5;

// Builds the key under which an item's count is saved, so the check uses the range that belongs to
// that very key.
std::string ItemKey(GiftType type) { return std::string(StringHelper::NUM_ITEM) + EnumName(type); }

}  // namespace

// The record must have been made before the first call, as the pointer is not checked.
PlayerData& PlayerData::Live() { return *ThisRun().live; }

std::optional<PlayerData> PlayerData::Parse(std::string_view text) {
  // The constructor collects the local saves, so a member that the text lacks is already filled
  // with the local value when the text is read over it.
  PlayerData record;
  std::optional<std::string> fault = ReadWhole(text, record);
  if (!fault) fault = record.FindFault();
  if (!fault) return record;
  Log::Error("A cloud record is refused: {}", *fault);
  return std::nullopt;
}

// Returns a description of the first fault found, or nothing for a record that may be applied.
std::optional<std::string> PlayerData::FindFault() const {
  // Every whole number is a count, held to the range of the coins, or, in 64 bits, a date in its binary form.
  std::optional<std::string> fault;
  VisitWholeNumbers(*this, [&fault](const std::string& place, auto value) {
    if (fault) return;
    // The type tells the two apart: apart from version, a 64-bit number is taken as a date. A new
    // 64-bit count would therefore need an exception here, as version has.
    const bool isDate = std::same_as<decltype(value), int64_t> && place != "version";
    // A date is sound when it survives the trip through DateTime unchanged. A count only has to
    // fit the range of the coins here; narrower ranges follow below.
    const bool isSound =
        isDate ? DateTime::FromBinary(value).ToBinary() == value : IsPlausibleNumber(StringHelper::COIN, value);
    if (!isSound) fault = fmt::format("{} is {}", place, value);
  });
  if (fault) return fault;
  // Then the numbers with ranges of their own, by the keys under which the saves keep them.
  using enum GiftType;
  // A new number with a range of its own belongs in this table, or only the broad check above
  // applies to it. Health is reached through this-> so that it names the member, whatever
  // enumerators the using line brings into scope.
  const std::pair<std::string, int64_t> numbers[] = {
      {std::string(StringHelper::CURRENT_LEVEL), currentLevel},
      {std::string(StringHelper::CURRENT_LEVEL_PLAY), currentLevelPlay},
      {std::string(StringHelper::COIN), coin},
      {ItemKey(ReturnItem), returnItem},
      {ItemKey(MangetItem), mangetItem},
      {ItemKey(FanItem), fanItem},
      {ItemKey(IceItem), iceItem},
      {ItemKey(AddSlotItem), addSlotItem},
      {ItemKey(LightElectricItem), lightElectricItem},
      {ItemKey(AddTimeItem), addTimeItem},
      {std::string(StringHelper::HEALTH), this->Health},
      {std::string(StringHelper::DAYS_PLAYED), dayPlayed},
      {std::string(StringHelper::IQ_SCORE), IQScore},
      {std::string(StringHelper::CURRENT_START_CHEST), CurrentStar_StarChest},
      {std::string(StringHelper::CURRENT_LEVEL_CHEST), CurrentLevelChest_LevelChest},
      {std::string(StringHelper::CURRENT_ID_DAILY_REWARD), currentReward_DailyLogin},
      {std::string(StringHelper::CURRENT_WEEK_DAILY_REWARD), currentWeekReward_DailyLogin},
      {std::string(StoryString::CURRENT_NUM_HAMMER), dataUserStory.currentHammerSync},
      {std::string(StoryString::REMEMBER_CURRENT_HAMMER), dataUserStory.rememberCurrentHammerSync},
  };
  for (const auto& [key, value] : numbers) {
    if (!IsPlausibleNumber(key, value)) return fmt::format("{} is {}", key, value);
  }
  // No play goes past the last level.
  for (const int level : {currentLevel, currentLevelPlay}) {
    // The last level itself is accepted; only a number above it is refused.
    if (level > Context::MAX_LEVEL) return fmt::format("there is no level {}", level);
  }
  return std::nullopt;
}

void PlayerData::InitData() { Exchange(Direction::Collect); }

// Compares with the version in the saves, not with this object's member. A tie counts as new:
// saves at 7 against a record at 7 give true.
bool PlayerData::IsLocalDataNew(const PlayerData& record) const { return UseProfile::VersionData() >= record.version; }

// False means that Parse refused the text, in which case the saves and this object are as before.
bool PlayerData::SetData(std::string_view text) {
  std::optional<PlayerData> record = Parse(text);
  if (record) SetDataSync(std::move(*record));
  return record.has_value();
}

// The record is taken by value because SetLocalData passes this very object, and InitData
// overwrites it below.
void PlayerData::SetDataSync(PlayerData record) {
  // Version counting is off while the fields are written, so that the saves end at the record's
  // version and not at one raised by the writing itself.
  VPrefs::ThisRun().isCanChangeVersion = false;
  record.Exchange(Direction::Apply);
  // Reads everything back, since the saves may differ from the record: the local avatar id, for
  // one, is collected but never applied.
  InitData();
  // The cloud record's trace lines read as they always have, odd as some look, since searches of old logs look for
  // them.
  Log::Debug("<color=#00FF00>Set PlayerData Success</color>");
  // The reinstall has now been dealt with, so a later tie of versions no longer lets the cloud
  // win.
  UseProfile::SetIsReInstallSyncData(false);
  Log::Debug("============= Set Data ===============");
  VPrefs::ThisRun().isCanChangeVersion = true;
}

void PlayerData::SaveData(Action onSuccess, Action onFail, bool isFromDisk, bool isForce) {
  Log::Debug("{}", DebugTool::Color("Save Player Data", ColorDefine::Lima));
  // Checked before collecting, so a refused save leaves the members untouched. The failure action
  // runs inside this call, before it returns.
  if (!Reachability::Get().IsReachable() || !LoginController::IsConnected()) return onFail();
  // Without isFromDisk the members are not refreshed, and changes made in the saves since the last
  // InitData are not picked up.
  if (isFromDisk) InitData();
  // The failure action takes no error, so the backend's error is dropped here; SaveToCloud passes
  // it on.
  VConnection::UpdateDataTableBackground(VDataTable::PlayerData, {.onSuccess = std::move(onSuccess),
                                                                  .onFail = {onFail.GetOwner(), onFail},
                                                                  .timeout = kBackgroundTimeout,
                                                                  .isForce = isForce});
}

// Unlike SaveData, this neither checks the connection nor collects from the saves; a caller who
// needs fresh members calls InitData first.
void PlayerData::SaveToCloud(Action onSuccess, Backend::OnError onFail, float timeout, bool isForce) {
  VConnection::UpdateDataTable(
      VDataTable::PlayerData,
      {.onSuccess = std::move(onSuccess), .onFail = std::move(onFail), .timeout = timeout, .isForce = isForce});
}

}  // namespace pelmora
