#pragma once

namespace pelmora {

// The composition root: the loading scene builds the game's root, makes the long-lived controllers of every row and
// names what the rows above the shell do at the root's moments.
void RegisterLoadingScene();

// Names, for this run, what the lower rows reach of the higher ones through records that they own: what the profile
// asks of the services, who sends analytics events, the cache of pictures, the account as home and the events see it,
// the leaderboards, and the events on the home screen. The App calls it as each run begins, before anything asks.
void NameHooksBelow();

}  // namespace pelmora
