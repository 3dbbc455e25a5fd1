/*
 * Keeps one bird locked on a stand until the key of each of its locks has flown home. Init pairs
 * keys with the birds on the listed perches and makes keys and locks hidden; Appear then shuts the
 * stand and sends the keys out, and reports ready once they have landed. A match reported to
 * CheckExtralHandle clears one element and starts ExtralHandle, which waits for the merge and
 * calls FlyKey, whose chain of callbacks ends by releasing the held bird. These steps share
 * keyElements by index or reference, so it must not change size once Init is done.
 */
#include "birds/lock_stand_extral.h"

#include "birds/extral_play_controller.h"
#include "birds/key_flight.h"
#include "birds/level.h"
#include "birds/map.h"
#include "engine/graphics/rig.h"
#include "engine/scene/template.h"
#include "foundation/audio/music_manager.h"

namespace pelmora {
namespace {

using namespace key_flight;

// Where a key hangs once it has reached its bird: under its feet, as the cage's key.
constexpr Vec2 kKeyHangs = kKeyOnBird * 0.5f;

}  // namespace

PrisonLockStand::PrisonLockStand(const Links& ui)
    : body(ui.body),
      skeGrade(ui.skeGrade),
      parentLock(ui.parentLock),
      posLeftLock(ui.posLeftLock),
      posRightLock(ui.posRightLock) {}

void PrisonLockStand::PlayAnim(std::string_view nameAnim, bool isLoop, Action actionDone) {
  // The callback is dropped as well, so Appear, which waits for it, relies on the rig having its
  // data by then.
  if (!skeGrade->HasData()) return;
  skeGrade->ClearTracks();
  skeGrade->Play(nameAnim, isLoop, std::move(actionDone));
}

Vec2 PrisonLockStand::GetPosLock(int index, int maxLock) const {
  const Vec2 left = posLeftLock->WorldPosition();
  const Vec2 right = posRightLock->WorldPosition();
  return left + (right - left) * (static_cast<float>(index) / static_cast<float>(maxLock + 1));
}

LockStandExtral::LockStandExtral(const Links& ui)
    : HoldingExtral(ExtralPlayType::LockStand),
      keysTemplate(ui.keysTemplate),
      locksTemplate(ui.locksTemplate),
      currentPrison(ui.currentPrison),
      cageLayer(ui.cageLayer) {}

void LockStandExtral::Init(const ExtralPlayData& entry, int index) {
  ExtralPlayBase::Init(entry, index);
  // Paired with the one SetLockMove(false) at the end of FlyKey's callbacks.
  if (data.birdParent) data.birdParent->SetLockMove(true);
  keyElements.clear();
  totalLocked = numLocked = 0;
  Level& level = *Level::Instance();
  // Whole (perch, kind) pairs after the lead value, as the level checker reads them; the level has refused entries
  // with more keys than there are looks for.
  const std::vector<std::pair<int, int>> keys = bird_rules::Pairs(entry.extralValues, 1);
  keyElements.reserve(keys.size());
  // A pair whose perch is missing or has no bird is skipped but still uses up its look. With pairs
  // for perches 4, 9 and 2 and nobody on 9, the stand gets two elements, with the first and third
  // key looks and the skins skin-1 and skin-3.
  for (size_t a = 0; a < keys.size() && a < keysTemplate.size(); ++a) {
    const Ref<CheckPointTran> perch = level.map->FindById(keys[a].first);
    const Ref<BirdBase> bird = perch ? perch->birdOn : nullptr;
    if (!bird) continue;
    bird->SetHasExtral(true);
    Node& key = Template::At(keysTemplate[a]).Make(&bird->GetNode());
    key.SetLocalPosition(kKeyOnBird);
    key.SetActive(false);
    Rig& lock = Template::At(locksTemplate).Make<Rig>(currentPrison->parentLock.Get());
    const std::string skin = fmt::format("skin-{}", a + 1);
    if (lock.HasSkin(skin)) lock.SetSkin(skin);
    lock.GetNode().SetActive(false);
    keyElements.push_back({.id = bird->id, .key = key, .birdHasKey = bird, .lockObj = lock});
    // Counts only the pairs that found a bird, because numLocked is compared with it to tell the
    // last key; a skipped pair would leave a lock that no key can open.
    ++totalLocked;
  }
  currentPrison->body->SetActive(false);
  cageLayer->Init(LayerBase);
  if (data.birdParent) data.birdParent->AddLayerExtral({cageLayer});
}

Routine LockStandExtral::Appear() {
  co_await Until([this] { return !data.birdParent || data.birdParent->onGround; });
  currentPrison->body->SetActive(true);
  PlaySound("stand_lock", heldSource);
  // The flag lives in the routine's frame, so the callback's reference to it stays good while the
  // routine waits below.
  bool isShut = false;
  currentPrison->PlayAnim("lock", false, {this, [&isShut] { isShut = true; }});
  co_await Until([&isShut] { return isShut; });
  const int keys = std::ssize(keyElements);
  arrivedKeys = 0;
  // All keys show at once, grow, and fly each to its own bird.
  for (int k = 0; k < keys; ++k) {
    ShowKey(keyElements[k], k, keys);
    keyElements[k].key->Tween().Scale(kTokenScale, kGrow).Ease(Ease::OutBack).Then({this, [this, k] { KeyGrown(k); }});
  }
  // With no keys the condition already holds, and the stand becomes ready with an empty row.
  co_await Until([this, keys] { return arrivedKeys >= keys; });
  isReady = true;
  Level::Instance()->extralPlayController->IsExtralsReady();
  if (data.birdParent) data.birdParent->ReloadCurrentLayer();
}

void LockStandExtral::KeyGrown(int k) {
  // The target is worked out once, here, from where the bird is when the key has grown. Flight and
  // shrinking have the same delay, so the key starts back to its normal size just as it sets off.
  KeyElement& element = keyElements[k];
  Node& key = *element.key;
  key.Tween().MoveWorld(element.birdHasKey->Position() + kKeyHangs, kFlyTime).Delay(kFlyDelay).Then({this, [this, k] {
                                                                                                       KeyArrived(k);
                                                                                                     }});
  key.Tween().Scale(1, kShrinkTime).Delay(kFlyDelay);
  if (k == 0) PlaySound("key_appear", tokenSource);
}

void LockStandExtral::KeyArrived(int k) {
  KeyElement& element = keyElements[k];
  PlaySound("key_appear", tokenSource);
  // The bird may have gone during the flight. The key then stays where it landed but still counts
  // as arrived, so Appear's wait can end.
  if (element.birdHasKey) {
    element.key->SetParent(&element.birdHasKey->GetNode(), true);
    element.birdHasKey->ReloadCurrentLayer();
  }
  ++arrivedKeys;
}

void LockStandExtral::ShowKey(KeyElement& element, int k, int keys) {
  Level& level = *Level::Instance();
  level.AddBirdHasExtral(element.id, *element.birdHasKey);
  Rig& lock = *element.lockObj;
  Node& lockNode = lock.GetNode();
  lockNode.SetActive(true);
  lock.Play("start", false);
  // k counts from 0 and the row from 1; a 0 here would put the lock on the row's left end.
  lockNode.SetWorldPosition(currentPrison->GetPosLock(k + 1, keys));
  lockNode.SetParent(currentPrison->parentLock.Get(), true);
  if (auto* const layer = lockNode.Get<ExtralLayer>()) {
    layer->Init(LayerBase);
    if (data.birdParent) data.birdParent->AddLayerExtral({Ref<ExtralLayer>(layer)});
  }
  Node& key = *element.key;
  key.SetActive(true);
  key.SetParent(&level.BirdParent(), false);
  key.SetLocalPosition(kKeyAppearAt);
  // Older tweens must end before the scale is set, or they could go on changing the size from
  // which Appear makes the key grow.
  key.KillTweens();
  key.SetScale(0);
  if (auto* const layer = key.Get<ExtralLayer>()) {
    layer->Init(LayerBase);
    // The key's layer goes to its own bird, while the lock's went to the held bird. KeyArrived
    // reloads the first, Appear the second.
    element.birdHasKey->AddLayerExtral({Ref<ExtralLayer>(layer)});
  }
}

void LockStandExtral::CheckExtralHandle(BirdBase& bird, StandingBase* /*stand*/, bool isFlyMatch3,
                                        bool /*isUseManget*/) {
  if (!isFlyMatch3) return;
  // Ids are compared, not birds, so the bird reported need not be the one that carries the key.
  // The carrier must have its isBirdInGadern flag down, though, so a pair made from two other
  // birds of that id leaves the key hanging. One call clears at most one element.
  const auto found = std::ranges::find_if(keyElements, [&bird](const KeyElement& element) {
    return !element.isClear && element.id == bird.id && element.birdHasKey && !element.birdHasKey->isBirdInGadern;
  });
  if (found == keyElements.end()) return;
  // With three keys the count goes 1, 2, 3, and only the third call gets isEnd. The state turns to
  // Success at that moment, while the held bird stays locked until the stand has opened.
  const bool isEnd = ++numLocked >= totalLocked;
  if (isEnd) {
    finalBirdHasKey = bird;
    state = StateExtral::Success;
  }
  // Marked before the wait begins, so that a second report for the same id cannot pick this
  // element again.
  found->isClear = true;
  StartRoutine(ExtralHandle(*found, bird, isEnd));
}

Routine LockStandExtral::ExtralHandle(KeyElement& keyElement, Ref<BirdBase> bird, bool isEnd) {
  co_await Until([bird] { return !bird || bird->isMatch2Done; });
  FlyKey(keyElement, isEnd);
}

void LockStandExtral::FlyKey(KeyElement& keyElement, bool isEnd) {
  Node& key = *keyElement.key;
  const Vec2 from = key.WorldPosition();
  // Off the bird from here on, so the key no longer depends on what becomes of the bird's node.
  key.SetParent(&Level::Instance()->BirdParent(), true);
  key.SetActive(true);
  key.KillTweens();
  key.SetScale(1);
  key.Tween().Scale(kKeyLift, kKeyLiftTime).Then({this, [this] { PlaySound("get_key", tokenSource); }});
  const Vec2 to = keyElement.lockObj->GetNode().WorldPosition();
  const Ref<Node> keyRef = key;
  const Ref<Rig> lock = keyElement.lockObj;
  // Dividing the distance by the speed gives each key the same pace, so a key twice as far away
  // takes twice as long. The key is hidden on arrival, and only then does its lock open.
  key.Tween().MoveWorld(to, Distance(from, to) / kKeySpeed).Then({this, [this, keyRef, lock, isEnd] {
                                                                    if (keyRef) keyRef->SetActive(false);
                                                                    lock->Play(
                                                                        "unlock", false,
                                                                        {this, [this, isEnd] {
                                                                           // Earlier keys stop at their own lock; only the last
                                                                           // one goes on to open the stand.
                                                                           if (!isEnd) return;
                                                                           PlaySound("stand_open", heldSource);
                                                                           currentPrison->PlayAnim(
                                                                               "lock3", false,
                                                                               {this, [this] {
                                                                                  currentPrison->body->SetActive(false);
                                                                                  if (!data.birdParent) return;
                                                                                  data.birdParent->SetLockMove(false);
                                                                                  data.birdParent->SetHasExtral(false);
                                                                                }});
                                                                         }});
                                                                  }});
}

void LockStandExtral::PlayAnimEnd() {
  // Sends the keys all at once, without waiting for matches; the last in the list is given the
  // part of opening the stand.
  for (size_t i = 0; i < keyElements.size(); ++i) FlyKey(keyElements[i], i + 1 == keyElements.size());
  ExtralPlayBase::PlayAnimEnd();
}

void LockStandExtral::ResetExtral() {
  // The keys hang on their birds or on the level's bird parent, outside this node, so they have to
  // be destroyed one by one. The locks are under the stand and go with it.
  for (const KeyElement& element : keyElements) {
    if (element.key) element.key->Destroy();
  }
  GetNode().Destroy();
}

void LockStandExtral::PlaySound(const std::string& clip, AudioSource& source) {
  if (MusicManager::SoundVolume() > 0) MusicManager::PlayOneShot(clip, source, 1);
}

void LockStandExtral::OnDestroy() {
  StopRoutines();
  // The keys can outlive this object, and the callbacks of their tweens use it.
  for (const KeyElement& element : keyElements) {
    if (element.key) element.key->KillTweens();
  }
}

}  // namespace pelmora
