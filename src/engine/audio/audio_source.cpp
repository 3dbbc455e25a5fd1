/*
 * Keeps each source's voices and counts their time here, while the mixer, if open, only receives
 * orders to make them heard. Add puts the source on the shared sounding list, through which
 * Audio::Update calls Advance to move the clocks, start delayed voices and drop finished ones.
 * Changes of volume, pitch, loop or pause are stored first and then sent on by Retune. Clip
 * lengths decide when a voice ends, so they are cached and can be read ahead by workers.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/audio_state.h"
#include "engine/audio/clip_reader.h"
#include "engine/core/main_thread.h"
#include "engine/storage/assets.h"

namespace pelmora {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 3;

std::string AssetOf(const std::string& clip) { return "audio/" + clip + ".ogg"; }

// The lengths of the clips that have played. Only the main thread sees it.
std::map<std::string, double>& Known() {
  static std::map<std::string, double> known;
  return known;
}

// The lengths read ahead by the workers, until a clip's first play takes its own. Only the main thread sees it.
std::map<std::string, std::shared_future<double>>& ReadAhead() {
  static std::map<std::string, std::shared_future<double>> pending;
  return pending;
}

// 0 for a clip that cannot be read. Opening a clip costs a frame a millisecond or two, so a length read ahead is taken
// if it is there; one still on its way is read here again rather than waited for, which gives the same.
double SecondsOf(const std::string& clip) {
  // A new entry starts at 0 and is filled in below. A clip that failed stays at 0, so it is
  // neither opened here nor reported a second time.
  const auto [entry, isNew] = Known().try_emplace(clip);
  if (!isNew) return entry->second;
  const auto ahead = ReadAhead().find(clip);
  const bool isRead =
      ahead != ReadAhead().end() && ahead->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  entry->second = isRead ? ahead->second.get() : ClipReader(Assets::PathOf(AssetOf(clip))).Seconds();
  // Dropped even if the worker is not done: it shares ownership of the promise and can still set
  // it with no one listening.
  if (ahead != ReadAhead().end()) ReadAhead().erase(ahead);
  if (entry->second == 0) Assets::ReportUnreadable(AssetOf(clip));
  return entry->second;
}

Mixer* OpenMixer() { return AudioState::Get().mixer.get(); }

}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::ReadLengthsAhead(std::span<const std::string_view> clips) {
  for (const std::string_view name : clips) {
    const std::string clip(name);
    if (Known().contains(clip) || ReadAhead().contains(clip)) continue;
    auto length = std::make_shared<std::promise<double>>();
    ReadAhead().emplace(clip, length->get_future().share());
    // The path is worked out here, and the worker gets only that and the promise, so neither map
    // is touched off the main thread.
    Workers::Run([length, path = Assets::PathOf(AssetOf(clip))] { length->set_value(ClipReader(path).Seconds()); });
  }
}

void AudioSource::SetClip(std::string name) {
  // Naming the same clip again leaves it playing.
  if (name != clip) StopClip();
  clip = std::move(name);
}

void AudioSource::Play() {
  // Only a paused clip of the source's own is resumed, and the paused one-shots with it. If
  // one-shots alone are paused, they stay so and the clip starts afresh.
  if (std::ranges::any_of(voices, [](const Voice& voice) { return !voice.isOneShot && voice.isPaused; })) {
    UnPause();
  } else {
    PlayDelayed(0);
  }
}

void AudioSource::PlayDelayed(float seconds) {
  // Keeps the source to one voice that is not a one-shot, which is why StopClip need look for no
  // more than the first.
  StopClip();
  Add(clip, 1, seconds, /*isOneShot=*/false);
}

void AudioSource::PlayOneShot(const std::string& name, float volumeScale) {
  Add(name, volumeScale, 0, /*isOneShot=*/true);
}

void AudioSource::Pause() {
  for (Voice& voice : voices) voice.isPaused = true;
  Retune();
}

void AudioSource::UnPause() {
  for (Voice& voice : voices) voice.isPaused = false;
  Retune();
}

