#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/tween/tweener.h"

namespace pelmora {

class Node;

// Behaviour attached to a node by `Node::Add`. Its constructor runs before it has a node; the hooks run after.
class Component : public Object {
 public:
  Node& GetNode() const { return *node; }
  // Shows or hides the whole node.
  void SetActive(bool isActive) const;

  // Switches just this component.
  void SetEnabled(bool value);
  bool IsEnabled() const { return isEnabled; }
  // Enabled, on a node that is active all the way up.
  bool IsRunning() const { return isRunning; }
  // Runs `OnCreate` now, for a component whose node has not been active yet.
  void EnsureCreated();

  // The routine stops for good when this component is disabled or destroyed; it is not started when it already is.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines() const;

  NodeTweener Tween() const { return {*node, this}; }
  // Kills the tweens that were started through this component or are owned by it.
  void KillTweens() const { Tweens::KillAllOf(this); }

 protected:
  // Once, inside the call that first makes the node active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first `OnFrame` and before the component is first drawn.
  virtual void OnFirstFrame() {}
  // Also through a parent, and when the scene is unloaded.
  virtual void OnDisable() {}
  // Only after `OnCreate`. Everything that dies with this component can still be reached.
  virtual void OnDestroy() {}

  // The app left or returned to the foreground.
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class World;

  // Not overriding these takes the component off the frame loop, which is why an override cannot call them.
  virtual void OnFrame() { hasFrameHook = false; }
  // After all `OnFrame`s, routines and tweens.
  virtual void OnLateFrame() { hasLateFrameHook = false; }

  void FollowNode();
  void Run(void (Component::*hook)());

  Node* node = nullptr;
  bool isEnabled = true;
  bool isCreated = false;
  bool isRunning = false;
  bool isStarted = false;
  bool hasFrameHook = true;
  bool hasLateFrameHook = true;
};

}  // namespace pelmora
