#pragma once

#include "engine/data/enum_names.h"
#include "platform/service.h"

namespace pelmora {

PELMORA_ENUM(HapticKind, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact);

// The device's vibration motor.
class Haptics : public Service<Haptics> {
 public:
  // While switched off, `Play` does nothing.
  virtual void SetEnabled(bool value) = 0;
  virtual void Play(HapticKind kind) = 0;
};

}  // namespace pelmora
