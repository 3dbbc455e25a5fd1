/*
 * Keeps the tree of nodes and tells components when their activity changes. `MarkActivity` works
 * out the new state down the branch and gathers the components concerned, and `FollowNode` then
 * runs their hooks. Roots have no parent; `Siblings` gives `World::roots` for them, so that moving
 * and ordering work alike at every level.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"

namespace pelmora {

Node& Node::MakeRoot(std::string name) {
  auto* const node = new Node(std::move(name));
  World::AddRoot(*node);
  // While a scene is built, `AddRoot` has just put the node on hold, so this leaves it inactive
  // until `BuildRoots` lets go.
  node->RefreshActivity();
  return *node;
}

Node& Node::AddChild(std::string childName, const Place& place) {
  Node* const child = children.emplace_back(new Node(std::move(childName)));
  child->parent = this;
  // A new child has no components, so its state is copied with no hook to run; `Adopt` sees to
  // those added later.
  child->isActiveInTree = isActiveInTree;
  return child->SetPlace(place);
}

Node::~Node() {
  for (Node* child : children) delete child;
  for (Component* component : components) delete component;
}

void Node::Destroy() { World::Doom(*this); }

void Node::DestroyChildren() {
  for (Node* child : children) child->Destroy();
}

Node& Node::SetName(std::string value) {
  name = std::move(value);
  return *this;
}

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
  if (newParent == parent) return;
  if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own descendant");
  const Vec2 worldPosition = WorldPosition();
  const Vec2 worldScale = WorldScale();
  const float worldRotation = WorldRotation();
  const Vec2 size = Size();

  // `Siblings` depends on `parent`, so the old list is left before the link changes and the new
  // one joined after.
  std::erase(Siblings(), this);
  parent = newParent;
  Siblings().push_back(this);

  if (keepWorldPosition) {
    const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1, 1);
    // A world scale of 6 under a parent of scale 2 needs 3 here. Under a parent scaled to 0 on an
    // axis the division has no answer, so the old scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) scale = {worldScale.x / parentScale.x, worldScale.y / parentScale.y};
    rotation = worldRotation - (parent ? parent->WorldRotation() : 0);
    SetSize(size).SetWorldPosition(worldPosition);
  }
  RefreshActivity();
}

Node* Node::Find(std::string_view wanted) const {
  for (Node* child : children) {
    if (child->name == wanted) return child;
    if (Node* below = child->Find(wanted)) return below;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

std::vector<Node*>& Node::Siblings() const { return parent ? parent->children : World::roots; }

int Node::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Siblings();
  std::erase(siblings, this);
  // The clamp counts the list without this node: `BringToFront` on one of 3 siblings asks for 3
  // and gets 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::BringToFront() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Node& Node::SetActive(bool value) {
  isActive = value;
  RefreshActivity();
  return *this;
}

// The whole branch changes state before any hook runs, so that a hook sees its children as they will be.
void Node::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  MarkActivity(changed);
  for (const Ref<Component>& component : changed) {
    if (component) component->FollowNode();
  }
}

void Node::MarkActivity(std::vector<Ref<Component>>& changed) {
  const bool next = isActive && !isHeld && (!parent || parent->isActiveInTree);
  // The nodes below take just this state from above, so when it stays the same the walk can end.
  if (next == isActiveInTree) return;
  isActiveInTree = next;
  changed.insert(changed.end(), components.begin(), components.end());
  for (Node* child : children) child->MarkActivity(changed);
}

void Node::Adopt(Component* component) {
  components.push_back(component);
  component->node = this;
  if (isActiveInTree) component->FollowNode();
}

std::vector<Component*> Node::ComponentsBelow() const {
  std::vector<Component*> all = components;
  for (const Node* child : children) {
    const std::vector<Component*> below = child->ComponentsBelow();
    all.insert(all.end(), below.begin(), below.end());
  }
  return all;
}

}  // namespace pelmora
