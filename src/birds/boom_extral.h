#pragma once

#include "birds/bird_base.h"
#include "birds/extral_play_base.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace pelmora {

class Label;
class Rig;

// A bomb on one bird that counts the player's moves down. Every bird sent into the house takes a move, unless it
// pairs the bomb's bird; at none left the bomb goes off and the level is lost. Pairing its bird defuses it.
class BoomExtral : public ExtralPlayBase {
 public:
  // The count at which the bomb starts to pulse and its number turns red.
  static constexpr float kWarningMoves = 5;

  struct Links {
    Link<Rig> boomSke;
    Link<Node> coolDownObj;
    Link<Label> coolDownTxt;
    Link<Node> fxFuse;
    Link<Node> fxExplosion;
    Link<ExtralLayer> boomLayer;
  };

  explicit BoomExtral(const Links& ui);

  void Init(const ExtralPlayData& entry, int index) override;
  void CheckExtralHandle(BirdBase& bird, StandingBase* stand, bool isFlyMatch3, bool isUseManget) override;
  void ReturnExtralHandle() override;
  void EndExtral(bool isDone) override;
  void PlayAnimAppear() override;
  void PlayAnimEnd() override;
  void ResetExtral() override;
  void ReviveExtral() override;

  float TimeCoolDown() const { return timeCoolDown; }
  bool IsEndExtral() const { return isEndExtral; }
  bool IsWarning() const { return isWarning; }

 private:
  void ActiveCoolDown();
  void ShowCoolDown();
  void StartWarning();
  void PlaySound(const std::string& clip);
  Routine Appear();
  Routine WarnWhenLow();
  Routine Defused();
  Routine LoseLater();
  void OnDestroy() override;

  float timeCoolDown = 0;
  float startCoolDown = 0;
  const Ref<Rig> boomSke;
  const Ref<Node> coolDownObj;
  const Ref<Label> coolDownTxt;
  const Ref<Node> fxFuse;
  const Ref<Node> fxExplosion;
  const Ref<ExtralLayer> boomLayer;
  AudioSource audioBoomSource;
  bool isEndExtral = false;
  bool isBoomExplosied = false;
  bool isWarning = false;
  RoutineHandle warningRoutine;
  std::vector<TweenHandle> warningTweens;
};

}  // namespace pelmora
