#include "engine/system/environment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace pelmora {
namespace {

// Where there is no graphics card, Mesa fills the pixels on a thread for each core, and wakes them all for every frame
// however little it draws: on a screen where only a button pulses, waking fifteen cost more than the drawing. Four
// still draw the busiest whole frame well within a frame.
constexpr const char* kRasteriserThreads = "LP_NUM_THREADS";
constexpr unsigned kFewRasteriserThreads = 4;

// Sets what the player has not set.
void Offer(const char* name, const std::string& value) { setenv(name, value.c_str(), /*replace=*/0); }

}  // namespace

void Environment::PrepareForLibraries() {
  // Having no device is not an error, but the sound library would fill the terminal with it.
  Offer("ALSOFT_LOGLEVEL", "0");
  if (std::error_code error; !std::filesystem::exists("/dev/snd", error)) Offer("ALSOFT_DRIVERS", "pipewire,pulse");
  const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
  Offer(kRasteriserThreads, std::to_string(std::min(cores, kFewRasteriserThreads)));
}

}  // namespace pelmora
