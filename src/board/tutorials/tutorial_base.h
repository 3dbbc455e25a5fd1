#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace pelmora {

class TutorialFunController;

enum class TypeTutorial { hard, soft, direct };

// One step of a tutorial. Once it has ended it is remembered for good, under its name.
class TutorialBase : public Component {
 public:
  virtual void Init(TutorialFunController& owner);
  virtual void SetNameTut() = 0;
  // Safe before `Init`.
  virtual bool IsCanShowTut();
  virtual void StartTut() = 0;
  virtual bool IsCanEndTut() = 0;
  virtual void OnEndTut() { MarkDone(); }
  // Each frame while the lesson runs, for one that watches the board; the others wait for a tap.
  virtual void OnUpdate() {}

  TypeTutorial typeTut = TypeTutorial::hard;

 protected:
  static bool IsStepDone(std::string_view name);
  static void MarkStepDone(std::string_view name);
  void MarkDone() const { MarkStepDone(nameTut); }

  std::string nameTut;
  Ref<TutorialFunController> controller;

 private:
  void OnFrame() override { OnUpdate(); }
};

}  // namespace pelmora
