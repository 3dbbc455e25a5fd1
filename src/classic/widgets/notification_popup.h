#pragma once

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

// Where the front end's toasts appear; each is made on its own and may overlap the others.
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

  Template toast;
};

// Shows a toast through the host, when there is one.
void Toast(const std::string& text);

}  // namespace pelmora::classic
