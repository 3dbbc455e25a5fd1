/*
 * Holds the one audio state that all sources share and steps the sources listed in it. Update
 * drops those that are gone or have no voices left, then advances the rest; Open and Close make
 * and free the mixer, without which the sources still keep time.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_state.h"

namespace pelmora {

// Never destroyed: a static source stops its sounds as it dies.
AudioState& AudioState::Get() {
  static auto* const state = new AudioState;
  return *state;
}

void Audio::Open() {
  if (!AudioState::Get().mixer) AudioState::Get().mixer = std::make_unique<Mixer>();
}

void Audio::Update(double seconds) {
  AudioState& state = AudioState::Get();
  if (state.isSuspended) return;
  std::erase_if(state.sounding, [](const Ref<AudioSource>& source) { return !source || source->voices.empty(); });
  // Walks a copy, because a listener to Played may start a sound on another source and so grow the
  // list.
  for (const Ref<AudioSource>& source : std::vector(state.sounding)) {
    if (source) source->Advance(seconds);
  }
}

void Audio::Close() { AudioState::Get().mixer.reset(); }

void Audio::SetSuspended(bool suspended) {
  // Set before the loop, since Retune reads it to work out each voice's settings.
  AudioState::Get().isSuspended = suspended;
  for (const Ref<AudioSource>& source : AudioState::Get().sounding) {
    if (source) source->Retune();
  }
}

Signal<const std::string&, float>& Audio::Played() {
  static Signal<const std::string&, float> played;
  return played;
}

}  // namespace pelmora
