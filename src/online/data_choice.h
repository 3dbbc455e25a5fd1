#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/player_data.h"

namespace pelmora {

// Moves the device to the account that its social login is linked to, with either that account's progress or its own.
// The account it leaves keeps the device's progress and leads to the new one from then on. Any failure puts the saves
// back as they were and logs the client out, so that nothing can be uploaded to the wrong account.
class DataChoice : public Object {
 public:
  enum class Keep { Server, Device };

  // Starts at once, behind the waiting overlay. `ended` hears whether it worked, and must destroy this object.
  DataChoice(Keep keep, Callback<bool> ended);

 private:
  // The steps, in order.
  void FetchLinkedRecord(const BackendLogin& login);
  void LogInToOldAccount();
  void RedirectOldAccount();
  void LogInToLinkedAccount();
  void Settle();
  void Fail();
  // Why the linked account's record cannot be followed, if it cannot: without an account of its own to name, there is
  // no id by which this device could ever log in to it.
  std::optional<std::string_view> UnlinkableFault(const PlayerData* cloud) const;

  Action OnFailure() { return {this, &DataChoice::Fail}; }

  Keep keep;
  Callback<bool> ended;
  // As it all was at the start.
  PlayerData localData;
  std::string oldLinkedId;
  std::string oldPlayerId;
  // Of the linked account.
  std::string playerId;
  std::string linkedId;
};

}  // namespace pelmora
