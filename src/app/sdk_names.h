#pragma once

namespace pelmora {

// Gives the in-house SDK the names that its wiring files use, and hands its three start-up hooks to the engine. Once a
// process is enough; a second call changes nothing.
void RegisterSdkNames();

}  // namespace pelmora
