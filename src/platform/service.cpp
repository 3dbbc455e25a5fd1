/*
 * Names the interface in the error thrown when Get finds no back end.
 */
#include "platform/service.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace pelmora {

void ThrowNoService(const std::type_info& interface) {
  throw std::logic_error("no back end was picked for the service " + TypeName(interface));
}

}  // namespace pelmora