void AudioSource::Stop() {
  if (Mixer* mixer = OpenMixer()) {
    for (const Voice& voice : voices) mixer->Stop(voice.id);
  }
  voices.clear();
}

// With no voices all_of is true, so this gives false. A voice still waiting out its delay counts
// as playing.
bool AudioSource::IsPlaying() const { return !std::ranges::all_of(voices, &Voice::isPaused); }

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  Retune();
}

void AudioSource::SetPitch(float value) {
  pitch = std::clamp(value, kLowestPitch, kHighestPitch);
  Retune();
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  Retune();
}

void AudioSource::Add(const std::string& name, float volumeScale, float delay, bool isOneShot) {
  static uint64_t lastId = 0;
  if (name.empty()) return;
  // The id counter is common to all sources, as they share one mixer. The clock starts at minus
  // the delay: 0.5 s gives -0.5, and a negative delay counts as none.
  const Voice voice{++lastId, name, volumeScale, -std::max(delay, 0.0f), isOneShot};
  voices.push_back(voice);
  std::vector<Ref<AudioSource>>& sounding = AudioState::Get().sounding;
  // A source listed twice would be advanced twice a frame and its clips would end early.
  if (std::ranges::find(sounding, Id(), &Ref<AudioSource>::Id) == sounding.end()) sounding.emplace_back(this);
  // Start gets the local copy, since a listener to Played may play on this source and move the
  // voices in memory.
  if (delay <= 0) Start(voice);
}

void AudioSource::Start(const Voice& voice) const {
  if (Mixer* mixer = OpenMixer()) mixer->Start(voice.id, Assets::PathOf(AssetOf(voice.clip)), SettingsOf(voice));
  // Posted with or without a mixer, so listeners hear of the same clips on a silent machine.
  Audio::Played().Post(voice.clip, SettingsOf(voice).gain);
}

void AudioSource::StopClip() {
  const auto own = std::ranges::find(voices, false, &Voice::isOneShot);
  if (own == voices.end()) return;
  if (Mixer* mixer = OpenMixer()) mixer->Stop(own->id);
  voices.erase(own);
}

void AudioSource::Advance(double seconds) {
  // Held as a copy and started after the loop, because Start's listeners may change the voices.
  // One is enough: one-shots have no delay, and there is a single voice besides them.
  std::optional<Voice> due;
  for (Voice& voice : voices) {
    if (voice.isPaused) continue;
    if (voice.secondsIn >= 0) {
      // Pitch speeds up the clip but not the delay: at pitch 2, a frame of 0.02 s moves the clip
      // on by 0.04 s.
      voice.secondsIn += seconds * pitch;
    } else {
      // Stops at exactly 0, so that the clip begins at its start: -0.01 plus 0.016 gives 0, not
      // 0.006.
      voice.secondsIn = std::min(voice.secondsIn + seconds, 0.0);
      if (voice.secondsIn == 0) due = voice;
    }
    const double length = SecondsOf(voice.clip);
    // Wrapping keeps a looping voice from being dropped below: at 2.1 s into a 2 s clip it goes
    // back to 0.1. A length of 0 is left out, as fmod would give NaN, and that voice is dropped.
    if (SettingsOf(voice).loops && length > 0 && voice.secondsIn > 0)
      voice.secondsIn = std::fmod(voice.secondsIn, length);
  }
  // The mixer is not told: it plays a clip to its true end by itself.
  std::erase_if(voices, [](const Voice& voice) { return voice.secondsIn >= SecondsOf(voice.clip); });
  if (due) Start(*due);
}

void AudioSource::Retune() const {
  if (Mixer* mixer = OpenMixer()) {
    for (const Voice& voice : voices) mixer->Change(voice.id, SettingsOf(voice));
  }
}

// Suspension is combined with the voice's own pause only here, so a voice paused by its source
// stays paused when the game comes back.
VoiceSettings AudioSource::SettingsOf(const Voice& voice) const {
  return {.gain = volume * voice.volumeScale,
          .pitch = pitch,
          .loops = loop && !voice.isOneShot,
          .isPaused = voice.isPaused || AudioState::Get().isSuspended};
}

}  // namespace pelmora
