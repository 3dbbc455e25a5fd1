/*
 * Gives board sounds their default: the clip plays under its own name.
 */
#include "board/board_owner.h"

#include "foundation/audio/music_manager.h"

namespace pelmora {

void BoardOwner::PlayBoardSound(const std::string& clip) { PlaySound(clip); }

}  // namespace pelmora
