// Prints the game's budgets beside what it measures here. It plays the real game, without sound, in a window that
// presents as the player's does, on a virtual display where there is none, and its floors draw in such a window too,
// with as many rasteriser threads. So that a busy machine spoils the figures as little as may be, they leave out the
// time spent queueing for a core, and each holds on the median of its measures. What a graphics card would do, and
// Mesa does on the processor where there is none, is shown apart.
#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "drive/pictures.h"
#include "drive/player.h"
#include "engine/core/main_thread.h"
#include "engine/input/input.h"
#include "engine/storage/assets.h"
#include "engine/system/environment.h"
#include "engine/system/frame_pace.h"
#include "engine/system/window.h"
#include "engine/time/thread_time.h"
#include "shell/game_controller.h"

namespace pelmora::bench {
namespace {

constexpr int kLargestLevel = 240;
// The bird level with the most birds.
constexpr int kLargestBirdLevel = 222;
// The level that the processor figures are taken on: a full board with a story backdrop.
constexpr int kBusyLevel = 24;
// The front end's "Play" level whose campaign file is the largest level's.
constexpr int kLargestFrontLevel = kLargestLevel;
constexpr int kRuns = 5;
// The processor figures are taken this often, each time with their floors.
constexpr int kProcessorRuns = 4;
constexpr int kManyLevels = 100;
constexpr double kKiBPerMiB = 1024;
constexpr double kMs = 1000;
constexpr const char* kScheduleFile = "/proc/self/schedstat";

// Of an odd number of measures, the middle one; of an even number, the mean of the middle two.
double MedianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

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

// How a program that printed nothing more ended.
std::string Ending(Output& output) {
  if (!output) return "it could not be started";
  const int status = pclose(output.release());
  if (WIFSIGNALED(status)) return fmt::format("killed by signal {}", WTERMSIG(status));
  return fmt::format("exit status {}", WIFEXITED(status) ? WEXITSTATUS(status) : status);
}

// Several starts of a program. At its first picture it prints the nanoseconds that it has run and queued, and later
// its peak memory.
struct Launch {
  void Try(const std::string& command) {
    const double start = Now();
    Output output = Start(command);
    const std::string schedule = ReadLine(output);
    if (schedule.empty()) throw std::runtime_error(fmt::format("a start failed ({}): {}", Ending(output), command));
    seconds.push_back(Now() - start - QueuedSeconds(std::istringstream(schedule)));
    peakMiB.push_back(std::strtod(ReadLine(output).c_str(), nullptr) / kKiBPerMiB);
  }

  double Seconds() const { return MedianOf(seconds); }
  double PeakMiB() const { return MedianOf(peakMiB); }

  std::vector<double> seconds;
  std::vector<double> peakMiB;
};

// Which line a bench game plays, as its launch options choose one, and how its window draws.
struct Line {
  bool redrawsWhole = false;
  // With a front end named, the game starts it in place of the main flow, as `--front-end` does.
  std::optional<std::string> frontEnd;
  // Every level a bird level, as `--birds` does.
  bool isBirds = false;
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
    // The part of the window drawn anew, and how many times over the whole frame would cover it.
    double share = 0;
    double coverage = 0;
    bool isDrawn = false;
  };

  explicit Game(Line line = {})
      : open(isOpen),
        player(Options(folder.path, line)),
        window(Window::Open({.title = "Pelmora bench", .redrawsWhole = line.redrawsWhole})) {
    if (!window) throw std::runtime_error("there is no way to draw");
    // As in the real game, and unlike in the driver.
    Workers::SetSynchronous(false);
    // No offer interrupts a level.
    player.Run("config sugget_buyer_config {}");
    player.beforeStep = [this] {
      pace.Step(Runtime::kFixedStep, Input::HasQueuedEvents() || Input::IsDown());
      if (!isDrawing) return;
      startedAt = Now();
      started = OwnTime();
      workBefore = ThreadSeconds();
    };
    // As the window would: at its pace, and waiting for the rasteriser, so that its threads count too.
    player.afterStep = [this] {
      frames.push_back(isDrawing && pace.IsFrameDue(GameController::kFrameRate) ? Draw() : Frame());
    };
  }

  std::vector<Frame> Play(std::initializer_list<std::string> commands) {
    frames.clear();
    for (const std::string& command : commands) player.Run(command);
    return frames;
  }

  bool isDrawing = true;

