#pragma once

#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {

// A component of which one lives at a time: the first claims `Instance`, and a later one destroys its own node.
template <class T>
class Singleton : public Component {
 public:
  // None before the first is created and after it is destroyed.
  static Ref<T> Instance() { return ThisRun().instance; }

  // Keeps the instance across scene changes, if it is on a root node. The root of a scene turns this off.
  bool m_DontDestroyOnLoad = true;

 protected:
  // Once, right after this component has become the instance.
  virtual void OnCreated() {}

 private:
  void OnCreate() final {
    if (ThisRun().instance) {
      // Asleep for the rest of the frame, so that nothing on the spare node starts.
      SetActive(false);
      GetNode().Destroy();
      return;
    }
    ThisRun().instance = static_cast<T*>(this);
    if (m_DontDestroyOnLoad && !GetNode().Parent()) GetNode().KeepAcrossScenes();
    OnCreated();
  }

  struct Run {
    Ref<T> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

}  // namespace pelmora
