#pragma once

namespace pelmora {

// Forgets, with a log line, each stored number that no play can have led to, so that it reads as its default. Done once
// at start-up, it lets the rest of the game count without guarding every sum.
void ForgetDamagedValues();

}  // namespace pelmora
