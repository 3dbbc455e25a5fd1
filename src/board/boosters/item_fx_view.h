#pragma once

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "foundation/profile/gift_type.h"

namespace pelmora {

class CanvasGroup;
class Image;
class Label;

// How an item is shown and where it flies. Points and speeds are in world units.
struct ItemFlight {
  Vec2 posMove;
  // Of a jump, its height.
  float speedMove = 10;
  Action actionCome;
  // The amount is in seconds.
  bool isTime = false;
  bool isUnlimited = false;
  // In place of `posMove`: where this node is as the flight starts.
  Ref<Node> destinationFollow;
  float timeDelay = 0;
  float scale = 1;
  bool isJump = false;
  float timeJump = 0.7f;
};

// An item with its amount that pops up, flies to a target and fades there. It is free again once it is inactive.
class ItemFXView : public Component {
 public:
  struct Links {
    Link<Image> iconImg;
    Link<Label> valueTxt;
    Link<Node> unlimitedObj;
    Link<CanvasGroup> canvasGruop;
    Link<Node> parentScale;
  };

  explicit ItemFXView(const Links& ui) : ui(ui) {}

  // The plain flight needs no set-up before it is shown.
  virtual void Init() {}
  virtual void Show(GiftType typeItem, int value, const ItemFlight& flight);
  virtual void Show(const Sprite& iconItem, int value, const ItemFlight& flight);
  virtual void MoveItem(const ItemFlight& flight);

 private:
  void Vanish();

  Links ui;
  AudioSource appearSource;
  AudioSource moveSource;
};

// For a canvas.
Template ItemFXTemplate();

}  // namespace pelmora