 private:
  // Made anew, never one that a process of the same number left behind: a game that starts on old saves plays
  // another number of frames.
  struct Folder {
    Folder() {
      std::string name = (std::filesystem::temp_directory_path() / "pelmora-bench-XXXXXX").string();
      if (!mkdtemp(name.data())) throw std::runtime_error(fmt::format("no data folder: {}", std::strerror(errno)));
      path = name;
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
  };

  Frame Draw() {
    // Asked for anew, since a window opened later may come with another copy of the library.
    const auto finishDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    const double logic = ThreadSeconds() - workBefore;
    const int withheld = window->Stats().framesWithheld;
    const bool isDrawn = window->Render();
    const double handedOver = OwnTime();
    if (isDrawn) finishDrawing();
    const DrawStats& stats = window->Stats();
    // A frame left unshown while the workers make its pictures lasts its time in the player's window, which sleeps
    // until the next is due, and so gives the workers that time before a frame waits for them.
    if (stats.framesWithheld > withheld) {
      std::this_thread::sleep_for(std::chrono::duration<double>(startedAt + Runtime::kFixedStep - Now()));
    }
    return {logic + stats.batchingSeconds,
            handedOver - started,
            OwnTime() - handedOver,
            stats.drawCalls,
            stats.shareDrawn,
            stats.coverage,
            isDrawn};
  }

  static drive::PlayerOptions Options(const std::filesystem::path& folder, const Line& line) {
    drive::PlayerOptions options = drive::PlayerOptions::Repeatable(folder);
    options.app.frontEnd = line.frontEnd;
    options.app.isBirds = line.isBirds;
    return options;
  }

  // A game's start begins a run of its own, which another game still open would play on in.
  struct OnlyOne {
    explicit OnlyOne(bool& isTaken) : isTaken(isTaken) {
      if (std::exchange(isTaken, true)) throw std::logic_error("a bench game opened while another was open");
    }
    OnlyOne(const OnlyOne&) = delete;
    OnlyOne& operator=(const OnlyOne&) = delete;
    ~OnlyOne() { isTaken = false; }
    bool& isTaken;
  };
  static inline bool isOpen = false;

  OnlyOne open;
  Folder folder;
  drive::Player player;
  FramePace pace;
  std::unique_ptr<Window> window;
  std::vector<Frame> frames;
  double startedAt = 0;
  double started = 0;
  double workBefore = 0;
};

using Frames = std::vector<Game::Frame>;

double PercentileMs(Frames frames, double Game::Frame::* figure, size_t percent) {
  std::ranges::sort(frames, {}, figure);
  return frames[(frames.size() - 1) * percent / 100].*figure * kMs;
}

// The longest frame of an opening, the most logic and batching in one of its frames, and its longest rasterising.
struct Opening {
  static Opening Of(const Frames& frames) {
    return {PercentileMs(frames, &Game::Frame::length, 100), PercentileMs(frames, &Game::Frame::work, 100),
            PercentileMs(frames, &Game::Frame::rasterising, 100)};
  }

  double longestMs = 0;
  double mostWorkMs = 0;
  double longestRasterisingMs = 0;
};

// Each holds on the median over the games.
void ReportOpening(std::string_view what, const std::vector<Opening>& games) {
  constexpr double kThreeFramesMs = 3 * Runtime::kFixedStep * kMs;
  const auto median = [&games](double Opening::* figure) {
    std::vector<double> values;
    for (const Opening& game : games) values.push_back(game.*figure);
    return MedianOf(values);
  };
  Report(fmt::format("Longest frame as {} opens", what), median(&Opening::longestMs), kThreeFramesMs, "ms");
  Remark("most logic and batching", median(&Opening::mostWorkMs), "ms");
  Remark("longest rasterising, not counted", median(&Opening::longestRasterisingMs), "ms");
}

// What the commands cost the processor, of every thread, in percent of a core over the game's time.
double ProcessorPercent(Game& game, std::initializer_list<std::string> commands, Frames& frames) {
  const std::clock_t before = std::clock();
  frames = game.Play(commands);
  const double busy = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  return 100 * busy / (static_cast<double>(frames.size()) * Runtime::kFixedStep);
}

// Where the drawn frames of a measure went, on average.
struct FrameCosts {
  void Add(const Frames& frames) {
    for (const Game::Frame& frame : frames) {
      if (!frame.isDrawn) continue;
      ++drawn;
      work += frame.work;
      rasterising += frame.rasterising;
      share += frame.share;
      coverage += frame.coverage;
      drawCalls += frame.drawCalls;
    }
  }
  void Print(std::string_view figure) const {
    const double n = std::max(drawn, 1.0);
    fmt::print("  {:<28}{:>8.0f}{:>10.2f}{:>10.2f}{:>10.2f}{:>10.1f}{:>7.1f}\n", figure, drawn, work / n * kMs,
               rasterising / n * kMs, share / n, coverage / n, drawCalls / n);
  }

