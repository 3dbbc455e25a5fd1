/*
 * Turns queued input into one press, keyboard input and answers about the current frame. The
 * queueing calls only append; `Step` clears the last frame's answers, then handles events in order
 * until a press begins or ends, and leaves the rest for the next call. Presses, wheel turns and
 * keys reach their handlers from inside `Step`, which share one pointer position and one focus.
 */
#include "engine/input/input.h"

#include <deque>
#include <vector>

#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/input/picking.h"
#include "engine/input/press.h"

namespace pelmora {
namespace {

struct Event {
  enum class Kind { Press, Move, Release, Cancel, Wheel, Key, Text };

  Kind kind;
  Vec2 point;
  float notches = 0;
  std::string text;
};

struct FrameEvents {
  bool wentDown = false;
  bool wentUp = false;
  std::vector<std::string> keys;
  std::string text;
};

std::deque<Event> queue;
FrameEvents thisFrame;
Vec2 windowPoint;
std::optional<Press> press;
Ref<Component> focus;

KeyHandler* Keyboard() { return dynamic_cast<KeyHandler*>(focus.Get()); }

void BeginPress() {
  thisFrame.wentDown = true;
  Node* const hit = PickNode(Input::PointerPosition());
  // A press inside the focused component's own subtree keeps the focus; any other, even on
  // nothing, drops it before the new press begins.
  if (focus && !(hit && hit->IsWithin(focus->GetNode()))) Input::SetFocus(nullptr);
  press.emplace(hit, windowPoint).Begin();
}

void EndPress(bool mayClick) {
  if (!press) return;
  thisFrame.wentUp = true;
  // The press is taken out before it ends, so code that runs from `End` already sees `IsDown` as
  // false and `WentUp` as true.
  std::exchange(press, std::nullopt)->End(windowPoint, mayClick);
}

void TurnWheel(Vec2 point, float notches) {
  Node* const hit = PickNode(Camera::WindowToWorld(point));
  if (hit && IsInteractableInTree(*hit)) {
    // `OnWheel` itself is the test of acceptance, so the search climbs until a handler returns
    // true.
    FindHandler<DragHandler>(hit, [notches](DragHandler& handler) { return handler.OnWheel(notches); });
  }
}

void Handle(const Event& event) {
  switch (event.kind) {
    // A second press while one is held only moves the pointer; it does not count as going down, so
    // `Step` carries on with the queue.
    case Event::Kind::Press: windowPoint = event.point; return press ? void() : BeginPress();
    case Event::Kind::Move: windowPoint = event.point; return;
    case Event::Kind::Release: windowPoint = event.point; return EndPress(true);
    case Event::Kind::Cancel: return EndPress(false);
    case Event::Kind::Wheel: return TurnWheel(event.point, event.notches);
    case Event::Kind::Key: return Keyboard() ? Keyboard()->OnKey(event.text) : thisFrame.keys.push_back(event.text);
    case Event::Kind::Text: return Keyboard() ? Keyboard()->OnText(event.text) : void(thisFrame.text += event.text);
  }
}

}  // namespace

void Input::QueuePress(Vec2 point) { queue.push_back({.kind = Event::Kind::Press, .point = point}); }
void Input::QueueMove(Vec2 point) { queue.push_back({.kind = Event::Kind::Move, .point = point}); }
void Input::QueueRelease(Vec2 point) { queue.push_back({.kind = Event::Kind::Release, .point = point}); }
void Input::QueueCancel() { queue.push_back({.kind = Event::Kind::Cancel}); }
void Input::QueueKey(std::string_view name) { queue.push_back({.kind = Event::Kind::Key, .text = ToLower(name)}); }
void Input::QueueText(std::string_view text) {
  queue.push_back({.kind = Event::Kind::Text, .text = std::string(text)});
}

void Input::QueueWheel(Vec2 point, float notches) {
  queue.push_back({.kind = Event::Kind::Wheel, .point = point, .notches = notches});
}

bool Input::HasQueuedEvents() { return !queue.empty(); }

// Drops the press without calling `End` and the focus without calling `OnFocusLost`.
void Input::Reset() {
  queue.clear();
  thisFrame = {};
  windowPoint = {};
  press.reset();
  focus = nullptr;
}

void Input::Step() {
  thisFrame = {};
  while (!queue.empty() && !thisFrame.wentDown && !thisFrame.wentUp) {
    // Moved out and popped first, so a handler may queue events or call `Reset` without disturbing
    // the one being handled.
    const Event event = std::move(queue.front());
    queue.pop_front();
    Contain("an input handler", [&] { Handle(event); });
  }
  // Runs once however many moves were handled: moves to 10, 20 and 30 in one step reach the press
  // as 30 alone. A resting finger is reported too.
  if (press) Contain("a drag handler", [] { press->MoveTo(windowPoint); });
}

Vec2 Input::PointerPosition() { return Camera::WindowToWorld(windowPoint); }
bool Input::IsDown() { return press.has_value(); }
bool Input::WentDown() { return thisFrame.wentDown; }
bool Input::WentUp() { return thisFrame.wentUp; }
bool Input::WasKeyPressed(std::string_view name) { return std::ranges::count(thisFrame.keys, ToLower(name)) > 0; }

void Input::SetFocus(Component* component) {
  if (component == focus.Get()) return;
  // Looked up before `focus` changes, and told only afterwards, so a handler that clears the focus
  // again from `OnFocusLost` returns early instead of recursing.
  KeyHandler* const previous = Keyboard();
  focus = component;
  if (previous) previous->OnFocusLost();
}

Component* Input::Focus() { return focus.Get(); }

}  // namespace pelmora
