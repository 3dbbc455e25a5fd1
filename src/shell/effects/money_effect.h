#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "foundation/profile/gift_type.h"

namespace pelmora {

class CanvasGroup;
class Image;
class Label;

// What any flying effect may be told.
struct FlyOptions {
  // A short, quick rise with no pop-in.
  bool isSpawnItemPlayer = false;
  // The effect keeps its offset to this node.
  Ref<Node> objectFollow;
  // The amount is a time in seconds.
  bool isUnlimitedItem = false;
  // A canvas of the scene for a float of play, which stays under the popups; none puts the effect above them all.
  Ref<Node> parent;
};

// How an icon swells and arcs on its way to a counter.
struct JumpOptions {
  float maxScale = 1.5f;
  float minScale = 1;
  float timeMove = 0.5f;
  // In canvas units.
  float jumpPower = 5;
};

// One floating amount, floating text or flying icon. It plays in real time and frees itself by deactivating.
class MoneyEffect : public Component {
 public:
  enum class TypeMoveEffect { MoveToCome, FlyUp };

  // In canvas units: a player's notice starts this far above its spawn point and rises this much further, on a plate
  // this high.
  static constexpr float kNoticeLift = 110;
  static constexpr float kNoticeRise = 190;
  static constexpr float kNoticePlateHeight = 104;

  struct Links {
    Link<CanvasGroup> canvasGroup;
    // Scales and moves, while the effect's own node stays where it was spawned.
    Link<Node> childObj;
    Link<Image> iconItem;
    Link<Label> addValueTxt;
    // A dark plate behind a notice, so that it reads over whatever it rises across.
    Link<Image> textBack;
    Link<Label> textContent;
    Link<Node> unlimitedObj;
  };

  explicit MoneyEffect(const Links& ui) : ui(ui) {}

  void SetSpriteIcon(GiftType itemType) const;

  // `posCome` is a world point. The effect is already free when `actionCome` runs.
  void SetUpMoveCome(Vec2 posCome, GiftType itemType, const Action& actionCome, const FlyOptions& options = {});
  void SetUpMoveComeScale(Vec2 posCome, GiftType itemType, const Action& actionCome, const FlyOptions& options = {},
                          const JumpOptions& jump = {});

  void SetMoveFlyUp(GiftType itemType, int value, Color colorText, const FlyOptions& options = {});
  void SetMoveFlyUpCoinPlayer(GiftType itemType, int value, Color colorText, const FlyOptions& options = {});
  void SetMoveTextFlyUp(std::string_view value, Color colorText, const FlyOptions& options = {});
  void SetMoveTextFlyUpTypePlayer(std::string_view value, Color colorText, const FlyOptions& options = {});

  static Vec2 GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint);

  TypeMoveEffect typeMoveEffect = TypeMoveEffect::MoveToCome;

 private:
  struct Rise;

  void OnFrame() override;

  void Reset(TypeMoveEffect kind, const FlyOptions& options);
  void ShowIcon(GiftType itemType, bool isUnlimited) const;
  void ShowAmount(GiftType itemType, int value, Color color, bool isUnlimited) const;
  void ShowText(std::string_view text, Color color) const;
  void PopIn(float fromScale, float seconds, Action then) const;
  void FloatUp(const Rise& rise) const;
  // To a point of the overlay, along an arc of that height.
  TweenHandle Travel(Vec2 to, float arc, float seconds) const;
  Vec2 ToOverlay(Vec2 worldPoint) const;
  Action FreeAndRun(const Action& then) const;

  Links ui;
  Ref<Node> objectFollow;
  Vec2 offsetFollow;
};

}  // namespace pelmora
