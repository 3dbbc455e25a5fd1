/*
 * Registers the router with the service registry on each call, then resolves it from there.
 */
#include "foundation/util/game_utils.h"

#include "engine/notices/service_registry.h"

namespace pelmora {

MessageRouter& GameUtils::Router() {
  ServiceRegistry::Register<MessageRouter>(ServiceRegistry::Lifetime::MultiScene);
  return *ServiceRegistry::Resolve<MessageRouter>();
}

}  // namespace pelmora
