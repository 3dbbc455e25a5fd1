#pragma once

#include <concepts>
#include <string_view>

#include "engine/core/type_name.h"
#include "engine/scene/template.h"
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
  // For a service that is a component: on a lasting node of its own, or copied from a template.
  template <class T>
  static T& RegisterComponentService() {
    Node& node = Node::MakeRoot(TypeName(typeid(T)));
    node.KeepAcrossScenes();
    return node.Add<T>();
  }
  template <class T>
  static T& RegisterTemplateService(std::string_view path) {
    return Template::At(path).Make<T>();
  }

 private:
  static void RegisterSceneEvent();
  static void RegisterServices();
};

}  // namespace pelmora
