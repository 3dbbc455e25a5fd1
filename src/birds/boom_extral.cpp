/*
 * Runs a bomb that rides on a bird and counts moves down. Init sets the count and arms a routine
 * that waits for it to run low; PlayAnimAppear brings the bomb in, flies it to its bird and
 * reports it ready. CheckExtralHandle decides whether a bird sent defuses the bomb or costs it a
 * move, and at zero EndExtral sets it off. isEndExtral closes the counting in both outcomes, while
 * isBoomExplosied lets ReviveExtral tell an exploded bomb from one still whole.
 */
#include "birds/boom_extral.h"

#include <fmt/format.h>

#include "birds/bird_base.h"
#include "birds/extral_play_controller.h"
#include "birds/level.h"
#include "board/game_play_controller.h"
#include "engine/core/log.h"
#include "engine/graphics/label.h"
#include "engine/graphics/rig.h"
#include "foundation/audio/music_manager.h"

namespace pelmora {
namespace {

constexpr float kAppearScale = 3;
constexpr float kPulseScale = 1.1f;
constexpr float kIdlePulse = 0.7f;
constexpr float kWarningPulse = 0.35f;
constexpr float kLabelPulseScale = 1.2f;
constexpr float kLabelPulse = 0.25f;
constexpr float kLabelShow = 0.05f;
constexpr float kFlyDelay = 0.05f;
constexpr float kFlyTime = 0.25f;
constexpr float kShrinkTime = 0.2375f;
constexpr float kLoseDelay = 2;
constexpr int kForever = -1;
const Color kWarningColor{1, 0, 0, 1};

GamePlayController& Play() { return *GamePlayController::Instance(); }

}  // namespace

BoomExtral::BoomExtral(const Links& ui)
    : ExtralPlayBase(ExtralPlayType::Boom),
      boomSke(ui.boomSke),
      coolDownObj(ui.coolDownObj),
      coolDownTxt(ui.coolDownTxt),
      fxFuse(ui.fxFuse),
      fxExplosion(ui.fxExplosion),
      boomLayer(ui.boomLayer) {}

void BoomExtral::Init(const ExtralPlayData& entry, int index) {
  ExtralPlayBase::Init(entry, index);
  // The level refuses a bomb entry without its count before it gets here.
  timeCoolDown = entry.extralValues.empty() ? 0 : entry.extralValues.front();
  // Kept as the full count: ReturnExtralHandle does not go above it and ReviveExtral goes back to
  // it.
  startCoolDown = timeCoolDown;
  ShowCoolDown();
  coolDownObj->KillTweens();
  coolDownObj->SetScale(0);
  boomSke->GetNode().SetActive(false);
  fxFuse->SetActive(false);
  fxExplosion->SetActive(false);
  warningRoutine.Stop();
  warningRoutine = StartRoutine(WarnWhenLow());
  boomLayer->Init(LayerBase);
  if (data.birdParent) data.birdParent->AddLayerExtral({boomLayer});
  isEndExtral = false;
  isBoomExplosied = false;
}

// With a count of 6, the next move brings 5 and ends the wait. A bomb that begins at 5 or less can
// be warning before Appear has shown it, which is why Appear checks isWarning.
Routine BoomExtral::WarnWhenLow() {
  co_await Until([this] { return timeCoolDown <= kWarningMoves; });
  StartWarning();
}

void BoomExtral::StartWarning() {
  if (std::exchange(isWarning, true)) return;
  warningTweens.push_back(coolDownObj->Tween().Scale(kLabelPulseScale, kLabelPulse).Loops(kForever, Loop::Yoyo));
  warningTweens.push_back(coolDownTxt->Tween().Tint(kWarningColor, kLabelPulse).Loops(kForever, Loop::Yoyo));
  Node& body = boomSke->GetNode();
  // The idle pulse also drives the body's scale, so it has to go before the faster warning pulse
  // takes over.
  body.KillTweens();
  warningTweens.push_back(body.Tween().Scale(body.Scale() * kPulseScale, kWarningPulse).Loops(kForever, Loop::Yoyo));
}

void BoomExtral::PlayAnimAppear() {
  ExtralPlayBase::PlayAnimAppear();
  StartRoutine(Appear());
}

Routine BoomExtral::Appear() {
  co_await Until([this] { return !data.birdParent || data.birdParent->onGround; });
  Node& body = boomSke->GetNode();
  Node& root = GetNode();
  body.SetActive(true);
  root.SetParent(&Level::Instance()->BirdParent(), false);
  root.SetLocalPosition({0, 0});
  root.KillTweens();
  root.SetScale(kAppearScale);
  PlaySound("bomb_tick");
  bool isStarted = false;
  boomSke->Play("start", false, {this, [&isStarted] { isStarted = true; }});
  co_await Until([&isStarted] { return isStarted; });

  boomSke->Play("idle", true);
  // A warning already under way has its own pulses on the body and the count, and new tweens here
  // would fight them.
  if (!isWarning) {
    body.KillTweens();
    body.Tween().Scale(body.Scale() * kPulseScale, kIdlePulse).Loops(kForever, Loop::Yoyo);
  }
  fxFuse->SetActive(true);
  if (!isWarning) coolDownObj->Tween().Scale(1, kLabelShow);
  const Vec2 target = data.birdParent ? data.birdParent->Position() : root.WorldPosition();
  bool isArrived = false;
  root.Tween().MoveWorld(target, kFlyTime).Delay(kFlyDelay).Then({this, [&isArrived] { isArrived = true; }});
  root.Tween().Scale(1, kShrinkTime).Delay(kFlyDelay);
  co_await Until([&isArrived] { return isArrived; });

  ExtralPlayController& controller = *Level::Instance()->extralPlayController;
  if (IsCampaign()) controller.InitDestroyExtralButton(ExtralPlayType::Boom, *this);
  // Once landed, the bomb becomes a child of its bird and so moves with it.
  if (data.birdParent) {
    root.SetParent(&data.birdParent->GetNode(), false);
    root.SetLocalPosition({0, 0});
  }
  isReady = true;
  controller.IsExtralsReady();
  if (data.birdParent) data.birdParent->ReloadCurrentLayer();
}

void BoomExtral::CheckExtralHandle(BirdBase& bird, StandingBase* /*stand*/, bool isFlyMatch3, bool isUseManget) {
  if (isEndExtral) return;
  const Ref<BirdBase>& carrier = data.birdParent;
  // The id is the bird's kind, so a match of that kind defuses the bomb while its carrier is
  // outside the garden. Such a move costs nothing, nor does one made with isUseManget set.
  if (isFlyMatch3 && carrier && bird.id == carrier->id && !carrier->isBirdInGadern) {
    state = StateExtral::Success;
    // Closed at once, though the animation waits for the match to finish, so birds sent in between
    // no longer count.
    isEndExtral = true;
    m_ExtralSuccess.Stop();
    m_ExtralSuccess = StartRoutine(Defused());
    return;
  }
  if (!isUseManget) ActiveCoolDown();
}

Routine BoomExtral::Defused() {
  co_await Until([this] { return !data.birdParent || data.birdParent->isMatch2Done; });
  PlayAnimEnd();
}

// A count of 1 drops to 0 and sets the bomb off. An entry without a count starts at 0, so its
// first counted move gives -1, which is put back to 0 before it is shown.
void BoomExtral::ActiveCoolDown() {
  timeCoolDown -= 1;
  PlaySound("bomb_tick");
  if (timeCoolDown <= 0) {
    timeCoolDown = 0;
    EndExtral(false);
  }
  ShowCoolDown();
}

void BoomExtral::ShowCoolDown() { coolDownTxt->SetText(fmt::format("{}", timeCoolDown)); }

void BoomExtral::EndExtral(bool isDone) {
  if (isDone) {
    state = StateExtral::Success;
    return;
  }
  Log::Debug("============= Boom Lose");
  fxFuse->SetActive(false);
  fxExplosion->SetActive(true);
  fxExplosion->SetScale(0.3f);
  fxExplosion->Tween().Scale(1.4f, 0.35f).Ease(Ease::OutQuad);
  state = StateExtral::Fail;
  // The game state turns to Lose at once, but in the campaign the level's own Lose comes 2 seconds
  // later, which leaves the blast time to show.
  Play().SetState(StateGame::Lose);
  boomSke->GetNode().SetActive(false);
  coolDownObj->SetActive(false);
  if (data.birdParent) data.birdParent->DisableBody();
  PlaySound("bomb_explode");
  if (IsCampaign()) StartRoutine(LoseLater());
  isEndExtral = true;
  isBoomExplosied = true;
}

Routine BoomExtral::LoseLater() {
  co_await Seconds(kLoseDelay);
  fxExplosion->SetActive(false);
  Level::Instance()->Lose(0, true);
}

void BoomExtral::PlayAnimEnd() {
  Log::Debug("=============== Boom Done ");
  coolDownObj->SetActive(false);
  fxFuse->SetActive(false);
  Node& body = boomSke->GetNode();
  body.KillTweens();
  // Killing the body's tweens does not stop the loops on the count's scale and colour, so these
  // are ended through their handles.
  for (const TweenHandle& tween : warningTweens) tween.Kill();
  body.SetScale(1);
  boomSke->ClearTracks();
  boomSke->Play("fall", false, {this, [this] { boomSke->GetNode().SetActive(false); }});
  ExtralPlayBase::PlayAnimEnd();
  if (data.birdParent) data.birdParent->SetHasExtral(false);
}

// An exploded bomb does not come back: its bird regains its body, unless it was matched or has
// died. A bomb still running returns to its full count, say from 2 to 9, and a defused one stays
// closed because its state is no longer Life.
void BoomExtral::ReviveExtral() {
  BirdBase* const carrier = data.birdParent.Get();
  if (isBoomExplosied) {
    if (carrier && carrier->state != StateBird::Match3 && !carrier->isDie) carrier->ActiveBody();
    if (carrier) carrier->SetHasExtral(false);
    // Revived once, the bird is an ordinary bird; a second revive must not free it twice.
    isBoomExplosied = false;
    return;
  }
  if (state == StateExtral::Fail) return;
  timeCoolDown = startCoolDown;
  ShowCoolDown();
  if (state == StateExtral::Life) isEndExtral = false;
}

// Gives one move back, up to the full count: with 9 at the start, 4 becomes 5 and 9 stays 9.
void BoomExtral::ReturnExtralHandle() {
  timeCoolDown = std::min(timeCoolDown + 1, startCoolDown);
  ShowCoolDown();
}

void BoomExtral::ResetExtral() { GetNode().Destroy(); }

void BoomExtral::PlaySound(const std::string& clip) {
  if (MusicManager::SoundVolume() > 0) MusicManager::PlayOneShot(clip, audioBoomSource, 1);
}

void BoomExtral::OnDestroy() {
  StopRoutines();
  GetNode().KillTweens();
}

}  // namespace pelmora
