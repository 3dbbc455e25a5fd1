/*
 * Keeps one process-wide record of device facts and of what the game asks of its surroundings,
 * which the static methods read and change without a lock. The data folder has to be set before
 * the device id is asked for, because the id is read from a file there and then held in memory.
 * Language and default folder come from environment variables at each call. The headless flag
 * decides where a new id gets its digits and whether an address really leaves the game.
 */
#include "engine/system/device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "engine/system/settings.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultFrameRate = 60;
constexpr size_t kIdLength = 16;

struct LanguageName {
  std::string_view code;
  std::string_view name;
};

constexpr auto kLanguages = std::to_array<LanguageName>({
    {"ar", "Arabic"},
    {"de", "German"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese"},
});

// Headless is the starting state, so a windowed run has to switch it off before anything that
// depends on it.
struct Facts {
  fs::path dataFolder;
  std::string id;
  std::vector<std::string> openedUrls;
  int frameRate = kDefaultFrameRate;
  bool keepsScreenAwake = false;
  bool showsSystemCursor = true;
  bool isHeadless = true;
};

// Never destroyed: a worker may still ask for the data folder while the process ends.
Facts& TheFacts() {
  static auto* const facts = new Facts;
  return *facts;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string MakeId() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device entropy;
  std::string id;
  while (id.size() < kIdLength) {
    // Sixteen divides the range of `random_device` evenly, so the remainder favours no digit.
    id += kDigits[Device::IsHeadless() ? Random::Index(kDigits.size()) : entropy() % kDigits.size()];
  }
  return id;
}

}  // namespace

const fs::path& Device::DataFolder() {
  if (TheFacts().dataFolder.empty()) throw std::logic_error("Device::SetDataFolder has not been called");
  return TheFacts().dataFolder;
}

void Device::SetDataFolder(const fs::path& folder) {
  // Made absolute at once, so that a later change of working directory cannot move the saves.
  TheFacts().dataFolder = fs::absolute(folder).lexically_normal();
  // The id belongs to the folder; clearing it makes the next `Id()` read the new folder's file.
  TheFacts().id.clear();
}

fs::path Device::DefaultDataFolder() {
  const fs::path dataHome = Environment("XDG_DATA_HOME");
  // An unset, empty or relative XDG_DATA_HOME is passed over for the folder under HOME.
  return (dataHome.is_absolute() ? dataHome : fs::path(Environment("HOME")) / ".local/share") / "pelmora";
}

bool Device::IsHeadless() { return TheFacts().isHeadless; }

void Device::SetHeadless(bool headless) { TheFacts().isHeadless = headless; }

std::string Device::SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(variable);
    if (locale.empty()) continue;
    // Cuts off region, encoding, variant and further choices: "pt_BR.UTF-8" gives "pt", and
    // "de:en" gives "de".
    const std::string code = locale.substr(0, locale.find_first_of("_-.@:"));
    const auto* found = std::ranges::find(kLanguages, code, &LanguageName::code);
    if (found != kLanguages.end()) return std::string(found->name);
    // The first variable that is set decides, even when its language is not in the table: "C" ends
    // in "Unknown".
    break;
  }
  return "Unknown";
}

std::string Device::Platform() { return SDL_GetPlatform(); }

std::string Device::ApplicationId() { return Settings::Text("applicationId"); }

std::string Device::Id() {
  std::string& id = TheFacts().id;
  if (!id.empty()) return id;
  const fs::path file = DataFolder() / "device-id";
  id = Trim(Files::Read(file).value_or(""));
  // A missing file reads as empty, so it gets a new id just as one of the wrong length does; the
  // digits themselves are not checked.
  if (id.size() != kIdLength) {
    id = MakeId();
    Files::Write(file, id);
  }
  return id;
}

void Device::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Log::Warning("refused to open an address that is neither web nor mail");
    return;
  }
  // Recorded before the headless check, so that a run without a window still shows what would have
  // been opened.
  TheFacts().openedUrls.push_back(url);
  if (!IsHeadless() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open the address: {}", SDL_GetError());
}

const std::vector<std::string>& Device::OpenedUrls() { return TheFacts().openedUrls; }

int Device::TargetFrameRate() { return TheFacts().frameRate; }

void Device::SetTargetFrameRate(int framesPerSecond) {
  // Zero or a negative rate brings back the default of 60.
  TheFacts().frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

bool Device::KeepsScreenAwake() { return TheFacts().keepsScreenAwake; }

void Device::SetKeepsScreenAwake(bool awake) { TheFacts().keepsScreenAwake = awake; }

bool Device::ShowsSystemCursor() { return TheFacts().showsSystemCursor; }

void Device::SetShowsSystemCursor(bool shows) { TheFacts().showsSystemCursor = shows; }

}  // namespace pelmora
