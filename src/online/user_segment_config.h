#pragma once

#include "engine/core/callback.h"

namespace pelmora {

// Loads the title's configuration once in a run. The game reads none of its values yet.
class UserSegmentConfig {
 public:
  static void LoadPlayFabConfig(Action actionDone, Action onError = {});

 private:
  static inline bool isLoadedConfig = false;
};

}  // namespace pelmora
