#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// The rows of a comma-separated text. A cell that begins with a double quote runs to the closing one and may hold
// commas and line breaks; inside it two quotes stand for one. Control characters before a row, and so empty lines,
// are skipped.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

}  // namespace pelmora
