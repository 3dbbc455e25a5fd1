#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pelmora {

class TutorialFunController;

// One step of a tutorial. Once it has ended it is remembered for good, under its name.
class TutorialBase : public Component {
 public:
  virtual void Init(TutorialFunController& owner);
  virtual void SetNameTut() = 0;
  virtual bool IsCanShowTut();
  virtual void StartTut() = 0;
  virtual bool IsCanEndTut() = 0;
  virtual void OnEndTut();

 protected:
  std::string nameTut;
  Ref<TutorialFunController> controller;
};

}  // namespace pelmora
