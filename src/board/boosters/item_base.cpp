/*
 * Lets a booster act only while the level is being played.
 */
#include "board/boosters/item_base.h"

#include "board/game_play_controller.h"

namespace pelmora {

bool ItemBase::ActiveItem() { return GamePlayController::Instance()->IsPlaying() && ActiveItemHandle(); }

}  // namespace pelmora
