#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace pelmora {

struct VoiceSettings;

// Plays its own clip, and any number of one-shots over it, all at one volume and pitch. A clip is named by its file:
// "click" is audio/click.ogg, and an empty name plays nothing. Its sounds end when it is destroyed.
class AudioSource : public Object {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clip) : clip(std::move(clip)) {}
  ~AudioSource() override;

  // Has the workers read the lengths of clips that are soon to play, which their first play would otherwise read
  // from their files in its frame. What plays, and when, is the same either way.
  static void ReadLengthsAhead(std::span<const std::string_view> clips);

  const std::string& Clip() const { return clip; }
  // Another clip cuts off the one that was playing.
  void SetClip(std::string name);

  // Goes on with a paused clip, and otherwise starts it from the beginning.
  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(const std::string& name, float volumeScale = 1);
  // These four take in the one-shots.
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return volume; }
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool Loop() const { return loop; }
  void SetLoop(bool value);

 private:
  friend class Audio;

  // One sounding of a clip. Its time is counted here, not read from the device, so that a run can be repeated.
  struct Voice {
    uint64_t id;
    std::string clip;
    float volumeScale;
    double secondsIn;  // Negative while it waits to start.
    bool isOneShot;
    bool isPaused = false;
  };

  void Add(const std::string& name, float volumeScale, float delay, bool isOneShot);
  void Start(const Voice& voice) const;
  void StopClip();
  void Advance(double seconds);
  void Retune() const;
  VoiceSettings SettingsOf(const Voice& voice) const;

  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  std::vector<Voice> voices;
};

}  // namespace pelmora
