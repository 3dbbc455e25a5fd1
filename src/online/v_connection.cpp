#include "online/v_connection.h"

#include "engine/core/log.h"
#include "online/player_data.h"

namespace pelmora {

// Private, because the record holds the id that logs in to its account.
void VConnection::UpdateDataQuick(const std::string& key, const std::string& text, Action onSuccess, Action onError) {
  const auto report = [onError = std::move(onError)](const BackendError& error) {
    Log::Warning("Update Data Error: {}", error.message);
    onError();
  };
  Backend::Get().UpdateUserData(key, text, Backend::Permission::Private, std::move(onSuccess),
                                {Owner::Forever(), report});
}

void VConnection::UpdateData(const std::string& key, const std::string& text, Action onSuccess, Action onError,
                             bool isForce) {
  if (isForce || PlayerData::Live().isSyncData)
    return UpdateDataQuick(key, text, std::move(onSuccess), std::move(onError));
  // The backend connection's trace lines read as they always have, odd as some look, since searches of old logs look
  // for them.
  Log::Debug("Chưa Sync Lần đầu");
  onError();
}

void VConnection::GetData(const std::string& playerId, Callback<const PlayerData*> onSuccess,
                          Backend::OnError onError) {
  const auto parse = [onSuccess, onError](const Backend::UserData& data) {
    const auto entry = data.find(kPlayerDataKey);
    if (entry == data.end() || entry->second.empty()) return onSuccess(nullptr);
    const std::optional<PlayerData> record = PlayerData::Parse(entry->second);
    if (!record) return onError({BackendCode::UnreadableData, "The stored record cannot be read"});
    onSuccess(&*record);
  };
  Backend::Get().GetUserData(playerId, {Owner::Forever(), parse}, onError);
}

// The record is applied only for a caller that is still there to deal with it.

void VConnection::GetOtherUserData(const std::string& playerId, Action onSuccess) {
  Backend::Get().GetUserData(playerId, {onSuccess.GetOwner(), onSuccess}, {});
}

std::optional<PlayerData> VConnection::HandleJsonData(std::string_view text) { return PlayerData::Parse(text); }

}  // namespace pelmora
