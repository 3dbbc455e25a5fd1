/*
 * Keeps, for each template id, the nodes made from it and a queue of the idle ones. Spawning takes
 * from the front of the queue or makes a node; despawning hides a node and puts it at the back.
 * Both lists hold references that empty when a node dies, so the code drops dead entries as it
 * goes.
 */
#include "foundation/util/simple_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace pelmora {

Node& SimplePool::Pool::MakeMember(const Template& source, Node* parent) {
  Node& node = source.Make(parent);
  node.SetName(fmt::format("{} ({})", source.Name(), nextId++));
  // Dead members are cleared whenever a new one is made, which keeps the list from growing with
  // every scene.
  std::erase_if(members, [](const Ref<Node>& member) { return !member; });
  members.emplace_back(node);
  return node;
}

Node* SimplePool::Pool::TakeIdle() {
  Node* idle = nullptr;
  // The pop also runs after the pass that finds a live node, so that node leaves the queue. From a
  // dead entry, A and B, this returns A and leaves B.
  for (; !idle && !inactive.empty(); inactive.pop_front()) idle = inactive.front().Get();
  return idle;
}

bool SimplePool::Pool::HasMember(const Node& node) const {
  return std::ranges::find(members, node.Id(), &Ref<Node>::Id) != members.end();
}

void SimplePool::Init(const Template& source, int /*qty*/) { Pools().try_emplace(source.Id()); }

Node& SimplePool::Spawn(const Template& source, Vec2 position, float rotation) {
  Pool& pool = Pools()[source.Id()];
  Ref<Node> node = pool.TakeIdle();
  const auto place = [&] {
    // Takes off the turn that the parents add, so that `rotation` is a world angle: under a parent
    // at 30, asking for 90 sets 60.
    node->SetWorldPosition(position).SetRotation(rotation - (node->WorldRotation() - node->Rotation()));
  };
  if (node) {
    place();
  } else {
    // A new object wakes only once it stands in its place, as a reused one does.
    World::BuildRoots([&] {
      node = &pool.MakeMember(source, nullptr);
      place();
    });
  }
  return node->SetActive(true);
}

void SimplePool::Despawn(Node& node, const Action& actionDespawn) {
  for (auto& [id, pool] : Pools()) {
    if (!pool.HasMember(node)) continue;
    actionDespawn();
    // A node that is already inactive isn't queued again; two entries would let two spawns share
    // it.
    if (node.IsActive()) pool.inactive.emplace_back(node.SetActive(false));
    return;
  }
  Log::Debug("Object '{}' wasn't spawned from a pool. Destroying it instead.", node.Name());
  node.Destroy();
}

std::vector<Ref<Node>> SimplePool::Preload(const Template& source, int qty, Node* parent) {
  Init(source, qty);
  std::vector<Ref<Node>> nodes;
  for (int i = 0; i < qty; ++i) {
    // All are spawned before any is despawned, or each spawn would take back the one before. With
    // 2 idle, a quantity of 5 makes 3 new ones.
    nodes.emplace_back(Spawn(source));
    if (parent) nodes.back()->SetParent(parent);
  }
  for (const Ref<Node>& node : nodes) Despawn(*node);
  return nodes;
}

void SimplePool::PoolPreLoad(const Template& source, int qty, Node* parent) {
  Pool& pool = Pools()[source.Id()];
  for (int i = 0; i < qty; ++i) {
    Node& node = pool.MakeMember(source, parent).SetActive(false);
    pool.inactive.emplace_back(node);
  }
}

int SimplePool::GetStackCount(const Template& source) {
  // Looks the pool up without making one. The count includes dead nodes that no spawn has yet
  // dropped.
  const auto found = Pools().find(source.Id());
  return found == Pools().end() ? 0 : found->second.StackCount();
}

void SimplePool::ClearPool() { Pools().clear(); }

}  // namespace pelmora
