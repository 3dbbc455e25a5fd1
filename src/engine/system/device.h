#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pelmora {

// Facts about the device and the installed game, and requests to the system around it.
class Device {
 public:
  // Where everything that the game keeps lies. Throws until it is set, so that no test can touch a player's saves.
  static const std::filesystem::path& DataFolder();
  static void SetDataFolder(const std::filesystem::path& folder);
  static std::filesystem::path DefaultDataFolder();

  // True unless a person is playing in a window.
  static bool IsHeadless();
  static void SetHeadless(bool headless);

  // The English name of the user's language, such as "German"; "Unknown" for one that the game has no texts in.
  static std::string SystemLanguage();
  static std::string Platform();
  static std::string ApplicationId();
  // Sixteen hexadecimal digits, made up once and kept in the data folder. A headless run draws them from `Random`,
  // so that it can be repeated: two installs then need two seeds.
  static std::string Id();

  // Shows a web or mail address in the user's own program, unless headless. Any other kind is refused.
  static void OpenUrl(const std::string& url);
  static const std::vector<std::string>& OpenedUrls();

  // The game's wishes, which the window follows.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool KeepsScreenAwake();
  static void SetKeepsScreenAwake(bool awake);
  // The system's own pointer over the window; a scene that draws a pointer of its own hides it.
  static bool ShowsSystemCursor();
  static void SetShowsSystemCursor(bool shows);
};

}  // namespace pelmora
