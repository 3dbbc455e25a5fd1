#pragma once

#include <string>
#include <typeinfo>

namespace pelmora {

// A type's name as written in the source, without the game's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace pelmora
