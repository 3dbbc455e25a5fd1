/*
 * Takes components from waking to freeing. A node being built or torn down is held, which keeps
 * its branch inactive; `SetHeld` changes that and runs the hooks that follow. Enabled components
 * wait in `awaitingFirstFrame` until `RunFirstFrames` moves them to the lists that `RunFrame` and
 * `RunLateFrame` walk. `Doom` queues nodes, which `DestroyDoomed` frees.
 */
#include "engine/scene/world.h"

namespace pelmora {
namespace {

std::vector<Ref<Component>> awaitingFirstFrame;
std::vector<Ref<Component>> stepped;
std::vector<Ref<Component>> steppedLate;
std::vector<Ref<Node>> doomed;
std::vector<Ref<Node>>* rootsBeingBuilt = nullptr;

template <class Tell>
void TellRunning(Tell tell) {
  for (const Ref<Component>& component : World::FindAll<Component>()) {
    if (component && component->IsRunning()) Contain("an application notice", [&] { tell(*component); });
  }
}

}  // namespace

void World::AddRoot(Node& node) {
  roots.push_back(&node);
  if (!rootsBeingBuilt) return;
  node.isHeld = true;
  rootsBeingBuilt->emplace_back(node);
}

void World::BuildRoots(const std::function<void()>& build) {
  std::vector<Ref<Node>> built;
  std::vector<Ref<Node>>* const outer = std::exchange(rootsBeingBuilt, &built);
  Contain("the building of a scene", build);
  rootsBeingBuilt = outer;
  SetHeld(built, false);
}

void World::BuildInto(Node& node, const std::function<void(Node&)>& build) {
  // A root made while a scene is built is held already and must stay so until `BuildRoots` ends,
  // so the old state is put back.
  const bool wasHeld = node.isHeld;
  SetHeld({node}, true);
  build(node);
  SetHeld({node}, wasHeld);
}

void World::SetHeld(const std::vector<Ref<Node>>& nodes, bool isHeld) {
  std::vector<Ref<Component>> changed;
  for (const Ref<Node>& node : nodes) {
    node->isHeld = isHeld;
    // Every node is marked before a hook runs, so that a hook sees the new state of the whole
    // group.
    node->MarkActivity(changed);
  }
  for (const Ref<Component>& component : changed) component->FollowNode();
}

void World::AwaitFirstFrame(Component& component) { awaitingFirstFrame.emplace_back(component); }

void World::RunFirstFrames() {
  // A first-frame hook may enable more components; they queue afresh and get their turn in this
  // same call.
  while (!awaitingFirstFrame.empty()) {
    for (const Ref<Component>& component : std::exchange(awaitingFirstFrame, {})) {
      // One that was switched off meanwhile stays unstarted, and `FollowNode` queues it again when
      // it is next enabled.
      if (!component || !component->isRunning || std::exchange(component->isStarted, true)) continue;
      stepped.push_back(component);
      steppedLate.push_back(component);
      component->Run(&Component::OnFirstFrame);
    }
  }
}

void World::RunFrame() { RunHook(stepped, &Component::OnFrame, &Component::hasFrameHook); }

void World::RunLateFrame() { RunHook(steppedLate, &Component::OnLateFrame, &Component::hasLateFrameHook); }

// The list grows only in `RunFirstFrames`, never during this walk.
void World::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::* hasHook) {
  for (const Ref<Component>& component : list) {
    if (component && component->isRunning) component->Run(hook);
  }
  // The base hooks clear their flag, so a component that does not override one leaves the list
  // after its first call.
  std::erase_if(list, [hasHook](const Ref<Component>& component) { return !component || !((*component).*hasHook); });
}

void World::TellFocus(bool hasFocus) {
  TellRunning([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void World::TellPause(bool isPaused) {
  TellRunning([isPaused](Component& component) { component.OnPause(isPaused); });
}

void World::TellQuit() {
  TellRunning([](Component& component) { component.OnQuit(); });
}

void World::Doom(Node& node) { doomed.emplace_back(node); }

// All are disabled, then all are told, then all are freed: a hook can still reach whatever dies with it.
void World::DestroyDoomed() {
  while (!doomed.empty()) {
    std::vector<Ref<Node>> dying = std::exchange(doomed, {});
    std::erase_if(dying, [](const Ref<Node>& node) { return !node; });
    SetHeld(dying, true);
    for (const Ref<Node>& node : dying) {
      for (Component* component : node->ComponentsBelow()) {
        // A node may be listed twice, or along with its parent. A second visit finds the flag
        // cleared and does not repeat `OnDestroy`; a component that was never created gets no
        // call.
        if (std::exchange(component->isCreated, false)) component->Run(&Component::OnDestroy);
      }
    }
    for (const Ref<Node>& node : dying) {
      // Gone already if an ancestor was freed earlier in this loop.
      if (!node) continue;
      std::erase(node->Siblings(), node.Get());
      delete node.Get();
    }
  }
}

// Repeats, since the hooks of a dying scene may make nodes that must not live on into the next.
void World::DestroyScene() {
  do {
    DestroyDoomed();
    for (Node* root : roots) {
      if (!root->isKept) Doom(*root);
    }
  } while (!doomed.empty());
}

void World::DestroyAll() {
  DestroyScene();
  // Kept roots go too, and the loop repeats for roots that dying hooks make.
  while (!roots.empty()) {
    for (Node* root : roots) Doom(*root);
    DestroyDoomed();
  }
}

}  // namespace pelmora
