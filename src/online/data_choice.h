#pragma once

#include <string>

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
