#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class BirdBase;
class SlotTran;

// One move of a bird into the house.
struct DataReturn {
  Ref<BirdBase> bird;
  Ref<SlotTran> slot;
};

// The undo of a bird-pair level: a lock, a stack of moves, and the step back, which sends the house's birds home.
class ReturnController : public Component {
 public:
  void Init() { stackReturn.clear(); }
  void AddStack(const DataReturn& data) { stackReturn.push_back(data); }
  void ResetStack() { stackReturn.clear(); }

  bool IsLockReturn() const { return lockReturnCount > 0; }
  void SetLockReturn(bool value) { lockReturnCount = value ? lockReturnCount + 1 : std::max(0, lockReturnCount - 1); }

  // With `isUse` false, only tells whether there is anything to send back.
  bool Return(bool isUse = true);

  std::vector<DataReturn> stackReturn;

 private:
  void OnFrame() override;

  int lockReturnCount = 0;
};

}  // namespace pelmora
