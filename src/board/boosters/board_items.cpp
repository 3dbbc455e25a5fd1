/*
 * Turns each booster of the board into one call on GameLevelManager. The flag passed along tells a
 * question from a use: BoardItem asks with false whether the booster could act now, and acts with
 * true. A new booster's Apply must therefore keep from carrying out its move when the flag is
 * false.
 */
#include "board/boosters/board_items.h"

#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/use_profile.h"
#include "services/segments/booster_settings.h"
#include "shell/widgets/item_ui.h"

namespace pelmora {
namespace {

constexpr int kCraneLoad = 3;

}  // namespace

bool BoardItem::ActiveItemHandle() {
  // A refusal by the board stays silent and goes back to the caller, who then does not charge for
  // it.
  if (!Apply(GameLevelManager::Get(), true)) return false;
  PlaySound(sound);
  return true;
}

bool BoardItem::IsCanUseItem() {
  // The board is asked last, once the lock and the stock allow a use.
  return IsUnlocked() && UseProfile::GetNumItem(typeItem) > 0 && Apply(GameLevelManager::Get(), false);
}

bool BoardItem::IsUnlocked() const { return UseProfile::CurrentLevel() >= UnlockLevelOf(typeItem); }

bool ReturnItem::Apply(GameLevelManager& board, bool isUse) { return board.SetUndo(isUse); }
bool MangetItem::Apply(GameLevelManager& board, bool isUse) { return board.SetSuggest(isUse); }
bool FanItem::Apply(GameLevelManager& board, bool isUse) { return board.SetShuffle(isUse); }
bool IceItem::Apply(GameLevelManager& board, bool isUse) { return board.SetCrane(isUse, kCraneLoad); }
bool AddSlotItem::Apply(GameLevelManager& board, bool isUse) { return board.AddSlotTouch(isUse); }

bool AddSlotItem::ActiveItemHandle() {
  // The button may be missing, hence the check. It closes before the board opens the place that it
  // stands on.
  if (const Ref<ItemUI> button = GamePlayController::Instance()->gameScene->GetItemUI(typeItem)) button->Close();
  return BoardItem::ActiveItemHandle();
}

}  // namespace pelmora
