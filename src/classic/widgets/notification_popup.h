#pragma once

#include <string>

#include "engine/scene/template.h"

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
  static inline Ref<NotificationPopup> instance;

  explicit NotificationPopup(Template toast) : toast(std::move(toast)) {}

  void AddNotification(const std::string& text);

 private:
  void OnCreate() override { instance = this; }

  Template toast;
};

// Shows a toast through the host, when there is one.
void Toast(const std::string& text);

}  // namespace pelmora::classic
