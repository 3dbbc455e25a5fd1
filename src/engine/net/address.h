#pragma once

#include <string>
#include <string_view>

namespace pelmora {

// Escapes what cannot stand in a web address, and leaves its punctuation and earlier escapes alone.
std::string EscapeAddress(std::string_view address);
// Escapes a value so that it stays one step of a path, or one value of a query.
std::string EscapeAddressPart(std::string_view value);
// The same for a whole path, whose slashes stay.
std::string EscapeAddressPath(std::string_view path);

}  // namespace pelmora
