/*
 * Plays the app inside this process, one fixed step at a time. Waiting, tapping, dragging and
 * starting all let time pass through `Step`, which runs the hooks, the pace, the game and, if
 * asked, the drawing in a set order. Input is queued in window pixels, and steps are then made
 * until the game has taken it. Exceptions that the engine has contained are looked for after each
 * step and each command, so they fail the script near their cause.
 */
#include "drive/player.h"

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "drive/pictures.h"
#include "drive/vocabulary.h"
#include "engine/core/contain.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/system/device.h"
#include "engine/system/settings.h"
#include "engine/system/window.h"

namespace pelmora::drive {
namespace {

// The moves of a drag, each given a frame of its own so that the game sees a gradual movement
// rather than a jump.
constexpr int kDragFrames = 18;

// Rounds to the nearest step, so a quotient that falls just short of a whole number does not lose
// a frame. Less than half a step gives none.
int64_t FramesIn(double seconds) { return std::llround(seconds / Runtime::kFixedStep); }

// Kept per process rather than in the player, so that `ScratchFolder` can be called without one.
std::filesystem::path& TheScratchFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

std::filesystem::path ScratchFolder() { return TheScratchFolder().empty() ? Device::DataFolder() : TheScratchFolder(); }

PlayerOptions PlayerOptions::Repeatable(const std::filesystem::path& dataFolder) {
  // Written only the first time: a second game in the same process may start while threads of the first still read
  // the environment.
  if (const char* zone = std::getenv("TZ"); !zone || std::string_view(zone) != "UTC") {
    setenv("TZ", "UTC", 1);
    tzset();
  }
  const DateTime noon(2027, 3, 3, 12, 0, 0, DateTimeKind::Utc);
  return {.app = {.runtime = {.dataFolder = dataFolder, .isHeadless = true, .seed = 1, .clock = noon}}};
}

// Only the first of the failures taken is reported.
void FailOnContained() {
  const std::vector<std::string> failures = TakeContainedFailures();
  if (!failures.empty()) Fail("{}", failures.front());
}

Player::Player(const PlayerOptions& options)
    : app(options.app), shotsFolder(options.shotsFolder), drawsAsShown(options.drawsAsShown) {
  if (!options.backendFile.empty()) Settings::Set("backend.file", options.backendFile.string());
  TheScratchFolder() = options.scratchFolder;
}

// Defined here because the header only declares `Window`, and destroying the `unique_ptr` needs
// the full type.
Player::~Player() = default;

void Player::Run(const std::string& command) {
  Arguments arguments(command);
  Word<Command>::Read(arguments).run(*this, arguments);
  // A command takes its arguments as it runs, so words left over can be found only afterwards.
  arguments.ExpectEnd();
  FailOnContained();
}

void Player::Start() {
  // One process starts the game once. `Install` gets round to a second start by ending this
  // process first.
  if (std::exchange(isStarted, true)) Fail("the game is already running");
  app.Start();
  Step();
}

void Player::Step() {
  if (beforeStep) beforeStep();
  // Asked before the runtime's step, which takes the queued events; afterwards the pace would not
  // learn of them.
  pace.Step(Runtime::kFixedStep, Input::HasQueuedEvents() || Input::IsDown());
  app.GetRuntime().Step();
  if (drawsAsShown && pace.IsFrameDue(Device::TargetFrameRate())) OpenWindow().Render();
  if (drawsAsShown) memory.Follow(pace.FrameRate(Device::TargetFrameRate()), Device::TargetFrameRate());
  if (afterStep) afterStep();
  FailOnContained();
}

Window& Player::OpenWindow() {
  // Opened on first use, so a run that draws nothing does not need a way to draw.
  if (!window) window = Window::Open({.size = Screen::WindowSize(), .isOffscreen = true});
  if (!window) Fail("there is no way to draw");
  return *window;
}

void Player::Wait(double seconds) {
  for (int64_t frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first step and again after the last, so for two frames it
  // is tested up to three times.
  for (int64_t frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Player::TapAt(Vec2 point) {
  if (onTap) onTap(Camera::WorldToWindow(point));
  // Press and release are both queued before any step, so a camera that moves in answer to the
  // press cannot shift the release.
  Input::QueuePress(Camera::WorldToWindow(point));
  Input::QueueRelease(Camera::WorldToWindow(point));
  DeliverInput();
}

void Player::Drag(Vec2 from, Vec2 to) {
  // Both ends are turned into window pixels before the first step, so the path stays straight on
  // the window even if the drag moves the camera.
  const Vec2 start = Camera::WorldToWindow(from);
  const Vec2 end = Camera::WorldToWindow(to);
  Input::QueuePress(start);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Delivers the press, or the move before, ahead of queueing another. The last move, at 18/18,
    // lies exactly on the end, and the release follows it there.
    DeliverInput();
    Input::QueueMove(Lerp(start, end, static_cast<float>(frame) / kDragFrames));
  }
  Input::QueueRelease(end);
  DeliverInput();
}

void Player::DeliverInput() {
  while (Input::HasQueuedEvents()) Step();
}

void Player::SavePicture(const std::filesystem::path& file) {
  std::optional<Bitmap> shown;
  if (drawsAsShown) {
    shown = OpenWindow().ShownPicture();
    // Made with no tolerance, and before the path is looked at, so the check is held even when no
    // picture is to be kept.
    const PictureDifference difference = Compare(*shown, window->RedrawnPicture(), 0);
    if (!difference.IsNone())
      Fail("the window shows {} unlike the frame drawn whole: {}", file.string(), difference.Describe());
  }
  if (file.is_relative() && shotsFolder.empty()) return Log::Info("{} is not taken without --shots", file.string());
  // An absolute `file` replaces the folder in this join, which is why it is written even without
  // --shots.
  const std::filesystem::path path = shotsFolder / file;
  std::filesystem::create_directories(path.parent_path());
  const std::string png = shown ? shown->ToPng() : OpenWindow().TakePicture().ToPng();
  if (png.empty() || !Files::Write(std::filesystem::absolute(path), png)) Fail("cannot write {}", path.string());
}

}  // namespace pelmora::drive
