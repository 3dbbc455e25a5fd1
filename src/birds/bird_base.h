#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/data/enum_names.h"
#include "engine/graphics/sorting.h"
#include "engine/input/handlers.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace pelmora {

class BirdBase;
class CheckPointTran;
class FSMBird;
class Graphic;
class Rig;
class StandingBase;
class TouchArea;

// The three drawing layers of the bird line, and the engine's layers that carry them.
namespace bird_layer {
inline constexpr std::string_view kBird = "Bird";
inline constexpr std::string_view kBirdFly = "BirdFly";
inline constexpr std::string_view kBirdSlot = "BirdSlot";
Layer Of(std::string_view layerName);
}  // namespace bird_layer

PELMORA_ENUM(StateBird, Idle, Flying, FlyOut, InSlot, MoveRandom, Match3);

// Keeps the pictures of an obstacle or an effect one step in front of the bird that carries it.
class ExtralLayer : public Component {
 public:
  struct Record {
    Ref<Graphic> graphic;
    int firstLayer = 0;
  };

  explicit ExtralLayer(std::vector<Record> records) : records(std::move(records)) {}

  void Init(int base);
  void SetLayer(int layer, std::string_view layerName);

  int indexLayerBase = 0;
  std::vector<Record> records;
};

// Receives the finger on a bird's body.
class ClickBirdClass : public Component, public PointerHandler {
 public:
  void Init(BirdBase& value) { bird = value; }
  void OnPointerDown(const Pointer&) override {}

  Ref<BirdBase> bird;
};

// One bird of a bird-pair level: its kind, its body, its sounds, the finger's choice that sends it to the house, the
// locks through which obstacles pin it, and its drawing order.
class BirdBase : public Component {
 public:
  static constexpr std::string_view FLY = "fly", GLIDE = "fly2", GROUNDING = "grounding", IDLE = "idle",
                                    IDLE_2 = "idle2", PRE_SLEEP = "pre-sleep", SLEEP = "sleep", WAKE_UP = "wakeup",
                                    SELLECT = "select", WALK = "walk", DIE = "die";

  struct Links {
    int id = 0;
    std::string icon;
    Link<Node> scaleBody;
    Link<Rig> body;
    Link<FSMBird> fsm;
    Link<ClickBirdClass> clickBirdClass;
    // The area that takes the finger.
    Link<TouchArea> collider2D;
    Link<Node> hitLaserPoint;
    bool isCallSoundIdle = true;
  };

  explicit BirdBase(const Links& ui);

  // Readies a bird just seated on its perch and starts its flight in.
  virtual void Init(Vec2 posStart, Vec2 posMiddle, Vec2 posSpawn, Action actionCome, bool isFlyOut,
                    float delayTimeFlyOut = 0);

  // Locks by count: each obstacle that pins the bird adds one and takes it away again. A bird tied to others is
  // locked while any of them holds a lock of its own.
  bool IsLockMove() const;
  void SetLockMove(bool value);
  bool IsHasExtral() const { return hasExtralCount > 0; }
  void SetHasExtral(bool value);
  int LockMoveCount() const { return lockMoveCount; }
  int HasExtralCount() const { return hasExtralCount; }

  bool IsOutScreen() const;
  bool IsCanSellect() const;

  // The finger. The level calls these; the choice comes when the finger lifts.
  void OnHoverToBird();
  void OnNoneSellect();
  void OnChoiceBird();
  virtual void OnChoiceBirdHandle(bool isUseManget = false);
  virtual void HightLight();
  virtual void DisableOutLine();

  // Drawing order.
  virtual void ChangeLayer(int layer, std::string_view layerName);
  virtual void ReloadCurrentLayer();
  virtual void AddLayerExtral(const std::vector<Ref<ExtralLayer>>& layers);
  virtual void SetLayerPosZ();
  int SortingOrder() const { return sortingOrder; }

