// Commands that set up the world around the game, and let it run.
#include <cmath>
#include <limits>

#include "drive/player.h"
#include "drive/vocabulary.h"
#include "engine/storage/prefs.h"
#include "engine/time/clock.h"

namespace pelmora::drive {
namespace {

// The kind decides how the value is read: a text takes the rest of the line, blanks included, and
// absent takes no value.
void StorePref(Player&, Arguments& arguments) {
  const std::string key = arguments.Word();
  const std::string kind = arguments.Word();
  if (kind == "int") {
    Prefs::SetInt64(key, arguments.LongInteger());
  } else if (kind == "float") {
    const double number = arguments.Number();
    // This must come before the cast, as converting a double outside the range of float is
    // undefined. The largest float is about 3.4e38, so 1e39 is refused, and -1e39 likewise.
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("{} is beyond a float", number);
    Prefs::SetFloat(key, static_cast<float>(number));
  } else if (kind == "text") {
    Prefs::SetString(key, arguments.Rest());
  } else if (kind == "absent") {
    Prefs::Delete(key);
  } else {
    Fail("a preference is int, float, text or absent, not \"{}\"", kind);
  }
  Prefs::EndFrame();
}

void SetClock(Player&, Arguments& arguments) {
  // The first word is looked at through a copy, so the original still has it to read. For `clock
  // +90` the copy yields "+90", and Number then reads the same word.
  if (Arguments(arguments).Word().starts_with('+')) return Clock::Advance(arguments.Number());
  const std::optional<DateTime> date = DateTime::ParseIso(arguments.Word());
  if (!date) Fail("the clock takes +SECONDS or a date such as 2027-03-03T12:00:00");
  Clock::Simulate(*date);
}

void Start(Player& player, Arguments&) { player.Start(); }
void Focus(Player& player, Arguments& arguments) { player.SetFocus(arguments.Switch()); }
void Wait(Player& player, Arguments& arguments) { player.Wait(arguments.Number()); }

// A count of zero or less runs no frame.
void RunFrames(Player& player, Arguments& arguments) {
  for (int frames = arguments.Integer(); frames > 0; --frames) player.Step();
}

const Word<Command> kPref("pref", {StorePref});
const Word<Command> kClock("clock", {SetClock});
const Word<Command> kStart("start", {Start});
const Word<Command> kFocus("focus", {Focus});
const Word<Command> kWait("wait", {Wait});
const Word<Command> kFrames("frames", {RunFrames});

}  // namespace
}  // namespace pelmora::drive