  double drawn = 0;
  double work = 0;
  double rasterising = 0;
  double share = 0;
  double coverage = 0;
  double drawCalls = 0;
};

// Several measures of one figure, which holds on their median.
struct Spread {
  void Add(double value) { values.push_back(value); }
  double Median() const { return MedianOf(values); }
  std::string Describe() const {
    return fmt::format("{:.1f} to {:.1f}", std::ranges::min(values), std::ranges::max(values));
  }

  std::vector<double> values;
};

double Floor(const std::string& command) {
  const Output output = Start(command);
  const double percent = std::strtod(ReadLine(output).c_str(), nullptr);
  if (percent <= 0) throw std::runtime_error("a floor could not be measured");
  return percent;
}

// The front end's menu, left to settle, from which "Play" opens on a level as its level list opens it.
const std::initializer_list<std::string> kFrontEndMenu = {"start", "until scene Menu", "wait 3"};
constexpr std::string_view kFrontEnd = "menu";
const std::initializer_list<std::string> kHomeAtLevel2 = {"pref CURRENT_LEVEL int 2", "start", "until scene HomeScene",
                                                          "wait 2"};

std::string FrontPlay(int level) { return fmt::format("front play {}", level); }

// The bird line's level and the front end's "Play" open as the tile board's level does, each measured in several games.
void MeasureLineOpenings() {
  std::vector<Opening> birdLevels;
  std::vector<Opening> frontLevels;
  for (int run = 0; run < kRuns; ++run) {
    {
      Game birds({.isBirds = true});
      birds.Play(kHomeAtLevel2);
      birdLevels.push_back(Opening::Of(birds.Play({fmt::format("level {}", kBusyLevel), "until state Playing"})));
    }
    Game front({.frontEnd = std::string(kFrontEnd)});
    front.Play(kFrontEndMenu);
    frontLevels.push_back(Opening::Of(front.Play({FrontPlay(kBusyLevel), "wait 1"})));
  }
  ReportOpening("a bird level", birdLevels);
  ReportOpening("the front end's \"Play\"", frontLevels);
}

using Measure = std::function<void(Game&, const std::string&, std::initializer_list<std::string>)>;

// Each line's level is left alone for five seconds, measured for five more, and then played to a win.
void PlayLineScreens(const Measure& measure) {
  const std::string untouched = "wait 5";
  {
    Game birds({.isBirds = true});
    birds.Play(kHomeAtLevel2);
    birds.Play({fmt::format("level {}", kBusyLevel), "until state Playing", untouched});
    measure(birds, "a bird level, untouched", {untouched});
    measure(birds, "a bird level in play", {"win"});
  }
  Game front({.frontEnd = std::string(kFrontEnd)});
  front.Play(kFrontEndMenu);
  front.Play({FrontPlay(kBusyLevel), untouched});
  measure(front, "the front end's level, untouched", {untouched});
  measure(front, "the front end's level in play", {"front win"});
}

// Each screen is left alone for five seconds, and then measured for five more.
void PlayScreens(Game& game,
                 const std::function<void(const std::string&, std::initializer_list<std::string>)>& measure) {
  constexpr int kSeconds = 5;
  const std::string untouched = fmt::format("wait {}", kSeconds);
  game.Play({"pref IS_DONE_TUTtut_play_story int 1", "pref is_conversion_start_story int 1",
             "pref CURRENT_LEVEL int 23", "clock 2027-03-05T12:00:00", "start", "until visible JoinSpaceRaceBox",
             untouched});
  measure("home with a popup", {untouched});
  game.Play({"tap JoinSpaceRaceBox/closeBtn", untouched});
  measure("home", {untouched});
  game.Play({fmt::format("level {}", kBusyLevel), "until state Playing", untouched});
  measure("a level, untouched", {untouched});
  measure("a level in play", {"win"});
  game.Play({fmt::format("level {}", kBusyLevel), "until state Playing", "tap pauseBtn", untouched});
  measure("the pause screen", {untouched});
}

void MeasureProcessor() {
  Spread sprites;
  Spread picture;
  std::map<std::string, Spread> figures;
  std::map<std::string, Spread> drawn;
  std::map<std::string, FrameCosts> costs;
  for (int run = 0; run < kProcessorRuns; ++run) {
    sprites.Add(Floor(R"("$PELMORA_PROGRAMS/pelmora-bare" "$PELMORA_SPRITE" --sprites)"));
    picture.Add(Floor(R"("$PELMORA_PROGRAMS/pelmora-bare" "$PELMORA_PICTURE" --picture)"));
    // Once drawing only what changed, and then drawing every changed frame whole, as before.
    for (const bool isWhole : {false, true}) {
      if (isWhole && run > 0) continue;
      Game game({.redrawsWhole = isWhole});
      PlayScreens(game, [&](const std::string& figure, std::initializer_list<std::string> commands) {
        Frames frames;
        const std::string name = isWhole ? figure + ", drawn whole" : figure;
        figures[name].Add(ProcessorPercent(game, commands, frames));
        drawn[name].Add(static_cast<double>(std::ranges::count_if(frames, &Game::Frame::isDrawn)));
        costs[name].Add(frames);
      });
    }
    PlayLineScreens([&](Game& game, const std::string& figure, std::initializer_list<std::string> commands) {
      Frames frames;
      figures[figure].Add(ProcessorPercent(game, commands, frames));
      costs[figure].Add(frames);
    });
  }
  fmt::print("Floors, in percent of a core at 60 frames a second, the median of {} runs:\n", kProcessorRuns);
  fmt::print("  450 sprites every frame: {:.1f} ({}); one full-screen picture every frame: {:.1f} ({})\n",
             sprites.Median(), sprites.Describe(), picture.Median(), picture.Describe());
  const double still = picture.Median() / 3;
  for (const char* figure : {"home", "home with a popup", "a level, untouched", "the pause screen"}) {
    Report(fmt::format("Processor, {}", figure), figures[figure].Median(), still, "%");
    Remark(fmt::format("of {}; drawn whole, as before: ", figures[figure].Describe()),
           figures[fmt::format("{}, drawn whole", figure)].Median(), "%");
  }
  Report("Processor, a level in play", figures["a level in play"].Median(), sprites.Median(), "%");
  Remark(fmt::format("of {}; drawn whole, as before: ", figures["a level in play"].Describe()),
         figures["a level in play, drawn whole"].Median(), "%");
  for (const char* line : {"a bird level", "the front end's level"}) {
    const std::string untouched = fmt::format("{}, untouched", line);
    const std::string inPlay = fmt::format("{} in play", line);
    Report(fmt::format("Processor, {}", untouched), figures[untouched].Median(), still, "%");
    Remark(fmt::format("of {}", figures[untouched].Describe()), figures[untouched].Median(), "%");
    Report(fmt::format("Processor, {}", inPlay), figures[inPlay].Median(), sprites.Median(), "%");
    Remark(fmt::format("of {}", figures[inPlay].Describe()), figures[inPlay].Median(), "%");
  }

  fmt::print("\nWhere the drawn frames went, on average{:>12}{:>10}{:>10}{:>10}{:>10}{:>7}\n", "frames", "logic ms",
             "raster ms", "redrawn", "overdraw", "calls");
  for (const auto& [figure, cost] : costs) cost.Print(figure);
}

const std::initializer_list<std::string> kOpeningsStart = {"pref CURRENT_LEVEL int 2", "start", "wait 0.5"};
const std::initializer_list<std::string> kOpenHome = {"until scene HomeScene", "until visible StoryBase", "wait 2"};
const std::initializer_list<std::string> kOpenLevel = {"level 4", "until state Playing"};
const std::initializer_list<std::string> kOpenPopup = {"tap pauseBtn", "wait 2"};
struct OpeningScript {
  std::string_view what;
  const std::initializer_list<std::string>& commands;
};
const std::array<OpeningScript, 3> kOpenings = {{
    {"the home scene", kOpenHome},
    {"a level", kOpenLevel},
    {"a popup", kOpenPopup},
}};

// One game through home, a level and a popup, in a process of its own, since its peak memory is the process's: a line
// for each opening, and then the peak in MiB.
void PlayOpenings() {
  Game game;
  game.Play(kOpeningsStart);
  for (const OpeningScript& script : kOpenings) {
    const Opening opening = Opening::Of(game.Play(script.commands));
    fmt::print("{} {} {}\n", opening.longestMs, opening.mostWorkMs, opening.longestRasterisingMs);
  }
  fmt::print("{}\n", PeakMiB());
}

// Each figure holds on its median over several games, each started cold.
void MeasureOpenings(const Launch& bare) {
  std::array<std::vector<Opening>, kOpenings.size()> openings;
  std::vector<double> peaks;
  const std::string command = R"("$PELMORA_PROGRAMS/pelmora-bench" --openings-once)";
  for (int run = 0; run < kRuns; ++run) {
    Output output = Start(command);
    for (std::vector<Opening>& games : openings) {
      Opening& opening = games.emplace_back();
      if (!(std::istringstream(ReadLine(output)) >> opening.longestMs >> opening.mostWorkMs >>
            opening.longestRasterisingMs)) {
        throw std::runtime_error(fmt::format("the openings were not played ({}): {}", Ending(output), command));
      }
    }
    peaks.push_back(std::strtod(ReadLine(output).c_str(), nullptr));
  }
  for (size_t i = 0; i < kOpenings.size(); ++i) ReportOpening(kOpenings[i].what, openings[i]);
  Report("Peak memory, through home and a level", MedianOf(peaks), bare.PeakMiB() + 40, "MiB");
  Remark(fmt::format("of {:.1f} to {:.1f}", std::ranges::min(peaks), std::ranges::max(peaks)), MedianOf(peaks), "MiB");
}

// Prints a line for every frame. Mesa leaves the pixels out (`LP_NO_RAST`, which the bench gives this process), which
// would take minutes and are a graphics card's work.
void PlayLargestLevel(int level = kLargestLevel, bool isBirds = false) {
  Game game({.isBirds = isBirds});
  Workers::SetSynchronous(true);
  game.isDrawing = false;
  game.Play({"pref CURRENT_LEVEL int 2", "start", "until scene HomeScene", fmt::format("level {}", level)});
  Workers::SetSynchronous(false);
  game.isDrawing = true;
  game.Play({"until state Playing"});
  for (const Game::Frame& frame : game.Play({"win"})) fmt::print("{} {}\n", frame.work, frame.drawCalls);
}

// The same for the front end's "Play" on the level that plays the largest campaign file.
void PlayLargestFrontLevel() {
  Game game({.frontEnd = std::string(kFrontEnd)});
  Workers::SetSynchronous(true);
  game.isDrawing = false;
  game.Play(kFrontEndMenu);
  game.Play({FrontPlay(kLargestFrontLevel), "wait 1"});
  Workers::SetSynchronous(false);
  game.isDrawing = true;
  // As for the campaign's level, the frames that draw a run's first picture are not counted.
  game.Play({"wait 1"});
  for (const Game::Frame& frame : game.Play({"front win"})) fmt::print("{} {}\n", frame.work, frame.drawCalls);
}

// Mesa leaves out the pixels, and the window does not wait for the display's refresh to present: what these processes
// measure is the logic, the batching and the memory of every frame, which neither changes, and waiting for a refresh
// at every frame of a hundred levels would take most of an hour.
constexpr std::string_view kWithoutPixels = "env LP_NO_RAST=1 SDL_RENDER_VSYNC=0";

// Every run starts cold and does the same work in the same frame, so each frame is taken at its median over the runs.
void MeasureLargestLevel(std::string_view part = "--largest-level", std::string_view what = "largest level") {
  std::vector<Frames> runs;
  for (int run = 0; run < kRuns; ++run) {
    const Output output = Start(fmt::format(R"({} "$PELMORA_PROGRAMS/pelmora-bench" {})", kWithoutPixels, part));
    Frames& latest = runs.emplace_back();
    for (Game::Frame frame; std::istringstream(ReadLine(output)) >> frame.work >> frame.drawCalls;) {
      latest.push_back(frame);
    }
    if (latest.empty() || latest.size() != runs.front().size()) {
      throw std::runtime_error(
          fmt::format("the {} did not repeat: {} frames, then {}", what, runs.front().size(), latest.size()));
    }
  }
  Frames median = runs.front();
  for (size_t i = 0; i < median.size(); ++i) {
    std::vector<double> works;
    for (const Frames& frames : runs) works.push_back(frames[i].work);
    median[i].work = MedianOf(works);
  }
  Report(fmt::format("Logic and batching, {}, 99th percentile", what), PercentileMs(median, &Game::Frame::work, 99), 1,
         "ms");
  Remark("the same of a single run", PercentileMs(runs.back(), &Game::Frame::work, 99), "ms");
  Remark("median", PercentileMs(median, &Game::Frame::work, 50), "ms");
  Report(fmt::format("Draw calls, {}", what), std::ranges::max(median, {}, &Game::Frame::drawCalls).drawCalls, 20, "");
}

// The driver's pace is taken over the first levels, played without drawing. Memory is taken over a hundred levels
// after them, each drawn frame by frame as the window shows it, once a few drawn levels have filled its caches. Mesa
// leaves the pixels out, as for the largest level, which would take a quarter of an hour; what Mesa holds for the
// frames it is given is there all the same.
void PlayManyLevels() {
  constexpr int kUndrawnLevels = 20;
  constexpr int kSettlingLevels = 5;
  Game game;
  Workers::SetSynchronous(true);
  game.Play({"pref CURRENT_LEVEL int 2", "start", "until scene HomeScene"});
  const auto play = [&game](int level) {
    return static_cast<double>(game.Play({fmt::format("level {}", level), "win", "wait 2"}).size());
  };
  double played = 0;
  const double start = OwnTime();
  game.isDrawing = false;
  for (int level = 1; level <= kUndrawnLevels; ++level) played += play(level);
  const double took = OwnTime() - start;
  game.isDrawing = true;
  int level = kUndrawnLevels + 1;
  for (; level <= kUndrawnLevels + kSettlingLevels; ++level) play(level);
  const double settledMiB = ResidentMiB();
  double mostMiB = settledMiB;
  for (const int last = level + kManyLevels; level < last; ++level) {
    play(level);
    mostMiB = std::max(mostMiB, ResidentMiB());
  }
  Report("Memory gained over 100 more levels, drawn", mostMiB - settledMiB, 5, "MiB");
  Remark("at their end", ResidentMiB() - settledMiB, "MiB");
  Report("Driver, not drawing: time taken for 100 s of play", 100 * took / (played * Runtime::kFixedStep), 1, "s");
}

void MeasureManyLevels() {
  const std::string command = fmt::format(R"({} "$PELMORA_PROGRAMS/pelmora-bench" --many-levels)", kWithoutPixels);
  Output output = Start(command);
  bool isMeasured = false;
  for (std::string line; !(line = ReadLine(output)).empty(); isMeasured = true) fmt::print("{}", line);
  if (!isMeasured)
    throw std::runtime_error(fmt::format("the levels were not played ({}): {}", Ending(output), command));
}

// Set in the environment that the bench starts itself again with.
constexpr const char* kOnDisplay = "PELMORA_BENCH_ON_DISPLAY";

// Starts the bench again, and through it every program that it starts, in the environment that the figures need: a
// display, a virtual one where there is none; the libraries' settings of the game's own start, among them as many
// rasteriser threads as its window draws with, for the floors too; and the programs' folder and pictures, for the
// shell. Nothing here changes the environment of a process once it runs, whose threads may be reading it.
int StartOnDisplay(int argc, char** argv) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  std::map<std::string, std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view line(*variable);
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos) variables.emplace(line.substr(0, equals), line.substr(equals + 1));
  }
  variables["TZ"] = "UTC";
  variables["PELMORA_PROGRAMS"] = self.parent_path();
  variables["PELMORA_SPRITE"] = Assets::PathOf("sprites/icon/star.png");
  variables["PELMORA_PICTURE"] = Assets::PathOf("sprites/board/backdrop_meadow.png");
  variables[kOnDisplay] = "1";
  std::vector<std::string> lines;
  for (const auto& [name, value] : variables) lines.push_back(name + "=" + value);
  std::vector<char*> environment;
  for (std::string& line : lines) environment.push_back(line.data());
  environment.push_back(nullptr);

  std::vector<std::string> words;
  if (!variables.contains("DISPLAY"))
    words = {"xvfb-run", "--auto-servernum", "--server-args", "-screen 0 1080x1920x24"};
  words.push_back(self);
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvpe(arguments.front(), arguments.data(), environment.data());
  throw std::runtime_error(fmt::format("cannot start {}: {}", words.front(), std::strerror(errno)));
}