  // Flights, in bird_flights.cpp. The arrival of each is its middle point, half a second before the bird stands.
  virtual void FlyCome(Vec2 posMiddle, Vec2 posTrans, Action actionCome, Ref<StandingBase> standing = nullptr,
                       float speed = -1, Ease typeMove = Ease::OutQuad);
  virtual void FlyComePath(std::vector<Vec2> path, Vec2 posTrans, Action actionCome,
                           Ref<StandingBase> standing = nullptr, float speed = -1, Ease typeMove = Ease::OutQuad);
  void FlyToSlot(Vec2 posMiddle, Vec2 posTrans, int indexLayer, Action actionCome);
  void FlyToSlot(Vec2 posMiddle, Vec2 posTrans, int indexLayer, Action actionCome, Action actionComeDontDestry,
                 Action actionScaleDone = {});
  void ComeToGadern();
  virtual void FlyOutRandom(Ref<BirdBase> bird, bool isPlaySoundFly = true);
  virtual void FlyMerge(Vec2 posTrans, Action actionCome, float speed = -1, bool isSound = true,
                        bool isSetStateIdle = true);
  virtual void ActiveMatch2();
  virtual void LightingHit();

  // The body's clips. A replaced clip never reports its end.
  virtual void PlayAnim(std::string_view nameAnim, bool isLoop, Action actionDone = {});
  virtual void PlayAnimIdle();
  virtual void GroundingHandle(Vec2 posCome);
  // Lands the clip once the bird has come near the point.
  virtual void GroundingHandle2(Vec2 posCome);
  virtual void OnAnimEndDone(std::string_view finished);
  virtual void StopFlySound();
  virtual void DisableBody();
  virtual void ActiveBody();

  Vec2 Position() const { return GetNode().WorldPosition(); }
  Rig& Body() const { return *body; }
  Node& HitPoint() const { return *hitLaserPoint; }

  // The bird's kind. An egg gives the bird it hides a kind that matches none while it is shut.
  int id;
  const std::string icon;
  float speedMove = 5;
  float speedMoveToSlot = 5;
  float speedMoveInGadern = 1.5f;
  float speedMovePathInGadern = 0.8f;
  float speedMerge = 2.5f;
  float scaleBirdSlot = 0.7f;
  bool isBirdHasCover = false;
  bool isBirdInCover = false;
  bool isRoping = false;
  const Ref<FSMBird> fsm;
  StateBird state = StateBird::Idle;
  bool onGround = false;
  bool isBirdInGadern = false;
  bool isDie = false;
  bool isMatch2Done = false;
  Ref<CheckPointTran> checkPointIn;
  std::vector<Ref<ExtralLayer>> extralsLayer;
  std::vector<Ref<BirdBase>> birdsDependence;
  Action actionComeDontDestry;
  bool isCallSoundIdle;

 private:
  void OnFrame() override;
  void OnDestroy() override;
  void PlaySoundIdle();
  Routine FlyInLater(float delay, Vec2 posSpawn);
  Routine HideBodyLater();
  Routine GroundWhenNear(Vec2 posCome);
  // A bird that others hide keeps still, since the player would hardly see it move, and looks about once it is seen.
  bool IsKeptOutOfSight() const;
  Routine LookAboutOnceSeen();
  bool BeginFlight();
  void Drop(Vec2 posTrans, Action actionCome, Ref<StandingBase> standing);
  void Face(bool isRight);
  void PlayFlySound();

  const Ref<Node> scaleBody;
  const Ref<Rig> body;
  const Ref<ClickBirdClass> clickBirdClass;
  const Ref<TouchArea> collider2D;
  const Ref<Node> hitLaserPoint;
  AudioSource audioFlySource;
  AudioSource audioSourceIdle;
  AudioSource audioCallSource;
  float timmerCallSound = 0;
  float timmerSoundIdle = 0;
  float timmerDelayIdle = 0;
  int lockMoveCount = 0;
  int hasExtralCount = 0;
  int sortingOrder = 0;
  std::string layerName{bird_layer::kBird};
  Action readyAction;
  RoutineHandle flyInitRoutine;
  RoutineHandle dieRoutine;
  TweenHandle flySoundFade;
};

}  // namespace pelmora
