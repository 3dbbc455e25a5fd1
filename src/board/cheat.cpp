/*
 * Edits the profile from a small panel: each control is tied to one method on the first frame, and
 * the methods write straight through UseProfile.
 */
#include "board/cheat.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/saturating.h"

namespace pelmora {
namespace {

constexpr int kLives = 5;
constexpr int kPlenty = 10'000'000;

}  // namespace

void cheat::OnFirstFrame() {
  ui.level->changed.Listen({this, &cheat::SetLevel});
  ui.livesBtn->clicked.Listen({this, &cheat::GiveLives});
  ui.coinsBtn->clicked.Listen({this, &cheat::GiveCoins});
  ui.itemsBtn->clicked.Listen({this, &cheat::GiveItem});
  // Only the panel is hidden. This component sits on the panel's parent, so OnFrame still hears
  // F1.
  ui.panel->SetActive(false);
}

void cheat::OnFrame() {
  if (Input::WasKeyPressed("f1")) ui.panel->SetActive(!ui.panel->IsActive());
}

void cheat::SetLevel(const std::string& text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) return;
  UseProfile::SetCurrentLevel(*number);
  // CampaignTileLevel::Start picks the level file by this second value, so both are set together.
  UseProfile::SetCurrentLevelPlay(*number);
}

void cheat::GiveLives() { UseProfile::SetHealth(kLives); }
// The sum stops at the limit of int, so repeated presses cannot wrap it to a negative number.
void cheat::GiveCoins() { UseProfile::SetCoin(SaturatingAdd(UseProfile::Coin(), kPlenty)); }

void cheat::GiveItem() {
  for (const GiftType type : {GiftType::FanItem, GiftType::MangetItem, GiftType::IceItem, GiftType::ReturnItem}) {
    UseProfile::AddItem(type, kPlenty);
  }
}

}  // namespace pelmora
