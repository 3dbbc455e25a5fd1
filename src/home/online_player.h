#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {

// What the home screen and the events need of the player's online side, which the account, in the row above them,
// keeps.
struct OnlinePlayer {
  // The id that this device logs in with, or that of the account linked to it.
  std::string (*deviceId)() = nullptr;
  // An avatar or a flag, through the cache on disk. `onPicture` runs at most once, and not at all after a failure.
  void (*downloadPicture)(const std::string& url, bool isAvatar, Callback<const Sprite&> onPicture) = nullptr;
  // Suggests linking an account, which also names the player. `onClose` runs as the suggestion closes.
  void (*suggestLogin)(Action onClose) = nullptr;
  // A new story has begun, which the cloud record does not hold yet.
  void (*onNewStory)() = nullptr;

  // This run's, which the composition root fills from the account's row as the run starts.
  static const OnlinePlayer& Get() { return RunRecords::Of<OnlinePlayer>(); }
  static void Set(OnlinePlayer player) { RunRecords::Of<OnlinePlayer>() = player; }
};

}  // namespace pelmora
