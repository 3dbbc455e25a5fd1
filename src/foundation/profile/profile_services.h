#pragma once

#include <optional>
#include <string_view>

#include "foundation/profile/gift_type.h"

namespace pelmora {

// What the profile asks of the services above it, which the composition root names as each run starts
// (app/loading_scene_view.cpp); until then the profile asks nothing and tells nothing.
struct ProfileServices {
  // The seconds in which lost lives refill, or none while the segments wait for the remote configuration.
  std::optional<int> (*refillSeconds)() = nullptr;
  // The remote configuration's whole number under the key, or the fallback.
  int (*remoteInt)(std::string_view key, int fallback) = nullptr;
  // Tells analytics that the player gained or spent an amount.
  void (*resourceMoved)(GiftType type, ActionGiftType method, int value, std::string_view placement) = nullptr;

  static void Set(ProfileServices services);
  static const ProfileServices& Get();
};

}  // namespace pelmora
