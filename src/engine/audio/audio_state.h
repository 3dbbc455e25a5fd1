#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"

namespace pelmora {

// What `Audio` and the sources share.
struct AudioState {
  static AudioState& Get();

  std::unique_ptr<Mixer> mixer;
  std::vector<Ref<AudioSource>> sounding;
  bool isSuspended = false;
};

}  // namespace pelmora
