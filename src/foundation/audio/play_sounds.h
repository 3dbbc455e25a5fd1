#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pelmora {

// Switches to a music track when its node first runs.
class PlayMusic : public Component {
 public:
  explicit PlayMusic(std::string musicClip) : musicClip(std::move(musicClip)) {}

 private:
  void OnFirstFrame() override;

  std::string musicClip;
};

// Plays an effect each time its node is shown.
class PlayOnShow : public Component {
 public:
  explicit PlayOnShow(std::string audioClip) : audioClip(std::move(audioClip)) {}

 private:
  void OnEnable() override;

  std::string audioClip;
};

// Plays an effect at each click of its node's button and, if asked to, at each change of its node's toggle.
class PlaySoundOnClick : public Component {
 public:
  explicit PlaySoundOnClick(std::string sound, bool isEnableSoundToggle = false)
      : sound(std::move(sound)), isEnableSoundToggle(isEnableSoundToggle) {}

 private:
  void OnCreate() override;
  void Play() const;

  std::string sound;
  bool isEnableSoundToggle;
};

}  // namespace pelmora
