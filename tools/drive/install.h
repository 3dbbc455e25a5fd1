#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/game_process.h"

namespace pelmora::drive {

// One data folder through any number of starts, quits and kills. The clock and the lasting commands carry over from
// each process to the next.
class Install {
 public:
  explicit Install(PlayerOptions options)
      : options(std::move(options)), firstFolder(this->options.app.runtime.dataFolder) {
    this->options.scratchFolder = firstFolder / "scratch";
  }

  void Run(const std::string& command);
  void Quit();

 private:
  GameProcess& Process();
  void EndProcess();
  // Deletes the saves, as a reinstall would. The device and its services stay.
  void Wipe();
  // Goes on with another device, which shares only the backend.
  void SwitchTo(const std::string& name);
  // Starts the menu-and-play front end, or one of its boards, from the next start on.
  void ChooseFrontEnd(const std::string& part);
  // Quits, and draws the numbers of that seed from the next start on, one more for each start after it.
  void Reseed(const std::string& number);

  PlayerOptions options;
  std::filesystem::path firstFolder;
  std::vector<std::string> lasting;
  std::optional<GameProcess> process;
  bool isStarted = false;
};

}  // namespace pelmora::drive
