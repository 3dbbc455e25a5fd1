#pragma once

namespace pelmora {

// Chooses what stands behind each interface of `platform/`. A real service replaces its stand-in here.
void PickOutsideServices();

}  // namespace pelmora
