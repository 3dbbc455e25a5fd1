/*
 * Plays the game's music and sounds through a few shared sources, with clip names and spacing
 * times read from data/audio.json. Music goes through SwitchTrack, while sounds go through
 * AudibleSource, which applies the player's switches, or through TakeTurn, which also keeps
 * repeats of one named sound apart. OnFrame has to run each frame, since it counts those pauses
 * down. PlaySound and PlayClickSound are shortcuts that do nothing while there is no manager.
 */
#include "foundation/audio/music_manager.h"

#include "engine/core/random.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {

MusicManager::MusicManager() {
  const Json audio = Assets::ReadJson("data/audio.json");
  winMusic = audio["winMusic"].AsString();
  loseMusic = audio["loseMusic"].AsString();
  BGMusicHome = audio["BGMusicHome"].AsString();
  BGMusicLevel = audio["BGMusicLevel"].AsString();
  clickSound = audio["clickSound"].AsString();
  coolDownLevelSource.SetClip(audio["coolDownLevel"].AsString());
  for (const auto& [key, entry] : audio["clips"].Members()) {
    // A key that matches no NameMusic is filed under None.
    const NameMusic name = ParseEnum<NameMusic>(key).value_or(NameMusic::None);
    clips[name] = {
        .name = name, .spaceDelayTime = entry["spaceDelayTime"].AsFloat(), .audioClip = entry["audioClip"].AsString()};
  }
  musicSource.SetLoop(true);
}

void MusicManager::Init() {
  SetMusicVolume(MusicVolume() * kMusicOnVolume);
  SetSoundVolume(SoundVolume());
}

// Counts down the pause of each sound that has played. With a pause of 0.05 and frames of 0.02 the
// timer goes 0.03, 0.01, -0.01, and is then set to 0 and put to rest.
void MusicManager::OnFrame() {
  for (auto& [name, data] : clips) {
    if (!data.isActiving) continue;
    data.timmer -= FrameTime::Delta();
    if (data.timmer < 0) {
      data.timmer = 0;
      data.isActiving = false;
    }
  }
}

float MusicManager::MusicVolume() { return UseProfile::OnMusic() ? 1 : 0; }

float MusicManager::SoundVolume() { return UseProfile::OnSound() ? 1 : 0; }

float MusicManager::MasterVolume() { return Prefs::GetFloat(MASTER_KEY); }

void MusicManager::SetMusicVolume(float volume) { musicSource.SetVolume(volume); }

void MusicManager::SetSoundVolume(float volume) {
  for (AudioSource* source : {&effectSource, &coolDownLevelSource, &soundUISource}) source->SetVolume(volume);
}

void MusicManager::PlayMusic(const std::string& clip) {
  // Asking again for the track that is already on leaves it running instead of starting it over.
  if (!IsNewTrack(clip)) return;
  SetMusicVolume(MusicVolume());
  SetSoundVolume(SoundVolume());
  SwitchTrack(clip);
}

void MusicManager::RandomizeMusic(std::span<const std::string> choices) {
  // An empty list has no element to pick, so this must come before the draw.
  if (choices.empty()) return;
  const std::string& clip = choices[Random::Index(choices.size())];
  if (IsNewTrack(clip)) SwitchTrack(clip);
}

void MusicManager::SwitchTrack(const std::string& clip) {
  currentMusic = clip;
  musicSource.Stop();
  musicSource.SetClip(clip);
  // currentMusic is already set during the delay, so a second request for this track does not
  // start the wait again.
  musicSource.PlayDelayed(delayTime);
}

void MusicManager::Restart(AudioSource& source, const std::string& clip) {
  source.SetClip(clip);
  source.Play();
}

// Returns null when the player has switched this kind of audio off; callers take that as "play
// nothing". Music follows the music switch and the rest the sound switch. Any value other than
// Music or Effect ends up on the UI source.
AudioSource* MusicManager::AudibleSource(SourceAudio source) {
  if (source == SourceAudio::Music) return UseProfile::OnMusic() ? &musicSource : nullptr;
  if (!UseProfile::OnSound()) return nullptr;
  return source == SourceAudio::Effect ? &effectSource : &soundUISource;
}

// Replaces the source's clip and starts it from the beginning, so it cuts off what that source was
// playing.
void MusicManager::PlaySingle(const std::string& clip, SourceAudio source) {
  AudioSource* const audible = AudibleSource(source);
  if (audible && !clip.empty()) Restart(*audible, clip);
}

void MusicManager::PlayOneShot(const std::string& clip, SourceAudio source) {
  if (AudioSource* const audible = AudibleSource(source)) audible->PlayOneShot(clip);
}

void MusicManager::RandomizeSfx(std::span<const std::string> choices) {
  if (choices.empty()) return;
  const std::string& clip = choices[Random::Index(choices.size())];
  // A new pitch is drawn on each call, so the same clip sounds a little different when it repeats.
  effectSource.SetPitch(Random::Range(lowPitchRange, highPitchRange));
  Restart(effectSource, clip);
}

// Needs the music switch on, in addition to the switch that AudibleSource checks for the source
// used.
void MusicManager::PlayJingle(const std::string& clip) {
  if (UseProfile::OnMusic()) PlaySingle(clip);
}

// Asks and books in one go: on true the pause has already started, so call it only when the sound
// will follow. A muted or unknown sound returns false and starts no pause. With a spaceDelayTime
// of 0.1, a second call within 0.1 seconds is refused.
bool MusicManager::TakeTurn(NameMusic name) {
  const auto found = clips.find(name);
  if (!UseProfile::OnSound() || found == clips.end() || found->second.timmer > 0) return false;
  MusicData& data = found->second;
  data.timmer = data.spaceDelayTime;
  data.isActiving = true;
  return true;
}

void MusicManager::PlayOneShot(NameMusic name) {
  // at() cannot throw here, because TakeTurn returns true only for a name found in clips.
  if (TakeTurn(name)) Restart(effectSource, clips.at(name).audioClip);
}

void MusicManager::PlayOneShot(NameMusic name, const std::string& clip) {
  if (TakeTurn(name)) Restart(effectSource, clip);
}

void MusicManager::PlayOneShot(NameMusic name, const std::string& clip, AudioSource& source) {
  if (TakeTurn(name)) PlayOneShot(clip, source);
}

// Passes the source's own pitch back in, so only its volume changes.
void MusicManager::PlayOneShot(const std::string& clip, AudioSource& source, float volume) {
  PlayOneShotWithPitch(clip, source, source.Pitch(), volume);
}

// Volume and pitch are written to the caller's source and stay there afterwards. Restart sets the
// clip and plays it from the start, so an earlier sound on the same source is cut off.
void MusicManager::PlayOneShotWithPitch(const std::string& clip, AudioSource& source, float pitch, float volume) {
  if (!UseProfile::OnSound()) return;
  source.SetVolume(volume);
  source.SetPitch(pitch);
  Restart(source, clip);
}

void MusicManager::PlayAudioSource(AudioSource& source, float volume) { PlayOneShot(source.Clip(), source, volume); }

void PlaySound(const std::string& clip) {
  if (const Ref<MusicManager> manager = MusicManager::Instance()) manager->PlayOneShot(clip);
}

void PlayClickSound() {
  if (const Ref<MusicManager> manager = MusicManager::Instance()) manager->PlayClickSound();
}

}  // namespace pelmora
