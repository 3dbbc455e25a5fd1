#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class TutorialBase;

// Runs a list of tutorial steps in order.
class TutorialFunController : public Component {
 public:
  virtual void Init();
  // Starts the first step that can show.
  void StartTut();
  bool CheckIsCanShowTut() const;
  // Ends the current step if it can end, and starts the next if that can show.
  void NextTut();

  std::vector<Ref<TutorialBase>> tutorials;

 private:
  size_t currentIDTut = 0;
};

}  // namespace pelmora
