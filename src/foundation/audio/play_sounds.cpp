/*
 * Ties a node's first frame, its enabling and its widget's events to the music manager's tracks
 * and effects.
 */
#include "foundation/audio/play_sounds.h"

#include "engine/ui/toggle.h"
#include "foundation/audio/music_manager.h"

namespace pelmora {

void PlayMusic::OnFirstFrame() { MusicManager::Instance()->PlayMusic(musicClip); }

void PlayOnShow::OnEnable() { PlaySound(audioClip); }

void PlaySoundOnClick::OnCreate() {
  // A toggle takes precedence: a node that has one never gets a button listener, even with the
  // flag off.
  if (Toggle* const toggle = GetNode().Get<Toggle>()) {
    if (isEnableSoundToggle) toggle->changed.Listen({this, &PlaySoundOnClick::Play});
  } else if (Button* const button = GetNode().Get<Button>()) {
    button->clicked.Listen({this, &PlaySoundOnClick::Play});
  }
}

void PlaySoundOnClick::Play() const { PlaySound(sound); }

}  // namespace pelmora
