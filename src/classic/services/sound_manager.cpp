/*
 * Plays the front end's effects and its background tune, each behind its own switch in
 * FrontEndConfigs, read at the moment of the call.
 */
#include "classic/services/sound_manager.h"

#include "classic/front_end_configs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace pelmora::classic {

void SoundManager::Play(const std::string& clip) {
  if (FrontEndConfigs::ThisRun().isSound) audioSound.PlayOneShot(clip);
}

void SoundManager::PlaySound_Voice(int index) {
  // Index 1 picks voice[0]; with the one default clip, 0 and 2 play nothing.
  if (index >= 1 && index <= std::ssize(voice)) Play(voice[index - 1]);
}

void MusicManagers::PlayMusicBG() {
  if (!FrontEndConfigs::ThisRun().isMusic) return;
  if (audioMusic.Clip().empty()) {
    // With no tune to choose from there is nothing to play.
    if (listBgMusic.empty()) return;
    const size_t index = Random::Index(listBgMusic.size());
    Log::Debug("random play {}", index);
    audioMusic.SetClip(listBgMusic[index]);
    audioMusic.SetLoop(true);
  }
  audioMusic.Stop();
  audioMusic.Play();
}

// Does nothing when no manager exists, so callers need no check.
void PlayFrontSound(void (SoundManager::*play)()) {
  if (const Ref<SoundManager> sound = SoundManager::Instance()) ((*sound).*play)();
}

}  // namespace pelmora::classic
