#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "engine/system/run_records.h"

namespace pelmora {

// Recycles the copies of templates, for effects that are shown again and again. The pools last for the run; their
// objects die with their scene.
class SimplePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  // The object that has been idle longest, or else a new one at the top of the scene. A reused one keeps its parent.
  static Node& Spawn(const Template& source, Vec2 position = {}, float rotation = 0);
  template <class T>
  static T& Spawn(const Template& source, Vec2 position = {}, float rotation = 0) {
    return *Ref<T>(Spawn(source, position, rotation).Get<T>());
  }
  // Hides the object and makes it idle. One that no pool made is destroyed.
  static void Despawn(Node& node, const Action& actionDespawn = {});

  // Makes the template's pool, empty. A pool grows as needed, whatever quantity is expected.
  static void Init(const Template& source, int qty = DEFAULT_POOL_SIZE);
  // Spawns and despawns, so that at least `qty` objects are idle.
  static std::vector<Ref<Node>> Preload(const Template& source, int qty, Node* parent = nullptr);
  // Adds `qty` new idle objects.
  static void PoolPreLoad(const Template& source, int qty, Node* parent = nullptr);
  static int GetStackCount(const Template& source);
  // The objects stay in the scene, but belong to no pool any more.
  static void ClearPool();

 private:
  // The objects of one template.
  struct Pool {
    Node& MakeMember(const Template& source, Node* parent);
    Node* TakeIdle();
    bool HasMember(const Node& node) const;
    int StackCount() const { return static_cast<int>(inactive.size()); }

    int nextId = 1;
    std::deque<Ref<Node>> inactive;
    std::vector<Ref<Node>> members;
  };
  struct Run {
    std::map<int, Pool> pools;
  };

  static std::map<int, Pool>& Pools() { return RunRecords::Of<Run>().pools; }
};

}  // namespace pelmora
