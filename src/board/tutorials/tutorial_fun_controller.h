#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class TutorialBase;

// Runs a list of tutorial steps in order.
class TutorialFunController : public Component {
 public:
  virtual void Init();
  // Once the board has fallen in, before any step starts.
  virtual void OnBirdReady() {}
  // Starts the first step that can show.
  void StartTut();
  bool CheckIsCanShowTut() const;
  // Ends the current step if it can end, and starts the next if that can show. In a level it first gives back the bar
  // and the tiles that a step may hold.
  void NextTut();

  std::vector<Ref<TutorialBase>> tutorials;

 private:
  size_t currentIDTut = 0;
};

}  // namespace pelmora
