#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace pelmora {

// Points of a rectangle, as fractions from its lower left corner: for anchors and pivots.
namespace anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// Where a node lies: its `pivot` stands at `at`, measured from the `anchor` point of its parent's rectangle.
struct Place {
  Vec2 at;
  Vec2 size;
  Vec2 anchor = anchor::kCentre;
  Vec2 pivot = anchor::kCentre;
};

// One thing in the scene tree: a transform, a rectangle, components and children. Setters chain.
class Node final : public Object {
 public:
  static Node& MakeRoot(std::string name);
  Node& AddChild(std::string childName, const Place& place = {});
  // At the end of the frame, with all its children.
  void Destroy();
  void DestroyChildren();
  // Lets a root node outlive its scene. Has no effect on any other node.
  void KeepAcrossScenes() { isKept = true; }

  const std::string& Name() const { return name; }
  Node& SetName(std::string value);
  std::string Path() const;

  // The tree. Child order is stable and is the drawing order on a canvas.
  Node* Parent() const { return parent; }
  // None makes the node a root.
  void SetParent(Node* newParent, bool keepWorldPosition = true);
  const std::vector<Node*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // The first node of that name below this one, or none.
  Node* Find(std::string_view wanted) const;
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();

  Node& SetActive(bool value);
  bool IsActive() const { return isActive; }
  bool IsActiveInTree() const { return isActiveInTree; }

  // Components. Searches go depth first and include inactive nodes.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto* const component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
  }
  template <class T>
  T* Get() const {
    for (Component* component : components) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    T* const own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetInChildren<T>();
    return match;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> matches;
    for (Component* component : ComponentsBelow()) {
      if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
    }
    return matches;
  }
  const std::vector<Component*>& Components() const { return components; }

  // The transform. `Position` is measured from the anchor, `LocalPosition` from the parent's pivot; with the default
  // anchors and pivots they are the same.
  Vec2 Position() const { return position; }
  Node& SetPosition(Vec2 value);
  Node& SetX(float x) { return SetPosition({x, position.y}); }
  Node& SetY(float y) { return SetPosition({position.x, y}); }
  Vec2 LocalPosition() const { return AnchorPoint(ParentRect()) + position; }
  Node& SetLocalPosition(Vec2 value) { return SetPosition(value - AnchorPoint(ParentRect())); }
  Vec2 WorldPosition() const { return ToWorld().origin; }
  Node& SetWorldPosition(Vec2 value);
  Vec2 Scale() const { return scale; }
  Node& SetScale(Vec2 value);
  Node& SetScale(float value) { return SetScale({value, value}); }
  Vec2 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
  // Degrees, counter-clockwise.
  float Rotation() const { return rotation; }
  Node& SetRotation(float degrees);
  float WorldRotation() const { return parent ? parent->WorldRotation() + rotation : rotation; }
  // Distance from the viewer, added to the parent's. Breaks ties of layer and order.
  float Depth() const { return depth; }
  Node& SetDepth(float value);
  Affine ToWorld() const;

  // The rectangle. Anchors that lie apart stretch it with its parent.
  Node& SetPlace(const Place& place);
  Vec2 Size() const { return LocalRect().Size(); }
  Node& SetSize(Vec2 value);
  Vec2 Pivot() const { return pivot; }
  Node& SetPivot(Vec2 value);
  Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  Node& SetAnchors(Vec2 min, Vec2 max);
  // Fills the parent, but for the insets.
  Node& Stretch(const Insets& insets = {});
  // Spans the parent's width, keeping its height and its vertical anchor.
  Node& StretchX(float left = 0, float right = 0);
  Rect LocalRect() const { return RectWithin(ParentRect()); }
  Rect WorldRect() const { return ToWorld().Map(LocalRect()); }

  // The same, for walks down the tree that already know the parent's rectangle.
  Rect RectWithin(const Rect& parentRect) const;
  Affine ToParent(const Rect& parentRect) const {
    return Affine::Of(AnchorPoint(parentRect) + position, rotation, scale);
  }

  NodeTweener Tween() { return {*this, this}; }
  // These reach the tweens started through the node's components too, but none inside a sequence.
  void KillTweens() const { Tweens::KillAllOf(this); }
  void CompleteTweens() const { Tweens::CompleteAllOf(this); }

 private:
  friend class World;

  explicit Node(std::string name) : name(std::move(name)) {}
  ~Node() override;

  void Adopt(Component* component);
  std::vector<Node*>& Siblings() const;
  std::vector<Component*> ComponentsBelow() const;
  void RefreshActivity();
  void MarkActivity(std::vector<Ref<Component>>& changed);
  Rect ParentRect() const { return parent ? parent->LocalRect() : Rect(); }
  Vec2 AnchorPoint(const Rect& parentRect) const;

  std::string name;
  Node* parent = nullptr;
  std::vector<Node*> children;         // Owned.
  std::vector<Component*> components;  // Owned.

  bool isActive = true;
  bool isActiveInTree = false;
  // Being built or torn down: inactive whatever `isActive` says.
  bool isHeld = false;
  bool isKept = false;

  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  float depth = 0;
  Vec2 anchorMin = anchor::kCentre;
  Vec2 anchorMax = anchor::kCentre;
  Vec2 pivot = anchor::kCentre;
  // Added to the span between the anchors.
  Vec2 extraSize;
};

}  // namespace pelmora
