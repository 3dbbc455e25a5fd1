// What the device around the game was asked to do: the clock that the player may change, the addresses opened and the
// sounds played.
#include "engine/system/device.h"

#include "drive/vocabulary.h"
#include "engine/audio/audio.h"
#include "engine/time/clock.h"

namespace pelmora::drive {
namespace {

struct Sound {
  std::string clip;
  float volume = 0;
};

// Every process of the game is forked from the driver, so the listener is in each from its first frame.
std::vector<Sound>& Sounds() {
  static std::vector<Sound> sounds;
  return sounds;
}

const bool kIsListening = [] {
  Audio::Played().Listen(
      {Owner::Forever(), [](const std::string& clip, float volume) { Sounds().push_back({clip, volume}); }});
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
  for (const Sound& sound : Sounds()) fmt::print("{} {:g}\n", sound.clip, sound.volume);
}

const Word<Command> kDevice("device", {.run = SetDevice, .isLasting = true});
const Word<Printout> kLinks("links", {PrintLinks});
const Word<Printout> kSounds("sounds", {PrintSounds});

}  // namespace
}  // namespace pelmora::drive
