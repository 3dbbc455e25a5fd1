#pragma once

#include <functional>

#include "birds/level_config.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace pelmora {

class BirdBase;
class StandingBase;

PELMORA_ENUM(StateExtral, Appear, Life, Success, Fail);

// An obstacle of a bird-pair level: a bomb, a cage, an egg, sleeping birds, ropes or a locked stand. Each type
// derives from this and is made from its template when the level's birds have landed.
class ExtralPlayBase : public Component {
 public:
  // The type that this obstacle's template implements.
  explicit ExtralPlayBase(ExtralPlayType type) { data.type = type; }

  virtual void Init(const ExtralPlayData& entry, int index);
  virtual void ApearExtral() { PlayAnimAppear(); }
  // One placement of a bird into the house.
  virtual void CheckExtralHandle(BirdBase& bird, StandingBase* stand, bool isFlyMatch3, bool isUseManget) = 0;
  virtual void ReturnExtralHandle() = 0;
  // The hooks with empty bodies do nothing unless an obstacle has something to show or keep at that moment.
  virtual void ReAppearExtral(int /*idBird*/, int /*idStand*/) {}
  virtual void EndExtral(bool isDone) { state = isDone ? StateExtral::Success : StateExtral::Fail; }
  virtual void DestroyExtrals();
  virtual void OnUpdate() {}
  virtual void PlayAnimAppear() { state = StateExtral::Life; }
  virtual void PlayAnimEnd() {}
  virtual void ResetExtral() = 0;
  virtual void ReviveExtral() {}

  void CheckExtral(BirdBase& bird, StandingBase* stand, bool isFlyMatch3, bool isUseManget);
  void ReturnExtral();

  int id = 0;
  ExtralPlayData data;
  StateExtral state = StateExtral::Appear;
  bool isReady = false;
  int LayerBase = 0;

 protected:
  // Whether the level is the campaign's own, where an obstacle may offer the button that removes it.
  static bool IsCampaign();
  // A key, a hammer or a clock comes to its bird: it shows at a point of the level's bird root, grows, then flies onto
  // the bird as it shrinks, and stays there under it. `playSound` runs as it sets off and as it lands.
  Routine BringToken(Node& token, Vec2 appearAt, BirdBase& bird, Vec2 onBird, std::function<void()> playSound);
  // The bird on the perch that the level file numbers, marked as carrying this obstacle's key or hammer, which hangs
  // under it at `onBird`; none where the perch is unknown or empty.
  static Ref<BirdBase> HangToken(float perch, Node& token, Vec2 onBird);

  // Solved: the obstacle turns `Success` and runs its end once the deciding bird's pair has merged. A new solved step
  // stops the one before.
  void SolveWhenMerged(Ref<BirdBase> decider);
  // At the clip's own balance, unless the player has turned the sound off.
  static void PlaySound(const std::string& clip, AudioSource& source, float volume = 1);

  // Stops a running solved step before a new one starts.
  RoutineHandle m_ExtralSuccess;

 private:
  Routine EndWhenMerged(Ref<BirdBase> decider);
  void OnFrame() override;
  void OnDestroy() override { StopRoutines(); }
};

// An obstacle that holds a bird until pairs of the right kinds open it: the cage, the egg, the sleeping birds and the
// locked stand. It shows once the bird that it stands on has landed, and its token (a key, the hammer, the clock)
// rides on another bird until it is needed.
class HoldingExtral : public ExtralPlayBase {
 public:
  using ExtralPlayBase::ExtralPlayBase;

  void PlayAnimAppear() final;
  // A bird sent back from the house had moved none of its tokens, so there is nothing to take back.
  void ReturnExtralHandle() final {}

 protected:
  // Waits for its bird to land, then shows the obstacle.
  virtual Routine Appear() = 0;

  // The sound of the held side (the cage, the egg, the sleepers) and of the token.
  AudioSource heldSource;
  AudioSource tokenSource;
};

}  // namespace pelmora
