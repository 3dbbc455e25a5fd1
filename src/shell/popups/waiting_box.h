#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class Label;

// What the two waiting overlays share: a status, a cancel button, a time-out and a count of open requests. An overlay
// is never on the popup stack.
class WaitingOverlay : public Component {
 public:
  static constexpr float kDefaultTimeout = 40;

  struct Links {
    Link<Label> msgText;
    Link<Button> cancelButton;
  };

  explicit WaitingOverlay(const Links& ui) : ui(ui) {}

  // Only stops the time-out while requests are open.
  void HideWaiting(bool isLockEscape = false);

  void ShowCancelButton() const;
  void HideCancelButton() const;
  void SetCancelButton(Action onClick) { onClickCancel = std::move(onClick); }
  void UpdateTextStatus(const std::string& status) const;

 protected:
  void Open(bool useTimeout, const std::string& status, bool isShowCancelButton);
  void StartTimeout(float seconds, Action onExpiry);

  int showQueue = 0;

 private:
  void OnCreate() override;
  void TimeOut();

  Links ui;
  Action action;
  Action onClickCancel;
  RoutineHandle waitDispose;
};

// Covers the screen while the game waits for a server, the store or a load. It can shrink to a small indicator.
class WaitingBox : public WaitingOverlay {
 public:
  WaitingBox(const Links& ui, Node& main, Node& minimise) : WaitingOverlay(ui), main(main), minimise(minimise) {}

  // The overlay is visible from here on.
  static WaitingBox& Setup();

  void ShowWaiting(bool useTimeout = true, const std::string& status = {}, bool isShowCancelButton = false,
                   bool isMinimise = false);
  void ShowWaiting(float time, Action onExpiry = {}, bool isMinimise = false);
  void ForceHideWaiting(bool isLockEscape = false);

  // For waits that overlap: the overlay stays until each has ended.
  void ShowQueue();
  void HideQueue();

  void ToMinimise() const { ShowForm(true); }
  void ToMaximise() const { ShowForm(false); }

 private:
  void ShowForm(bool isMinimise) const;

  Ref<Node> main;
  Ref<Node> minimise;
};

// The overlay's smaller twin, without a compact form.
class WaitingSmallBox : public WaitingOverlay {
 public:
  using WaitingOverlay::WaitingOverlay;

  static WaitingSmallBox& Setup();

  void ShowWaiting(bool useTimeout = true, const std::string& status = {}, bool isShowCancelButton = false);
  void ShowWaiting(float time, Action onExpiry = {});
  void ShowQueue();
  void HideQueue();
};

}  // namespace pelmora
