/*
 * Runs a booster's button from the profile: `InitState` redraws stock, badges and lock, and
 * `LoadUnlimited` starts the countdown that `OnFrame` runs. A tap goes through `OnTap` to
 * `UseItem`, which does nothing when locked, opens the shop when there is neither stock nor
 * unlimited use, and otherwise asks the level to use the booster. A purchase notice brings the
 * button back to `InitState`.
 */
#include "shell/widgets/item_ui.h"

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/time_manager.h"
#include "services/segments/booster_settings.h"
#include "shell/game_controller.h"
#include "shell/popups/buy_item_box.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

constexpr float kExtraSlotIconScale = 1.61f;
constexpr float kBurstSize = 300;

constexpr float kHintScale = 1.2f;
constexpr float kHintScaleTime = 0.3f;
constexpr float kRockDegrees = 20;
constexpr float kRockTime = 0.15f;
constexpr int kRockLegs = 6;
constexpr float kHintRest = 0.8f;

constexpr float kCloseSwell = 1.1f;
constexpr float kCloseTime = 0.3f;

}  // namespace

void ItemUI::Init(GiftType type) {
  // The payload must hold a `GiftType`, since `std::any_cast` throws on any other type. Nothing
  // here forgets earlier listeners, so a second `Init` could double them.
  EventBus::Listen(EventID::BUYED_ITEM,
                   {this, [this](const Payload& bought) { ReloadItem(std::any_cast<GiftType>(bought)); }});
  typeItem = type;
  // Must be set before `InitState`, which compares it with the player's level. A booster unlocking
  // at level 5 is locked at 4 and open at 5.
  levelUnlock = UnlockLevelOf(type);
  ui.iconItemImg->SetSprite(GiftDatabase::GetIconItem(type));
  if (type == GiftType::AddSlotItem) {
    ui.bgItem->SetEnabled(false);
    ui.bgLock->SetEnabled(false);
    ui.iconItemImg->GetNode().SetScale(kExtraSlotIconScale);
    // Its picture has a plus of its own in the badge's corner.
    for (const Ref<Node>& badge : {Ref<Node>(ui.useObj), Ref<Node>(ui.addObj)}) badge->SetY(-badge->Position().y);
  }
  ui.useBtn->clicked.Listen({this, &ItemUI::OnTap});
  ui.lockObj->clicked.Listen({this, &ItemUI::OnTap});
  InitState();
}

bool ItemUI::IsLocked() const { return UseProfile::CurrentLevel() < levelUnlock; }

void ItemUI::InitState() {
  const int stock = UseProfile::GetNumItem(typeItem);
  ui.numItemTxt->SetText(std::to_string(stock));
  ui.useObj->SetActive(stock > 0);
  ui.addObj->SetActive(stock <= 0);
  ui.levelUnlockTxt->SetText(Localize("s_unlock_level", levelUnlock));
  ui.lockObj->SetActive(IsLocked());
  ui.bodyUnlock->SetActive(!IsLocked());
  LoadUnlimited();
}

void ItemUI::LoadUnlimited() {
  isCooldowning = UseProfile::IsUnlimitedItem(typeItem);
  ui.unlimitedObj->SetActive(isCooldowning);
  if (!isCooldowning) return;
  coolDownTime =
      static_cast<float>(TimeManager::CaculateTime(Clock::Now(), UseProfile::GetTimeEndUnlimitedItem(typeItem)));
}

void ItemUI::OnFrame() {
  if (!isCooldowning) return;
  coolDownTime -= FrameTime::Delta(TimeKind::Real);
  ui.timeCoolDownUnlimited->SetText(TimeManager::ShowTime2(static_cast<int64_t>(coolDownTime)));
  // Reads the profile again instead of just hiding the timer, so unlimited time that was extended
  // meanwhile goes on counting.
  if (coolDownTime <= 0) LoadUnlimited();
}

void ItemUI::OnTap() {
  if (isClosed) return;
  UseItem();
  // Comes after `UseItem`, so listeners see the result of the tap, and also hear of taps that used
  // nothing.
  tapped.Post();
}

void ItemUI::UseItem() {
  if (IsLocked()) return;
  if (UseProfile::GetNumItem(typeItem) <= 0 && !UseProfile::IsUnlimitedItem(typeItem)) return OpenShop();

  const GameController::Run::Level& level = GameController::ThisRun().level;
  // One is taken from the stock only if the level accepts the booster. A refusal leaves stock and
  // picture as they were.
  if (level.useBooster(typeItem)) {
    GiftDatabase::Claim(typeItem, -1, Reason::in_campain_level);
    InitState();
    skin::PlayOnce(GetNode(), {.size = kBurstSize, .effect = skin::Effect::Burst});
    level.nextBoosterLesson();
  }
  // The booster button's trace lines read as they always have, odd as some look, since searches of old logs look for
  // them.
  Log::Debug("Suggest C {}", UseProfile::ThisRun().hadBuySuggest);
  if (!UseProfile::ThisRun().hadBuySuggest) level.boosterTapped(typeItem);
}

void ItemUI::OpenShop() {
  BuyItemBox& box = BuyItemBox::Setup();
  box.Show(typeItem);
  // An empty action means there is nothing to resume, and the box's close handler is then left
  // alone.
  if (const Action resume = GameController::ThisRun().level.pauseForPopup()) box.OnCloseBox = resume;
}

void ItemUI::ReloadItem(GiftType type) {
  if (type == typeItem) InitState();
}

void ItemUI::SuggetUseItem(bool isOn) {
  suggetUseSequence.Kill();
  // A killed sequence leaves the icon wherever it was, so it is put straight both for a new hint
  // and for none.
  ui.iconScaleObj->SetScale(1).SetRotation(0);
  ui.fxSuggetUse->SetActive(isOn);
  if (!isOn) return;

  ui.fxSuggetUse->SetSprite(hightLightItem);
  const NodeTweener icon = ui.iconScaleObj->Tween();
  suggetUseSequence = Sequence(this)
                          .Append(icon.Scale(kHintScale, kHintScaleTime))
                          .Append(icon.Turn(kRockDegrees, kRockTime).Loops(kRockLegs, Loop::Yoyo))
                          .Append(icon.Scale(1, kHintScaleTime))
                          .Interval(kHintRest)
                          .Loops(kEndless);
}

void ItemUI::Close() {
  // Sets the flag before the animation, so taps during it are ignored and a second `Close` does
  // not start another.
  if (std::exchange(isClosed, true)) return;
  Sequence(this)
      .Append(Tween().Scale(GetNode().Scale() * kCloseSwell, kCloseTime))
      .Append(Tween().Scale(0, kCloseTime))
      .Then({this, [this] { SetActive(false); }});
}

}  // namespace pelmora
