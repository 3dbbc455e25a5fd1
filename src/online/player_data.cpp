#include "online/player_data.h"

#include "engine/core/log.h"
#include "foundation/localisation/color_define.h"
#include "foundation/profile/use_profile.h"
#include "foundation/profile/v_prefs.h"
#include "foundation/util/debug_tool.h"
#include "online/login_controller.h"
#include "online/v_connection.h"
#include "platform/reachability/reachability.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kBackgroundTimeout = 5;

}  // namespace

PlayerData& PlayerData::Live() { return *GameController::Instance()->playerData; }

std::optional<PlayerData> PlayerData::Parse(std::string_view text) { return FromJsonText<PlayerData>(text); }

void PlayerData::InitData() { Exchange(Direction::Collect); }

bool PlayerData::IsLocalDataNew(const PlayerData& record) const { return UseProfile::VersionData() >= record.version; }

bool PlayerData::SetData(std::string_view text) {
  std::optional<PlayerData> record = Parse(text);
  if (record) SetDataSync(std::move(*record));
  return record.has_value();
}

void PlayerData::SetDataSync(PlayerData record) {
  VPrefs::isCanChangeVersion = false;
  record.Exchange(Direction::Apply);
  InitData();
  Log::Debug("<color=#00FF00>Set PlayerData Success</color>");
  UseProfile::SetIsReInstallSyncData(false);
  Log::Debug("============= Set Data ===============");
  VPrefs::isCanChangeVersion = true;
}

void PlayerData::SaveData(Action onSuccess, Action onFail, bool isFromDisk, bool isForce) {
  Log::Debug("{}", DebugTool::Color("Save Player Data", ColorDefine::Lima));
  if (!Reachability::Get().IsReachable() || !LoginController::IsConnected()) return onFail();
  if (isFromDisk) InitData();
  VConnection::UpdateDataTableBackground(VDataTable::PlayerData, {.onSuccess = std::move(onSuccess),
                                                                  .onFail = {onFail.GetOwner(), onFail},
                                                                  .timeout = kBackgroundTimeout,
                                                                  .isForce = isForce});
}

void PlayerData::SaveToCloud(Action onSuccess, Backend::OnError onFail, float timeout, bool isForce) {
  VConnection::UpdateDataTable(
      VDataTable::PlayerData,
      {.onSuccess = std::move(onSuccess), .onFail = std::move(onFail), .timeout = timeout, .isForce = isForce});
}

}  // namespace pelmora
