// Prints the game's budgets beside what it measures here. It plays the real game in a window without a display, and
// without sound. So that a busy machine spoils the figures as little as may be, they leave out the time spent queueing
// for a core. What a graphics card would do, and Mesa does on the processor where there is none, is shown apart.
#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "birds/bird_line.h"
#include "drive/player.h"
#include "engine/core/main_thread.h"
#include "engine/storage/assets.h"
#include "engine/system/window.h"
#include "engine/time/thread_time.h"

namespace pelmora::bench {
namespace {

constexpr int kLargestLevel = 240;
// The bird level with the most birds.
constexpr int kLargestBirdLevel = 222;
constexpr int kRuns = 5;
constexpr int kManyLevels = 100;
constexpr double kKiBPerMiB = 1024;
constexpr double kMs = 1000;
constexpr const char* kScheduleFile = "/proc/self/schedstat";

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// How long the main thread has been ready to run while other programs had the cores.
double QueuedSeconds(std::istream&& schedule = std::ifstream(kScheduleFile)) {
  constexpr double kNanosecond = 1e-9;
  double nanoseconds = 0;
  schedule >> nanoseconds >> nanoseconds;
  return nanoseconds * kNanosecond;
}

// A clock that runs while the main thread works, or waits for a worker or the disk.
double OwnTime() { return Now() - QueuedSeconds(); }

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

void Remark(std::string_view figure, double measured, std::string_view unit) {
  fmt::print("  {:<56}{:>9.2f}{:>9} {}\n", figure, measured, "", unit);
}

using Output = std::unique_ptr<FILE, int (*)(FILE*)>;

Output Start(const std::string& command) { return {popen(("exec " + command).c_str(), "r"), pclose}; }

// Empty at the end.
std::string ReadLine(const Output& output) {
  std::array<char, 128> line{};
  return output && std::fgets(line.data(), line.size(), output.get()) ? line.data() : "";
}

// The best of several starts of a program. At its first picture it prints the nanoseconds that it has run and queued,
// and later its peak memory.
struct Launch {
  void Try(const std::string& command) {
    const double start = Now();
    const Output output = Start(command);
    const std::string schedule = ReadLine(output);
    if (schedule.empty()) throw std::runtime_error("a start failed");
    seconds = std::min(seconds, Now() - start - QueuedSeconds(std::istringstream(schedule)));
    peakMiB = std::strtod(ReadLine(output).c_str(), nullptr) / kKiBPerMiB;
  }

  double seconds = std::numeric_limits<double>::max();
  double peakMiB = 0;
};

// The game on a fresh data folder, drawing every frame while `isDrawing` and noting what each one cost.
class Game {
 public:
  struct Frame {
    // Processor time for logic and batching.
    double work = 0;
    // Until the frame has been handed to the graphics card, and from then until the card has finished.
    double length = 0;
    double rasterising = 0;
    int drawCalls = 0;
    bool isDrawn = false;
  };

