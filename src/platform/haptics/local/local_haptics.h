#pragma once

#include "engine/core/signal.h"
#include "platform/haptics/haptics.h"

namespace pelmora {

// A desktop has no motor, so a pulse is only announced.
class LocalHaptics final : public Haptics {
 public:
  void SetEnabled(bool value) override { isEnabled = value; }
  void Play(HapticKind kind) override {
    if (isEnabled) played.Post(kind);
  }

  Signal<HapticKind> played;

 private:
  bool isEnabled = true;
};

}  // namespace pelmora
