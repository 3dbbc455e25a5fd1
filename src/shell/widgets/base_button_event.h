#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace pelmora {

class Button;
class Image;
class Label;

// What an event's home button shows.
struct BaseDataButtonEvent {
  static constexpr int64_t kNoCountDown = -1000;

  Sprite icon;
  // Zero keeps the layout's scale.
  Vec2 scaleIcon;
  // Seconds left; `kNoCountDown` or less for none.
  int64_t timeLife = 0;
  // The key of a text to show where there is no countdown.
  std::string titleIconShow;
};

// An event's button on the home screen, with an optional countdown in real time.
class BaseButtonEvent : public Component {
 public:
  struct Links {
    Link<Button> showBtn;
    Ref<Image> iconImg;
    Link<Label> timeTxt;
  };

  // The links of a `skin::SideIcon`.
  static Links LinksOf(Button& sideIcon);

  explicit BaseButtonEvent(const Links& ui) : ui(ui) {}

  virtual void Init(const BaseDataButtonEvent& data, Action onClick, bool isReplaceIcon);
  virtual void InitState(const BaseDataButtonEvent& data);
  virtual void OnCoolDownDone() { isCoolDown = false; }
  void OnClick() const { actionClick(); }

 protected:
  Links ui;

 private:
  void OnFrame() override;
  void ShowTimeLeft() const;

  double timeLife = 0;
  bool isCoolDown = false;
  Action actionClick;
};

}  // namespace pelmora
