#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace pelmora {

// A recipe for a branch of nodes. No hook runs until the branch is whole; a recipe that leaves its root inactive
// makes an object that sleeps until it is shown.
class Template {
 public:
  Template(std::string name, std::function<void(Node& root)> build);

  // The template that a `RegisteredTemplate` put under a resource path. Throws when there is none.
  static const Template& At(std::string_view path);
  static bool Exists(std::string_view path);

  const std::string& Name() const { return name; }
  // The same for all copies of one template.
  int Id() const { return id; }

  // At the top of the scene when there is no parent.
  Node& Make(Node* parent = nullptr) const;
  template <class T>
  T& Make(Node* parent = nullptr) const {
    Node& root = Make(parent);
    T* const component = root.Get<T>();
    if (!component) {
      // A copy that no one can hold would stay in the scene unseen: it sleeps at once and goes at the frame's end.
      root.SetActive(false);
      root.Destroy();
      throw std::logic_error("the template " + name + " lacks the component asked for");
    }
    return *component;
  }

 private:
  std::string name;
  std::function<void(Node&)> build;
  int id;
};

// Defined once at the foot of a view's file, it puts the view under its resource path. The root of each copy is named
// after the path's last part.
struct RegisteredTemplate {
  RegisteredTemplate(std::string_view path, std::function<void(Node& root)> build);
};

}  // namespace pelmora
