#pragma once

#include <string>

namespace pelmora {

// Who sent an event. `idUser` is the id that the account logs in with, so it must stay out of the log.
struct BaseEvent {
  static BaseEvent ForThisPlayer();

  // The account's id and country are the online row's to know; the composition root names these as each run starts.
  struct Sender {
    std::string (*idUser)() = nullptr;
    std::string (*country)() = nullptr;
  };
  static void SetSender(Sender sender);

  std::string idUser;
  std::string idGame;
  std::string version;
  std::string segemnt;
  std::string country;
};

}  // namespace pelmora
