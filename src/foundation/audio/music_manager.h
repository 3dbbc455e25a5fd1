#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/data/enum_names.h"
#include "foundation/util/singleton.h"

namespace pelmora {

// The effects that may not sound again too soon.
PELMORA_ENUM(NameMusic, None, Fly, FlyOut, Idle, Beep, AppearStar, StarClaim, WrongMove);

// One such effect, and how long it must still keep quiet.
struct MusicData {
  NameMusic name = NameMusic::None;
  float spaceDelayTime = 0;
  float timmer = 0;
  bool isActiving = false;
  std::string audioClip;
};

// The game's music and sounds, which follow the player's two audio settings. A clip is named by its file in audio/;
// which clip serves what is set in data/audio.json.
class MusicManager : public Singleton<MusicManager> {
 public:
  enum class SourceAudio { Music, Effect, UI };

  static constexpr std::string_view MASTER_KEY = "MASTER_KEY";
  static constexpr float kMusicOnVolume = 0.7f;

  MusicManager();
  void Init();

  // Volumes. The first two are 1 or 0, as the settings are on or off. The master volume cannot be changed.
  static float MusicVolume();
  static float SoundVolume();
  static float MasterVolume();
  static void SetMasterVolume(float) {}
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);

  // Music.
  void PlayBGMusicHome() { Restart(musicSource, BGMusicHome); }
  void PlayBGMusicLevel() { Restart(musicSource, BGMusicLevel); }
  // These two switch after a short silence, and do nothing for the track that they last started.
  void PlayMusic(const std::string& clip);
  void RandomizeMusic(std::span<const std::string> choices);
  void StopMusic() { musicSource.Stop(); }
  void PauseMusic() { musicSource.Pause(); }
  void UnPauseMusic() { musicSource.UnPause(); }
  void PauseBGMusic() { PauseMusic(); }
  void ResumeBGMusic() { UnPauseMusic(); }
  bool IsMusicPlaying() const { return musicSource.IsPlaying(); }

  // Effects on the manager's own sources. `PlaySingle` cuts off the source's last clip; `PlayOneShot` plays over it.
  void PlaySingle(const std::string& clip, SourceAudio source = SourceAudio::Effect);
  void PlayOneShot(const std::string& clip, SourceAudio source = SourceAudio::Effect);
  void RandomizeSfx(std::span<const std::string> choices);
  void PlayClickSound() { PlaySingle(clickSound, SourceAudio::UI); }
  // Jingles need both music and sound to be on.
  void PlayWinSound() { PlayJingle(winMusic); }
  void PlayLoseSound() { PlayJingle(loseMusic); }
  void PlayCoolDownSoundSource() { coolDownLevelSource.Play(); }
  void PauseCoolDownSoundSource() { coolDownLevelSource.Pause(); }

  // Named effects. One that is asked for again within its spacing is dropped.
  void PlayOneShot(NameMusic name);
  void PlayOneShot(NameMusic name, const std::string& clip);
  void PlayOneShot(NameMusic name, const std::string& clip, AudioSource& source);

  // Effects on the caller's source, in place of what it was playing.
  static void PlayOneShot(const std::string& clip, AudioSource& source, float volume = 1);
  static void PlayOneShotWithPitch(const std::string& clip, AudioSource& source, float pitch, float volume = 1);
  static void PlayAudioSource(AudioSource& source, float volume = 1);

  AudioSource effectSource;
  AudioSource musicSource;
  AudioSource soundUISource;
  AudioSource coolDownLevelSource;

 private:
  static constexpr float lowPitchRange = 0.95f;
  static constexpr float highPitchRange = 1.05f;
  static constexpr float delayTime = 0.5f;

  void OnFrame() override;

  static void Restart(AudioSource& source, const std::string& clip);
  // None when the setting for that source is off.
  AudioSource* AudibleSource(SourceAudio source);
  bool IsNewTrack(const std::string& clip) const { return !clip.empty() && clip != currentMusic; }
  void SwitchTrack(const std::string& clip);
  void PlayJingle(const std::string& clip);
  bool TakeTurn(NameMusic name);

  std::map<NameMusic, MusicData> clips;
  std::string winMusic;
  std::string loseMusic;
  std::string BGMusicHome;
  std::string BGMusicLevel;
  std::string clickSound;
  std::string currentMusic;
};

// Short ways to the manager, for the two things that nearly every screen asks of it. Silent where there is none.
void PlaySound(const std::string& clip);
void PlayClickSound();

}  // namespace pelmora
