#pragma once

#include <queue>

#include "engine/scene/component.h"
#include "engine/system/run_records.h"

namespace pelmora {

// Holds back the loads of native-advert views until the advert SDK is ready.
class NativeAdsManager : public Component {
 public:
  // None while there is no live one.
  static Ref<NativeAdsManager> Instance() { return ThisRun().m_Instance; }

  void InitNativeAds(Action action) {
    actionRequestSuccess.push(std::move(action));
    if (nativeAdsLoaded) ShowNative();
  }

  void OnInitAdmobDone() {
    nativeAdsLoaded = true;
    ShowNative();
  }

  void ShowNative() {
    while (!actionRequestSuccess.empty()) {
      const Action oldest = std::move(actionRequestSuccess.front());
      actionRequestSuccess.pop();
      oldest();
    }
  }

 private:
  void OnCreate() override {
    if (!ThisRun().m_Instance) ThisRun().m_Instance = this;
  }

  struct Run {
    Ref<NativeAdsManager> m_Instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  bool nativeAdsLoaded = false;
  std::queue<Action> actionRequestSuccess;
};

}  // namespace pelmora
