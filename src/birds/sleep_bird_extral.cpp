/*
 * Runs the sleeping birds and the alarm clock that wakes them, from level set-up to reset. Init
 * locks the birds on the listed perches and gives each a hidden marker; Appear later shows the
 * markers, starts the sleep animation and brings the clock to its bird. A merge involving the
 * clock's bird reaches CheckExtralHandle, while PlayAnimEnd lifts the clock and leads through Ring
 * to PutAwayLater. birdsSleep and ZsleepLst are parallel lists: entry i of one belongs to entry i
 * of the other, and both Appear and Ring rely on that.
 */
#include "birds/sleep_bird_extral.h"

#include "birds/extral_play_controller.h"
#include "birds/level.h"
#include "birds/map.h"
#include "engine/graphics/rig.h"
#include "engine/scene/template.h"

namespace pelmora {
namespace {

// Under its bird and far below the garden until it shows.
constexpr Vec2 kOutOfView{1, -45};
constexpr Vec2 kAppearAt{0, 1.5f};
// Measured in the space of the level's bird parent, because PlayAnimEnd moves the clock there
// before the rise starts.
constexpr Vec2 kRingAt{0, 2.5f};
constexpr float kBelowBird = 0.3f;
constexpr float kRiseTime = 0.7f;
constexpr float kRingScale = 2;
constexpr float kRingGrow = 0.3f;
constexpr float kRingFor = 2;
constexpr float kPutAway = 0.3f;
constexpr float kSleepVolume = 0.4f;

}  // namespace

SleepBirdExtral::SleepBirdExtral(const Links& ui)
    : HoldingExtral(ExtralPlayType::SleepBird),
      body(ui.body),
      clockSke(ui.clockSke),
      zSleepTemplate(ui.zSleepTemplate),
      clockLayer(ui.clockLayer) {}

// Reads extralValues as perch and kind in turn: 4, 2, 7, 1, 9 looks at perches 4 and 7 and drops
// the 9. Only the perch id is used here; the sleeper is whichever bird stands there.
void SleepBirdExtral::Init(const ExtralPlayData& entry, int index) {
  ExtralPlayBase::Init(entry, index);
  birdHasClock = data.birdParent;
  idBirdHasClock = birdHasClock ? birdHasClock->id : -1;
  if (birdHasClock) GetNode().SetParent(&birdHasClock->GetNode(), false);
  GetNode().SetLocalPosition(kOutOfView);
  Level& level = *Level::Instance();
  // Whole (perch, kind) pairs only: a lone value at the end names no bird.
  for (const auto& [perchId, kind] : bird_rules::Pairs(entry.extralValues, 0)) {
    const Ref<CheckPointTran> perch = level.map->FindById(perchId);
    // A perch that is not found or has no bird is skipped before either list grows, which keeps
    // the lists in step.
    if (!perch || !perch->birdOn) continue;
    BirdBase& sleeper = *perch->birdOn;
    sleeper.SetLockMove(true);
    sleeper.SetHasExtral(true);
    level.AddBirdHasExtral(sleeper.id, sleeper);
    Node& marker = Template::At(zSleepTemplate).Make(&sleeper.Body().GetNode());
    marker.SetLocalPosition({0, 0});
    // The marker stays hidden until Appear, though its layer is set up and handed to the bird now.
    marker.SetActive(false);
    if (auto* const layer = marker.Get<ExtralLayer>()) {
      layer->Init(LayerBase);
      sleeper.AddLayerExtral({*layer});
    }
    ZsleepLst.emplace_back(marker);
    birdsSleep.emplace_back(sleeper);
  }
  body->SetActive(false);
  clockLayer->Init(LayerBase);
  if (birdHasClock) birdHasClock->AddLayerExtral({clockLayer});
}

// Without a clock bird the wait ends at once and the token flight is skipped, but the sleepers
// still nod off and the obstacle still becomes ready.
Routine SleepBirdExtral::Appear() {
  co_await Until([this] { return !birdHasClock || birdHasClock->onGround; });
  body->SetActive(true);
  clockSke->ClearTracks();
  clockSke->Play("2-idle", true);
  // The sleepers nod off as the clock shows.
  for (size_t i = 0; i < birdsSleep.size(); ++i) {
    BirdBase& sleeper = *birdsSleep[i];
    // The looping sleep starts from the end of the one-shot animation, so the two follow each
    // other instead of overlapping.
    sleeper.PlayAnim(BirdBase::PRE_SLEEP, false, {&sleeper, [&sleeper] { sleeper.PlayAnim(BirdBase::SLEEP, true); }});
    ZsleepLst[i]->SetActive(true);
    sleeper.ReloadCurrentLayer();
  }
  if (!birdsSleep.empty()) PlaySound("bird_sleep", heldSource, kSleepVolume);
  if (birdHasClock) {
    bool isLanded = false;
    co_await BringToken(GetNode(), kAppearAt, *birdHasClock, {0, -kBelowBird}, [this, &isLanded] {
      // The exchange lets the sound play on the first call only, however often the callback runs.
      // The flag can be a local because the routine is suspended on this very flight.
      if (!std::exchange(isLanded, true)) PlaySound("clock_appear", tokenSource);
    });
  }
  ExtralPlayController& controller = *Level::Instance()->extralPlayController;
  if (IsCampaign()) controller.InitDestroyExtralButton(ExtralPlayType::SleepBird, *this);
  // Set before the controller is called, so that a readiness check made there can already count
  // this obstacle.
  isReady = true;
  controller.IsExtralsReady();
  if (birdHasClock) birdHasClock->ReloadCurrentLayer();
}

void SleepBirdExtral::CheckExtralHandle(BirdBase& bird, StandingBase* /*stand*/, bool isFlyMatch3,
                                        bool /*isUseManget*/) {
  // Any pair of the clock's kind solves it; the clock rings once its own bird has been paired.
  if (!isFlyMatch3 || bird.id != idBirdHasClock) return;
  SolveWhenMerged(birdHasClock);
}

// Takes the clock off its bird and sends it up to ring. The base class is told straight away,
// while the clock is still rising; waking the birds waits for the end of the move.
void SleepBirdExtral::PlayAnimEnd() {
  Node& clock = GetNode();
  clock.SetActive(true);
  clock.SetParent(&Level::Instance()->BirdParent(), true);
  // Must come before the new tweens: it clears whatever still moves the node, and placed later it
  // would stop the rise and Ring would not follow.
  clock.KillTweens();
  PlaySound("get_clock", tokenSource);
  clock.Tween().MoveLocal(kRingAt, kRiseTime).Ease(Ease::InBack).Then({this, [this] { Ring(); }});
  clock.SetScale(1);
  clock.Tween().Scale(kRingScale, kRingGrow);
  ExtralPlayBase::PlayAnimEnd();
}

// Runs when the rise ends, 0.7 s after PlayAnimEnd. The extral mark is taken off each sleeper at
// once, but its move lock stays until the waking animation is over.
void SleepBirdExtral::Ring() {
  PlaySound("clock_alarm", tokenSource);
  clockSke->ClearTracks();
  clockSke->Play("3-alarm", true);
  if (birdHasClock) birdHasClock->SetHasExtral(false);
  for (size_t i = 0; i < birdsSleep.size(); ++i) {
    BirdBase& sleeper = *birdsSleep[i];
    // Only a bird that has finished waking can be chosen.
    sleeper.PlayAnim(BirdBase::WAKE_UP, false, {&sleeper, [&sleeper] {
                                                  sleeper.SetLockMove(false);
                                                  sleeper.PlayAnimIdle();
                                                }});
    sleeper.SetHasExtral(false);
    ZsleepLst[i]->SetActive(false);
  }
  if (!birdsSleep.empty()) PlaySound("bird_wakeup", heldSource);
  StartRoutine(PutAwayLater());
}

// With 2 s of ringing and 0.3 s of shrinking, the clock is gone about 3 s after PlayAnimEnd began.
// isGone lives in the routine's own frame, which lasts until the tween has set it.
Routine SleepBirdExtral::PutAwayLater() {
  co_await Seconds(kRingFor);
  bool isGone = false;
  GetNode().Tween().Scale(0, kPutAway).Then({this, [&isGone] { isGone = true; }});
  co_await Until([&isGone] { return isGone; });
  body->SetActive(false);
  GetNode().SetActive(false);
}

// Frees the sleepers without the waking animation, then destroys the markers, which hang on the
// birds' bodies and so would not go with the clock's node.
void SleepBirdExtral::ResetExtral() {
  for (const Ref<BirdBase>& sleeper : birdsSleep) {
    if (!sleeper) continue;
    sleeper->SetLockMove(false);
    sleeper->PlayAnimIdle();
  }
  for (const Ref<Node>& marker : ZsleepLst) {
    if (marker) marker->Destroy();
  }
  ZsleepLst.clear();
  clockSke->GetNode().Destroy();
  GetNode().Destroy();
}

}  // namespace pelmora