  Game() {
    if (!window) throw std::runtime_error("there is no way to draw");
    // As in the real game, and unlike in the driver.
    Workers::SetSynchronous(false);
    // No offer interrupts a level.
    player.Run("config sugget_buyer_config {}");
    player.beforeStep = [this] {
      if (!isDrawing) return;
      started = OwnTime();
      workBefore = ThreadSeconds();
    };
    player.afterStep = [this] { frames.push_back(isDrawing ? Draw() : Frame()); };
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

  Frame Draw() {
    static const auto finishDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    const double logic = ThreadSeconds() - workBefore;
    const bool isDrawn = window->Render();
    const double handedOver = OwnTime();
    if (isDrawn) finishDrawing();
    const DrawStats& stats = window->Stats();
    return {logic + stats.batchingSeconds, handedOver - started, OwnTime() - handedOver, stats.drawCalls, isDrawn};
  }

  Folder folder;
  drive::Player player{drive::PlayerOptions::Repeatable(folder.path)};
  std::unique_ptr<Window> window = Window::Open({.isOffscreen = true});
  std::vector<Frame> frames;
  double started = 0;
  double workBefore = 0;
};

using Frames = std::vector<Game::Frame>;

double PercentileMs(Frames frames, double Game::Frame::* figure, size_t percent) {
  std::ranges::sort(frames, {}, figure);
  return frames[(frames.size() - 1) * percent / 100].*figure * kMs;
}

void ReportOpening(std::string_view what, const Frames& frames) {
  constexpr double kThreeFramesMs = 3 * Runtime::kFixedStep * kMs;
  Report(fmt::format("Longest frame as {} opens", what), PercentileMs(frames, &Game::Frame::length, 100),
         kThreeFramesMs, "ms");
  Remark("most logic and batching", PercentileMs(frames, &Game::Frame::work, 100), "ms");
  Remark("longest rasterising, not counted", PercentileMs(frames, &Game::Frame::rasterising, 100), "ms");
}

// Of every thread, the rasteriser's too.
void MeasureStillScreen(Game& game) {
  constexpr int kSeconds = 5;
  const std::clock_t before = std::clock();
  const Frames frames = game.Play({fmt::format("wait {}", kSeconds)});
  const double busy = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  Report("Processor, on the pause screen", 100 * busy / kSeconds, 2, "%");
  Remark("frames drawn", static_cast<double>(std::ranges::count_if(frames, &Game::Frame::isDrawn)), "");
}

void MeasureOpenings(Game& game, const Launch& bare) {
  game.Play({"pref CURRENT_LEVEL int 2", "start", "wait 0.5"});
  ReportOpening("the home scene", game.Play({"until scene HomeScene", "until visible StoryBase", "wait 2"}));
  ReportOpening("a level", game.Play({"level 4", "until state Playing"}));
  ReportOpening("a popup", game.Play({"tap pauseBtn", "wait 2"}));
  Report("Peak memory, through home and a level", PeakMiB(), bare.peakMiB + 40, "MiB");
  MeasureStillScreen(game);
}

// Prints a line for every frame. Mesa leaves the pixels out, which would take minutes and are a graphics card's work.
void PlayLargestLevel(int level = kLargestLevel) {
  setenv("LP_NO_RAST", "1", 1);
  Game game;
  Workers::SetSynchronous(true);
  game.isDrawing = false;
  game.Play({"pref CURRENT_LEVEL int 2", "start", "until scene HomeScene", fmt::format("level {}", level)});
  Workers::SetSynchronous(false);
  game.isDrawing = true;
  game.Play({"until state Playing"});
  for (const Game::Frame& frame : game.Play({"win"})) fmt::print("{} {}\n", frame.work, frame.drawCalls);
}

// Every run starts cold and does the same work in the same frame, so a frame's best time is its cost without whatever
// else disturbed the machine.
void MeasureLargestLevel(std::string_view part = "--largest-level", std::string_view what = "largest level") {
  Frames best;
  Frames latest;
  for (int run = 0; run < kRuns; ++run) {
    const Output output = Start(fmt::format(R"("$PELMORA_PROGRAMS/pelmora-bench" {})", part));
    latest.clear();
    for (Game::Frame frame; std::istringstream(ReadLine(output)) >> frame.work >> frame.drawCalls;) {
      latest.push_back(frame);
    }
    if (run == 0) best = latest;
    if (latest.empty() || latest.size() != best.size()) throw std::runtime_error("the largest level did not repeat");
    for (size_t i = 0; i < best.size(); ++i) best[i].work = std::min(best[i].work, latest[i].work);
  }
  Report(fmt::format("Logic and batching, {}, 99th percentile", what), PercentileMs(best, &Game::Frame::work, 99), 1,
         "ms");
  Remark("the same of a single run", PercentileMs(latest, &Game::Frame::work, 99), "ms");
  Remark("median", PercentileMs(best, &Game::Frame::work, 50), "ms");
  Report(fmt::format("Draw calls, {}", what), std::ranges::max(best, {}, &Game::Frame::drawCalls).drawCalls, 20, "");
}

void MeasureManyLevels(Game& game) {
  constexpr int kWarmUpLevels = 20;
  double settledMiB = 0;
  double played = 0;
  double took = 0;
  for (int level = 1; level <= kWarmUpLevels + kManyLevels; ++level) {
    if (level == kWarmUpLevels) settledMiB = ResidentMiB();
    game.isDrawing = false;
    const double start = OwnTime();
    played += static_cast<double>(game.Play({fmt::format("level {}", level), "win", "wait 2"}).size());
    took += OwnTime() - start;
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
  Launch bare;
  Launch launch;
  for (int run = 0; run < kRuns; ++run) {
    bare.Try(R"("$PELMORA_PROGRAMS/pelmora-bare" "$PELMORA_SPRITE")");
    launch.Try(R"("$PELMORA_PROGRAMS/pelmora-bench" --first-picture)");
  }
  fmt::print("A bare window: {:.0f} ms to its first picture, {:.0f} MiB\n\n", bare.seconds * kMs, bare.peakMiB);
  fmt::print("{:<58}{:>9}{:>9}\n", "", "measured", "budget");
  Report("Launch to first picture", launch.seconds * kMs, 1.5 * bare.seconds * kMs, "ms");

  Game game;
  MeasureOpenings(game, bare);
  MeasureLargestLevel();
  MeasureLargestLevel("--largest-bird-level", "largest bird level");
  Workers::SetSynchronous(true);
  MeasureManyLevels(game);
}

void ShowFirstPicture() {
  Game game;
  game.Play({"start", "until scene LoadingScene"});
  std::string schedule;
  std::getline(std::ifstream(kScheduleFile), schedule);
  std::puts(schedule.c_str());
}

}  // namespace
}  // namespace pelmora::bench

int main(int argc, char** argv) try {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string_view part = argc > 1 ? argv[1] : "";
  if (part == "--first-picture") {
    pelmora::bench::ShowFirstPicture();
  } else if (part == "--largest-level") {
    pelmora::bench::PlayLargestLevel();
  } else if (part == "--largest-bird-level") {
    pelmora::BirdLine::SetOn(true);
    pelmora::bench::PlayLargestLevel(pelmora::bench::kLargestBirdLevel);
  } else {
    pelmora::bench::Run();
  }
} catch (const std::exception& failure) {
  std::fprintf(stderr, "pelmora-bench: %s\n", failure.what());
  return 1;
}
