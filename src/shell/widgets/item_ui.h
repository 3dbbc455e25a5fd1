#pragma once

#include "engine/core/signal.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "foundation/profile/gift_type.h"

namespace pelmora {

class Button;
class Image;
class Label;

// A booster's button: it shows the stock or a lock, uses the booster, and offers more when none is left.
class ItemUI : public Component {
 public:
  struct Links {
    Link<Node> bodyUnlock;
    Link<Button> useBtn;
    Link<Image> bgItem;
    Link<Node> iconScaleObj;
    Link<Image> iconItemImg;
    Link<Image> fxSuggetUse;

    Link<Node> useObj;
    Link<Label> numItemTxt;
    Link<Node> addObj;
    Link<Node> unlimitedObj;
    Link<Label> timeCoolDownUnlimited;

    // Takes the taps of a locked booster, without a sound.
    Link<Button> lockObj;
    Link<Image> bgLock;
    Link<Label> levelUnlockTxt;
  };

  explicit ItemUI(const Links& ui) : ui(ui) {}

  // Once.
  virtual void Init(GiftType type);
  virtual void InitState();
  virtual void UseItem();
  virtual void OpenShop();
  virtual void ReloadItem(GiftType type);
  virtual void LoadUnlimited();
  // The idle hint.
  virtual void SuggetUseItem(bool isOn);
  // Takes the button away for good.
  void Close();

  GiftType TypeItem() const { return typeItem; }
  bool IsLocked() const;
  Image& BgItem() const { return *ui.bgItem; }
  Image& IconItemImg() const { return *ui.iconItemImg; }

  // After every tap, also one on a locked or an empty button.
  Signal<> tapped;
  // The glow of the idle hint.
  Sprite hightLightItem;

 protected:
  Links ui;
  GiftType typeItem = GiftType::None;
  int levelUnlock = 0;
  bool isCooldowning = false;
  float coolDownTime = 0;

 private:
  void OnFrame() override;
  void OnTap();

  TweenHandle suggetUseSequence;
  bool isClosed = false;
};

}  // namespace pelmora