// Prints the launch beside the bare window's, and gives the bare window's figures.
Launch MeasureLaunch() {
  Launch bare;
  Launch launch;
  for (int run = 0; run < kRuns; ++run) {
    bare.Try(R"("$PELMORA_PROGRAMS/pelmora-bare" "$PELMORA_SPRITE")");
    launch.Try(R"("$PELMORA_PROGRAMS/pelmora-bench" --first-picture)");
  }
  fmt::print("A bare window: {:.0f} ms to its first picture, {:.0f} MiB\n\n", bare.Seconds() * kMs, bare.PeakMiB());
  fmt::print("{:<58}{:>9}{:>9}\n", "", "measured", "budget");
  Report("Launch to first picture", launch.Seconds() * kMs, 1.5 * bare.Seconds() * kMs, "ms");
  return bare;
}

void Run() {
  const Launch bare = MeasureLaunch();
  MeasureOpenings(bare);
  MeasureLargestLevel();
  MeasureLargestLevel("--largest-bird-level", "largest bird level");
  MeasureLargestLevel("--largest-front-level", "largest level of Play");
  MeasureManyLevels();
  MeasureLineOpenings();
  // Only one game, and one window, at a time.
  fmt::print("\n");
  MeasureProcessor();
}

// Only the launch and the openings, with the peak memory that they reach.
void MeasureOpeningsAlone() { MeasureOpenings(MeasureLaunch()); }

