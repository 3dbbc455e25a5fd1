// What the device around the game was asked to do: the clock that the player may change, the addresses opened and the
// sounds played.
#include "engine/system/device.h"

#include <algorithm>
#include <cstdint>

#include "drive/vocabulary.h"
#include "engine/audio/audio.h"
#include "engine/time/clock.h"

namespace pelmora::drive {
namespace {

// Each sound names its clip by its place among those heard, since a long start, such as the bench's hundred levels in
// a single process, plays tens of thousands of sounds from a few dozen clips.
struct Sound {
  uint32_t clip = 0;
  float volume = 0;
};

struct Sounds {
  std::vector<std::string> clips;
  std::vector<Sound> played;

  void Add(const std::string& clip, float volume) {
    auto found = std::ranges::find(clips, clip);
    if (found == clips.end()) found = clips.insert(found, clip);
    played.push_back({static_cast<uint32_t>(found - clips.begin()), volume});
  }
};

// Every process of the game is forked from the driver, so the listener is in each from its first frame.
Sounds& Heard() {
  static Sounds sounds;
  return sounds;
}

const bool kIsListening = [] {
  Audio::Played().Listen({Owner::Forever(), [](const std::string& clip, float volume) { Heard().Add(clip, volume); }});
  return true;
}();

// An offset rather than a date, so that later starts, which begin at the game's time, keep it.
void SetDevice(Player&, Arguments& arguments) {
  if (arguments.Word() != "clock") Fail("the device has a clock: device clock +SECONDS or -SECONDS");
  const char sign = Arguments(arguments).Word().front();
  if (sign != '+' && sign != '-') Fail("the device's clock moves by +SECONDS or -SECONDS");
  Clock::MoveDevice(TimeSpan::FromSeconds(arguments.Number()));
}

void PrintLinks(Arguments&) {
  for (const std::string& url : Device::OpenedUrls()) fmt::print("{}\n", url);
}

void PrintSounds(Arguments&) {
  for (const Sound& sound : Heard().played) fmt::print("{} {:g}\n", Heard().clips[sound.clip], sound.volume);
}

const Word<Command> kDevice("device", {.run = SetDevice, .isLasting = true});
const Word<Printout> kLinks("links", {PrintLinks});
const Word<Printout> kSounds("sounds", {PrintSounds});

}  // namespace
}  // namespace pelmora::drive
