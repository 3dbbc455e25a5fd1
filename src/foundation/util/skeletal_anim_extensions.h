#pragma once

#include <string>
#include <vector>

#include "engine/graphics/rig.h"

namespace pelmora {

// Shortcuts over a rig. Their clips play on track 1, over whatever its owner plays on track 0.
class SkeletalAnimExtensions {
 public:
  using Skins = std::vector<std::string>;

  struct AnimInfo {
    std::string animName;
    bool loop = false;
    int priority = 0;
    float duration = 0;
  };

  // A rig is ready as soon as it has data, so only an override changes anything: it resets the rig.
  static void Initialize(Rig& rig, bool isOverride);

  // Starts a clip, unless it or one of a higher priority has yet to complete. Gives the clip that then plays.
  static AnimInfo SetAnimation(Rig& rig, const std::string& name, bool loop, const Action& onComplete = {},
                               int priority = 0);
  static void SetAnimation(Rig& rig, const std::string& name, const Skins& skinMix, bool loop, Action onComplete = {});
  static void SetAnimation(Rig& rig, const std::string& name, const Skins& skinMix, Color color, bool loop,
                           Action onComplete = {});
  // These two only dress the rig.
  static void SetAnimation(Rig& rig, const Skins& skinMix);
  static void SetAnimation(Rig& rig, const Skins& skinMix, Color color);
  // Tints the slots of the figure, and not what it holds.
  static void SetColor(Rig& rig, Color color);
};

// A marker with no behaviour.
class LoginClone : public Component {};

}  // namespace pelmora
