#pragma once

#include <optional>
#include <string_view>

#include "app/app.h"

namespace pelmora {

// A window size such as "540x960". None unless both sides are within reason.
std::optional<Vec2> ParseWindowSize(std::string_view text);

// None when the flags asked only for the help or the version, which is then printed. Throws one line for a bad flag.
std::optional<AppOptions> ParseFlags(int argc, const char* const* argv);

}  // namespace pelmora
