/*
 * One function-local static, created on first use, holds the value that Set overwrites and Get
 * reads.
 */
#include "home/online_player.h"

namespace pelmora {
namespace {

OnlinePlayer& Named() {
  static OnlinePlayer player;
  return player;
}

}  // namespace

const OnlinePlayer& OnlinePlayer::Get() { return Named(); }

void OnlinePlayer::Set(const OnlinePlayer& player) { Named() = player; }

}  // namespace pelmora
