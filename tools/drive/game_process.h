#pragma once

#include <sys/types.h>

#include <string>

#include "drive/player.h"

namespace pelmora::drive {

// A child process with a `Player` in it, so that every start finds the game's statics fresh and a kill is a real one.
class GameProcess {
 public:
  explicit GameProcess(const PlayerOptions& options);
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  // Kills the process, unless it has quit.
  ~GameProcess();

  // Throws the reason if the command fails or the process dies.
  void Run(const std::string& command);
  void Quit();
  // As of the last command.
  DateTime ClockTime() const { return clockTime; }

 private:
  void AwaitAnswer();
  void AwaitExit();

  pid_t child = 0;
  int channel = -1;
  DateTime clockTime;
};

}  // namespace pelmora::drive
