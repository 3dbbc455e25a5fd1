#pragma once

#include <vector>

#include "birds/bird_base.h"

namespace pelmora {

// One move of a bird into the pair bar.
struct DataReturn {
  Ref<BirdBase> bird;
  int slot = 0;
};

// The undo stack of a bird-pair level.
class ReturnController : public Component {
 public:
  void Init() { stackReturn.clear(); }

  std::vector<DataReturn> stackReturn;
};

}  // namespace pelmora
