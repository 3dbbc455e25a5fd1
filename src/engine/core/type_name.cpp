/*
 * Demangles a type's name through the C++ ABI and drops the namespace at its front.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace pelmora {

std::string TypeName(const std::type_info& type) {
  constexpr std::string_view kNamespace = "pelmora::";
  // The demangler allocates with `malloc`, hence `free`; on failure it returns null and the raw
  // name serves.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  return name.starts_with(kNamespace) ? name.substr(kNamespace.size()) : name;
}

}  // namespace pelmora
