#pragma once

#include <optional>
#include <string>

#include "engine/scene/template.h"
#include "engine/system/run_records.h"

namespace pelmora {
class Image;
class Label;
}  // namespace pelmora

namespace pelmora::classic {

// One short message that rises and fades by itself.
class ItemNotification : public Component {
 public:
  struct Links {
    Link<Image> bg;
    Link<Label> txtContent;
  };

  explicit ItemNotification(const Links& ui) : ui(ui) {}

  void ShowNotification(const std::string& text);

 private:
  Links ui;
};

// Marks the panel of a popup, which the toasts keep clear of while it is open.
class ToastsKeepClear : public Component {};

// Where the front end's toasts appear; each is made on its own and may overlap the others. A toast shows beneath the
// open popups, or else above them, wherever the screen has the room, so that it hides none of their words.
class NotificationPopup : public Component {
 public:
  // This run's, once one is made.
  static Ref<NotificationPopup> Instance() { return ThisRun().instance; }

  explicit NotificationPopup(Template toast) : toast(std::move(toast)) {}

  void AddNotification(const std::string& text);

 private:
  struct Run {
    Ref<NotificationPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override { ThisRun().instance = this; }
  // In the world: where a toast first shows, or none for its own place.
  std::optional<float> HeightClearOfPopups(float plateHeight) const;

  Template toast;
};

// Shows a toast through the host, when there is one.
void Toast(const std::string& text);

}  // namespace pelmora::classic
