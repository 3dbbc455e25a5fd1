/*
 * Keeps a booster's tick in line with the flag in UseProfile: each change is written there first,
 * and UpdateUI then reads it back.
 */
#include "shell/popups/level/sellect_item_ui.h"

#include "engine/notices/event_bus.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"

namespace pelmora {

void SellectItemUI::Init(GiftType type) {
  EventBus::Listen(EventID::BUY_PRODUCT_SUCCESS, {this, [this] { InitState(); }});
  ItemUI::Init(type);
}

void SellectItemUI::InitState() {
  ItemUI::InitState();
  UpdateUI();
}

void SellectItemUI::UpdateUI() { tickedImg->SetActive(UseProfile::IsUseItem(typeItem)); }

// With none in stock and no unlimited use running, a tap opens the shop and leaves the flag alone;
// otherwise it flips the flag.
void SellectItemUI::UseItem() {
  if (IsLocked()) return;
  if (UseProfile::GetNumItem(typeItem) <= 0 && !UseProfile::IsUnlimitedItem(typeItem)) return OpenShop();
  UseProfile::UseItem(typeItem, !UseProfile::IsUseItem(typeItem));
  UpdateUI();
}

void SellectItemUI::ReloadItem(GiftType type) {
  if (type != typeItem) return;
  UseProfile::UseItem(type, true);
  InitState();
}

void SellectItemUI::LoadUnlimited() {
  ItemUI::LoadUnlimited();
  ui.addObj->SetActive(!isCooldowning && UseProfile::GetNumItem(typeItem) <= 0);
  UpdateUI();
}

}  // namespace pelmora
