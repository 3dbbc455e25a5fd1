#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace pelmora {

// What the home screen and the events need of the player's online side. The account, in the row above them, names
// these.
struct OnlinePlayer {
  // The id that this device logs in with, or that of the account linked to it.
  std::string (*deviceId)() = nullptr;
  // An avatar or a flag, through the cache on disk. `onPicture` runs at most once, and not at all after a failure.
  void (*downloadPicture)(const std::string& url, bool isAvatar, Callback<const Sprite&> onPicture) = nullptr;
  // Suggests linking an account, which also names the player. `onClose` runs as the suggestion closes.
  void (*suggestLogin)(Action onClose) = nullptr;
  // A new story has begun, which the cloud record does not hold yet.
  void (*onNewStory)() = nullptr;

  // Defined in the account's row.
  static const OnlinePlayer& Get();
};

}  // namespace pelmora
