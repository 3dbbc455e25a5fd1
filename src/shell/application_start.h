#pragma once

#include <concepts>

#include "foundation/util/i_service.h"
#include "foundation/util/singleton_class.h"

namespace pelmora {

// Prepares what must exist before any scene object runs: the message router and the app-wide plain services.
class ApplicationStart {
 public:
  // Once a process.
  static void OnStartBeforeSceneLoad();

  template <std::derived_from<IService> T>
  static T& RegisterService() {
    T& service = SingletonClass<T>::Instance();
    service.Init();
    return service;
  }

 private:
  static void RegisterSceneEvent();
  static void RegisterServices();
};

}  // namespace pelmora
