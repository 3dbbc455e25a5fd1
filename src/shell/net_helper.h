#pragma once

#include "engine/time/routine.h"

namespace pelmora {

// Tells the player about a server that does not answer.
class NetHelper {
 public:
  // Gives up waiting after a few seconds. Stop it when the server answers.
  static Routine TimeOutLogin();
};

}  // namespace pelmora
