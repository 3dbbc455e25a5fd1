#include "app/outside_services.h"

namespace pelmora {

void PickOutsideServices() {}

}  // namespace pelmora
