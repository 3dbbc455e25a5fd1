#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "engine/system/frame_loop.h"
#include "engine/system/frame_pace.h"

namespace pelmora {
class Window;
}

namespace pelmora::drive {

// How long `until` and its like wait, in seconds of the game.
constexpr double kPatience = 60;

struct PlayerOptions {
  AppOptions app;
  // Where pictures with a relative path go. Without it they are not taken.
  std::filesystem::path shotsFolder;
  // In place of the settings' own, for installs that share a backend.
  std::filesystem::path backendFile;
  // Draws frames as the game's window does, only where they changed and at its pace, so that a picture shows what the
  // player would see. Each picture is then held against the same frame drawn whole.
  bool drawsAsShown = false;
  // Outside every data folder and shared by all installs, for what a script keeps from one process to the next.
  std::filesystem::path scratchFolder;

  // Headless, with a fixed seed, at noon on Wednesday 3 March 2027. Puts the process into the UTC time zone.
  static PlayerOptions Repeatable(const std::filesystem::path& dataFolder);
};

// Plays the game in this process, at a fixed step and through real input. The saves and the stand-ins are open from
// the first moment, so they can be prepared before `Start`. Whatever goes wrong, in the game too, is thrown.
class Player {
 public:
  explicit Player(const PlayerOptions& options);
  ~Player();

  void Run(const std::string& command);

  void Start();
  void SetFocus(bool hasFocus) { app.GetRuntime().SetFocus(hasFocus); }
  // The first start-up phase alone, which `Start` runs otherwise: for a look at what it did before the first frame.
  void BeginStartUp() { app.GetRuntime().BeginStartUp(); }

  void Step();
  void Wait(double seconds);
  // Steps until the condition holds, which may be at once. False when the time runs out.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);

  // In world units.
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  // Steps until the game has had every queued event.
  void DeliverInput();

  bool KeepsPictures() const { return !shotsFolder.empty(); }
  // With `drawsAsShown`, the picture that the window shows, which must look as the frame would drawn whole.
  void SavePicture(const std::filesystem::path& file);

  // For the bench: these run around every frame.
  std::function<void()> beforeStep;
  std::function<void()> afterStep;
  // For the bench: told of every tap, at its window pixel, before the game has it.
  std::function<void(Vec2)> onTap;

 private:
  Window& OpenWindow();

  App app;
  std::filesystem::path shotsFolder;
  std::unique_ptr<Window> window;
  bool drawsAsShown = false;
  FramePace pace;
  CalmMemory memory;
  bool isStarted = false;
};

// PlayerOptions::scratchFolder of this process's player, or else the data folder.
std::filesystem::path ScratchFolder();

// Throws if the game has contained an exception since the last call.
void FailOnContained();

}  // namespace pelmora::drive
