#pragma once

namespace pelmora {

// The composition root: the loading scene builds the game's root, makes the long-lived controllers of every row and
// names what the rows above the shell do at the root's moments.
void RegisterLoadingScene();

}  // namespace pelmora
