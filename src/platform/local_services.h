#pragma once

namespace pelmora {

// Picks the local stand-in for every outside service. The data folder must be set.
void UseLocalServices();

}  // namespace pelmora
