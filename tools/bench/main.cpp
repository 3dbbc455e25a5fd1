// Prints the game's budgets beside what it measures here. It plays the real game in a window without a display, and
// without sound. Where there is no graphics card, the figures for whole frames include drawing on the processor.
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "drive/player.h"
#include "engine/storage/assets.h"
#include "engine/system/window.h"

namespace pelmora::bench {
namespace {

constexpr int kLargestLevel = 240;
constexpr int kManyLevels = 100;
constexpr double kKiBPerMiB = 1024;
constexpr double kMs = 1000;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / kKiBPerMiB;
}

double ResidentMiB() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * getpagesize() / kKiBPerMiB / kKiBPerMiB;
}

void Report(std::string_view figure, double measured, double budget, std::string_view unit) {
  fmt::print("{:<58}{:>9.2f}{:>9.2f} {:<6}{}\n", figure, measured, budget, unit, measured <= budget ? "" : "MISSED");
}

// The best of three starts of a program that prints a line at its first picture, and then its peak memory.
struct Launch {
  explicit Launch(const std::string& command) {
    for (int run = 0; run < 3; ++run) {
      const double start = Now();
      const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
      std::array<char, 64> line{};
      if (!output || !std::fgets(line.data(), line.size(), output.get())) throw std::runtime_error("a start failed");
      seconds = std::min(seconds, Now() - start);
      if (std::fgets(line.data(), line.size(), output.get())) peakMiB = std::strtod(line.data(), nullptr) / kKiBPerMiB;
    }
  }

  double seconds = std::numeric_limits<double>::max();
  double peakMiB = 0;
};

// The game on a fresh data folder, drawing every frame while `isDrawing` and noting what each one cost.
class Game {
 public:
  struct Frame {
    double logic;
    double whole;
    int drawCalls;
  };

  Game() {
    if (!window) throw std::runtime_error("there is no way to draw");
    player.afterStep = [this](double logic) {
      const double start = Now();
      if (isDrawing) window->Render();
      frames.push_back({logic + window->Stats().batchingSeconds, logic + Now() - start, window->Stats().drawCalls});
    };
  }

  std::vector<Frame> Play(std::initializer_list<std::string> commands) {
    frames.clear();
    for (const std::string& command : commands) player.Run(command);
    return frames;
  }

  bool isDrawing = true;

 private:
  struct Folder {
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("pelmora-bench-{}", getpid());
  };

  Folder folder;
  drive::Player player{drive::PlayerOptions::Repeatable(folder.path)};
  std::unique_ptr<Window> window = Window::Open({.isOffscreen = true});
  std::vector<Frame> frames;
};

double LongestMs(const std::vector<Game::Frame>& frames) {
  return std::ranges::max(frames, {}, &Game::Frame::whole).whole * kMs;
}

void MeasureOpenings(Game& game, const Launch& bare) {
  constexpr double kThreeFramesMs = 3 * Runtime::kFixedStep * kMs;
  game.Play({"pref CURRENT_LEVEL int 2", "start", "wait 0.5"});
  const double home = LongestMs(game.Play({"until scene HomeScene", "wait 2"}));
  const double level = LongestMs(game.Play({"level 4", "until state Playing"}));
  const double popup = LongestMs(game.Play({"tap pauseBtn", "wait 1"}));
  Report("Peak memory, through home and a level", PeakMiB(), bare.peakMiB + 40, "MiB");
  Report("Longest frame as the home scene opens", home, kThreeFramesMs, "ms");
  Report("Longest frame as a level opens", level, kThreeFramesMs, "ms");
  Report("Longest frame as a popup opens", popup, kThreeFramesMs, "ms");

  constexpr int kStillSeconds = 5;
  const std::clock_t before = std::clock();
  game.Play({fmt::format("wait {}", kStillSeconds)});
  const double busy = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  Report("Processor, on the pause screen", 100 * busy / kStillSeconds, 2, "%");
}

void MeasureLargestLevel(Game& game) {
  game.Play({fmt::format("level {}", kLargestLevel), "until state Playing"});
  std::vector<Game::Frame> frames = game.Play({"win"});
  std::ranges::sort(frames, {}, &Game::Frame::logic);
  Report("Logic and batching, largest level, 99th percentile", frames[frames.size() * 99 / 100].logic * kMs, 1, "ms");
  Report("Draw calls, largest level", std::ranges::max(frames, {}, &Game::Frame::drawCalls).drawCalls, 20, "");
}

void MeasureManyLevels(Game& game) {
  constexpr int kWarmUpLevels = 20;
  double settledMiB = 0;
  double played = 0;
  double took = 0;
  for (int level = 1; level <= kWarmUpLevels + kManyLevels; ++level) {
    if (level == kWarmUpLevels) settledMiB = ResidentMiB();
    game.isDrawing = false;
    const double start = Now();
    played += static_cast<double>(game.Play({fmt::format("level {}", level), "win", "wait 2"}).size());
    took += Now() - start;
    game.isDrawing = true;
    game.Play({"wait 0.05"});
  }
  Report("Memory gained over 100 more levels", ResidentMiB() - settledMiB, 5, "MiB");
  Report("Driver, not drawing: time taken for 100 s of play", 100 * took / (played * Runtime::kFixedStep), 1, "s");
}

void Run() {
  // The shell finds the programs through the environment, so that their folder may have any name.
  setenv("PELMORA_PROGRAMS", std::filesystem::read_symlink("/proc/self/exe").parent_path().c_str(), 1);
  setenv("PELMORA_SPRITE", Assets::PathOf("sprites/icon/star.png").c_str(), 1);
  const Launch bare(R"("$PELMORA_PROGRAMS/pelmora-bare" "$PELMORA_SPRITE")");
  const Launch launch(R"("$PELMORA_PROGRAMS/pelmora-bench" --first-picture)");
  fmt::print("A bare window: {:.0f} ms to its first picture, {:.0f} MiB\n\n", bare.seconds * kMs, bare.peakMiB);
  fmt::print("{:<58}{:>9}{:>9}\n", "", "measured", "budget");
  Report("Launch to first picture", launch.seconds * kMs, 1.5 * bare.seconds * kMs, "ms");

  Game game;
  MeasureOpenings(game, bare);
  MeasureLargestLevel(game);
  MeasureManyLevels(game);
}

void ShowFirstPicture() {
  Game game;
  game.Play({"start", "until scene LoadingScene"});
  std::puts("first picture");
  std::fflush(stdout);
}

}  // namespace
}  // namespace pelmora::bench

int main(int argc, char** argv) try {
  const bool isLaunch = argc > 1 && std::string_view(argv[1]) == "--first-picture";
  isLaunch ? pelmora::bench::ShowFirstPicture() : pelmora::bench::Run();
} catch (const std::exception& failure) {
  std::fprintf(stderr, "pelmora-bench: %s\n", failure.what());
  return 1;
}
