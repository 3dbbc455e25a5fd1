#pragma once

#include "engine/core/callback.h"
#include "engine/system/run_records.h"

namespace pelmora {

// Loads the title's configuration once in a run. The game reads none of its values yet.
class UserSegmentConfig {
 public:
  static void LoadPlayFabConfig(Action actionDone, Action onError = {});

 private:
  struct Run {
    bool isLoadedConfig = false;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

}  // namespace pelmora