// Only the processor figures, which take the longest to settle.
void MeasureProcessorAlone() { MeasureProcessor(); }

// Holds every picture in one folder against the one of the same name in another, as before and after a change.
int ComparePictures(const std::filesystem::path& before, const std::filesystem::path& after) {
  int unlike = 0;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(before)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path().filename());
  }
  std::ranges::sort(files);
  for (const std::filesystem::path& file : files) {
    const std::optional<Bitmap> a = drive::ReadPicture(before / file);
    const std::optional<Bitmap> b = drive::ReadPicture(after / file);
    const drive::PictureDifference difference = a && b ? drive::Compare(*a, *b) : drive::PictureDifference{};
    const bool isAlike = a && b && difference.IsNone();
    unlike += isAlike ? 0 : 1;
    fmt::print("{:<40} {}\n", file.string(), a && b ? difference.Describe() : "missing or unreadable");
  }
  fmt::print("{} pictures, {} unlike\n", files.size(), unlike);
  return unlike == 0 && !files.empty() ? 0 : 1;
}

void ShowFirstPicture() {
  Game game;
  Frames frames = game.Play({"start", "until scene LoadingScene"});
  // A frame whose pictures are still being made is not shown.
  while (std::ranges::none_of(frames, &Game::Frame::isDrawn)) frames = game.Play({"wait 0.01"});
  std::string schedule;
  std::getline(std::ifstream(kScheduleFile), schedule);
  std::puts(schedule.c_str());
}

}  // namespace
}  // namespace pelmora::bench

