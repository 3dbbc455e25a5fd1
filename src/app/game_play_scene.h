#pragma once

namespace pelmora {

// Names the gameplay scene, which this root puts together from the board, the bird line, the live events and the
// store's offers.
void RegisterGamePlayScene();

}  // namespace pelmora
