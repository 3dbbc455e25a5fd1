#pragma once

#include <string>

namespace pelmora {

// Who sent an event. `idUser` is the id that the account logs in with, so it must stay out of the log.
struct BaseEvent {
  static BaseEvent ForThisPlayer();

  std::string idUser;
  std::string idGame;
  std::string version;
  std::string segemnt;
  std::string country;
};

}  // namespace pelmora
