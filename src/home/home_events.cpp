/*
 * Keeps one set of event hooks, created on first use, which Set replaces as a whole.
 */
#include "home/home_events.h"

namespace pelmora {
namespace {

HomeEvents& Named() {
  static HomeEvents events;
  return events;
}

}  // namespace

const HomeEvents& HomeEvents::Get() { return Named(); }

void HomeEvents::Set(const HomeEvents& events) { Named() = events; }

}  // namespace pelmora
