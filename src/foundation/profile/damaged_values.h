#pragma once

#include <cstdint>
#include <string_view>

namespace pelmora {

// Whether play can lead to this value of the number stored under `key`. A cloud record's numbers pass the same test.
bool IsPlausibleNumber(std::string_view key, int64_t value);

// Forgets, with a log line, each stored number that no play can have led to, so that it reads as its default. Done once
// at start-up, it lets the rest of the game count without guarding every sum.
void ForgetDamagedValues();

}  // namespace pelmora
