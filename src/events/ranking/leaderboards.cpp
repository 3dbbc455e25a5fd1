/*
 * Keeps one Leaderboards table in a function-local static, built on first use; Set overwrites the
 * whole table.
 */
#include "events/ranking/leaderboards.h"

namespace pelmora {
namespace {

Leaderboards& Named() {
  static Leaderboards leaderboards;
  return leaderboards;
}

}  // namespace

const Leaderboards& Leaderboards::Get() { return Named(); }

void Leaderboards::Set(const Leaderboards& leaderboards) { Named() = leaderboards; }

}  // namespace pelmora
