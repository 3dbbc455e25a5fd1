/*
 * Gives each object a slot and a serial number, by which an id can tell whether its object still
 * lives. The constructor writes the serial into the slot and the destructor clears it. Slots are
 * reused but serials are not: once serial 12 takes slot 3 from serial 7, the id {3, 7} reads as
 * dead.
 */
#include "engine/core/object.h"

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

#include "engine/core/type_name.h"

namespace pelmora {
namespace {

// Which object lives in each slot now; 0 for a free slot.
struct Registry {
  std::vector<uint64_t> serials;
  std::vector<uint32_t> freeSlots;
  uint64_t lastSerial = 0;
};

// Never destroyed: static objects die in no fixed order.
Registry& TheRegistry() {
  static auto* const registry = new Registry;
  return *registry;
}

}  // namespace

bool ObjectId::IsAlive() const { return serial != 0 && TheRegistry().serials[slot] == serial; }

Object::Object() {
  Registry& registry = TheRegistry();
  // A new slot goes through the free list too, so the code below handles both cases alike.
  if (registry.freeSlots.empty()) {
    registry.freeSlots.push_back(static_cast<uint32_t>(registry.serials.size()));
    registry.serials.push_back(0);
  }
  id = {registry.freeSlots.back(), ++registry.lastSerial};
  registry.freeSlots.pop_back();
  registry.serials[id.slot] = id.serial;
}

Object::~Object() {
  TheRegistry().serials[id.slot] = 0;
  TheRegistry().freeSlots.push_back(id.slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error(fmt::format("used a {} that is unset or destroyed", TypeName(pointerType)));
}

ObjectId Owner::IdOf(const Object* object) {
  if (!object) throw std::invalid_argument("a callback, routine or tween needs an owner, and was given none");
  return object->Id();
}

Owner Owner::Forever() {
  static const auto* const process = new Object;
  return process;
}

}  // namespace pelmora