int main(int argc, char** argv) try {
  pelmora::Environment::PrepareForLibraries();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string_view part = argc > 1 ? argv[1] : "";
  if (part == "--compare" && argc == 4) return pelmora::bench::ComparePictures(argv[2], argv[3]);
  if (!std::getenv(pelmora::bench::kOnDisplay)) return pelmora::bench::StartOnDisplay(argc, argv);
  if (part == "--first-picture") {
    pelmora::bench::ShowFirstPicture();
  } else if (part == "--largest-level") {
    pelmora::bench::PlayLargestLevel();
  } else if (part == "--largest-bird-level") {
    pelmora::bench::PlayLargestLevel(pelmora::bench::kLargestBirdLevel, true);
  } else if (part == "--many-levels") {
    pelmora::bench::PlayManyLevels();
  } else if (part == "--largest-front-level") {
    pelmora::bench::PlayLargestFrontLevel();
  } else if (part == "--openings-once") {
    pelmora::bench::PlayOpenings();
  } else if (part == "--openings") {
    pelmora::bench::MeasureOpeningsAlone();
  } else if (part == "--line-openings") {
    pelmora::bench::MeasureLineOpenings();
  } else if (part == "--processor") {
    pelmora::bench::MeasureProcessorAlone();
  } else {
    pelmora::bench::Run();
  }
} catch (const std::exception& failure) {
  std::fprintf(stderr, "pelmora-bench: %s\n", failure.what());
  return 1;
}
