#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

// Every node there is, and the passes that the frame loop makes over them.
class World {
 public:
  static const std::vector<Node*>& Roots() { return roots; }

  // Every component of a type, active or not.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const Node* root : roots) {
      const std::vector<Ref<T>> below = root->GetAllInChildren<T>();
      all.insert(all.end(), below.begin(), below.end());
    }
    return all;
  }
  template <class T>
  static Ref<T> FindFirst() {
    const std::vector<Ref<T>> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

  // No hook runs inside `build`: the new nodes wake when it returns, with all their links in place.
  static void BuildRoots(const std::function<void()>& build);
  static void BuildInto(Node& node, const std::function<void(Node&)>& build);

  static void RunFirstFrames();
  static void RunFrame();
  static void RunLateFrame();
  static void TellFocus(bool hasFocus);
  static void TellPause(bool isPaused);
  static void TellQuit();

  static void DestroyDoomed();
  static void DestroyScene();
  static void DestroyAll();

 private:
  friend class Component;
  friend class Node;

  static void AddRoot(Node& node);
  static void Doom(Node& node);
  static void AwaitFirstFrame(Component& component);
  static void SetHeld(const std::vector<Ref<Node>>& nodes, bool isHeld);
  static void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* hasHook);

  static inline std::vector<Node*> roots;  // Owned.
};

}  // namespace pelmora
