// Prints the game's budgets beside what it measures here. The launch, the peak memory and the untouched screens are
// taken from the game as a player starts it, in a process and a window of its own, clicked through as a player would,
// on a virtual display where there is none. What takes the figures of each frame plays the real game in the bench's
// own process, without sound, in a window that presents as the player's does. The floors draw in such a window too,
// with as many rasteriser threads. So that a busy machine spoils the figures as little as may be, they leave out the
// time spent queueing for a core where they can, and each holds on the median of its measures. What a graphics card
// would do, and Mesa does on the processor where there is none, is shown apart.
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

#include "bench/program.h"
#include "drive/pictures.h"
#include "drive/player.h"
#include "drive/stage.h"
#include "engine/core/main_thread.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/storage/assets.h"
#include "engine/system/environment.h"
#include "engine/system/frame_loop.h"
#include "engine/system/frame_pace.h"
#include "engine/system/window.h"
#include "engine/time/date_time.h"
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
// The launch's budget, in bare windows' launches.
constexpr double kLaunchBudget = 1.25;
// An untouched screen may cost this share of a window that shows one full-screen picture every frame.
constexpr double kStillShare = 0.25;
constexpr double kPeakBudgetMiB = 40;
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

// The bench's own commands, which name programs of this build and the display.
Output Start(const std::string& command) {
  return {popen(("exec " + command).c_str(), "r"), pclose};  // NOLINT(bugprone-command-processor)
}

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

// Where the bench's own programs are, beside it.
std::string ProgramPath(std::string_view name) {
  const char* const folder = std::getenv("PELMORA_PROGRAMS");
  return (std::filesystem::path(folder ? folder : ".") / name).string();
}

// Several starts of a program, each timed to the first picture that its window shows.
struct Launch {
  // Seconds to the first picture, and then the peak memory of the start.
  void Add(double secondsTaken, double peak) {
    seconds.push_back(secondsTaken);
    peakMiB.push_back(peak);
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

// The game as a player starts it, in a process of its own, with a line's flag.
std::vector<std::string> GameCommand(const std::filesystem::path& folder, const Line& line = {}) {
  std::vector<std::string> words = {ProgramPath("pelmora"), "--data-dir", folder.string()};
  if (line.isBirds) words.emplace_back("--birds");
  if (line.frontEnd) words.emplace_back("--front-end");
  return words;
}

// A run of the game in this process: one at a time, since a game's start begins a run of its own, which another still
// open would play on in.
class OneRun {
 public:
  OneRun() {
    if (std::exchange(isTaken, true)) throw std::logic_error("a bench game opened while another was open");
  }
  OneRun(const OneRun&) = delete;
  OneRun& operator=(const OneRun&) = delete;
  ~OneRun() { isTaken = false; }

 private:
  static inline bool isTaken = false;
};

// A data folder made anew, never one that a process of the same number left behind: a game that starts on old saves
// plays another number of frames.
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
      : player(Options(folder.path, line)),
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
      // The player's window keeps freed memory on a calm screen; without it each calm frame faults its buffers in anew.
      memory.Follow(pace.FrameRate(GameController::kFrameRate), GameController::kFrameRate);
    };
  }

  std::vector<Frame> Play(std::initializer_list<std::string> commands) {
    frames.clear();
    for (const std::string& command : commands) player.Run(command);
    return frames;
  }

  bool isDrawing = true;

  // What the window's pictures hold on the graphics card.
  double TextureMiB() const { return static_cast<double>(window->Stats().textureBytes) / kKiBPerMiB / kKiBPerMiB; }

  static drive::PlayerOptions Options(const std::filesystem::path& folder, const Line& line) {
    drive::PlayerOptions options = drive::PlayerOptions::Repeatable(folder);
    options.app.frontEnd = line.frontEnd;
    options.app.isBirds = line.isBirds;
    return options;
  }

 private:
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

  OneRun open;
  Folder folder;
  drive::Player player;
  FramePace pace;
  CalmMemory memory;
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

// A way through the game as a player starts it, and a screen measured at each stop on it.
struct Stop {
  std::string what;
  // Driver commands, and `kCloseOffers`.
  std::vector<std::string> way;
};
struct Visit {
  Line line;
  // Stored before the game's first start.
  std::vector<std::string> prefs;
  std::vector<Stop> stops;
};

// Closes each box that stands open, as a player who wants the screen beneath would.
constexpr std::string_view kCloseOffers = "close offers";
constexpr int kMostOffers = 5;
// Each screen is left alone for this long, and then measured for as long.
constexpr double kUntouchedSeconds = 5;

const std::vector<std::string> kSeasoned = {"pref IS_DONE_TUTtut_play_story int 1",
                                            "pref is_conversion_start_story int 1",
                                            fmt::format("pref CURRENT_LEVEL int {}", kBusyLevel)};

const std::vector<Visit>& Visits() {
  static const std::vector<Visit> visits = {
      {.prefs = kSeasoned,
       .stops = {{"home with the box that opens on it", {"until scene HomeScene", "wait 3"}},
                 {"home", {std::string(kCloseOffers)}},
                 {"a level entered from home", {"tap playBtn", "until state Playing"}},
                 {"the pause screen", {"tap pauseBtn", "wait 1"}}}},
      // The first start opens the first level, with no home before it.
      {.stops = {{"a level started directly", {"until state Playing"}}}},
      {.line = {.isBirds = true},
       .prefs = kSeasoned,
       .stops = {{"a bird level",
                  {"until scene HomeScene", "wait 3", std::string(kCloseOffers), "tap playBtn",
                   "until state Playing"}}}},
      {.line = {.frontEnd = std::string(kFrontEnd)},
       .stops = {{"the front end's menu", {"until scene Menu", "wait 3", std::string(kCloseOffers)}},
                 {"the front end's level", {"tap btnPlay", "wait 3"}}}},
  };
  return visits;
}

// What a rehearsal did, in seconds of its game from its start: a tap at a window pixel, or a screen's measure.
struct Moment {
  double at = 0;
  std::optional<Vec2> tap;
  std::string measured;
};

void CloseOffers(drive::Player& player) {
  for (int round = 0; round < kMostOffers; ++round) {
    std::optional<std::string> open;
    for (const Node* root : World::Roots()) {
      const std::string button = root->Name() + "/closeBtn";
      const std::vector<Node*> found = root->Name().ends_with("Box") ? drive::FindNodes(button) : std::vector<Node*>();
      if (!found.empty() && !drive::WhyHidden(*found.front())) open = button;
    }
    if (!open) return;
    player.Run(fmt::format("tap {}", *open));
    player.Run("wait 2");
  }
}

// Stores the visit's preferences in the folder, as an earlier life of the game would have.
void Prepare(const Visit& visit, const std::filesystem::path& folder) {
  const OneRun one;
  drive::Player player(Game::Options(folder, visit.line));
  for (const std::string& pref : visit.prefs) player.Run(pref);
}

// Plays the visit in this process, on a copy of the folder and at today's date, as the game will play it: what it
// tapped and when, and when each screen is measured.
std::vector<Moment> Rehearse(const Visit& visit, const std::filesystem::path& folder) {
  const Folder copy;
  std::filesystem::copy(folder, copy.path, std::filesystem::copy_options::recursive);
  const OneRun one;
  drive::PlayerOptions options = Game::Options(copy.path, visit.line);
  options.app.runtime.clock = DateTime::FromUnixSeconds(std::time(nullptr));
  drive::Player player(options);
  double seconds = 0;
  std::vector<Moment> moments;
  player.beforeStep = [&seconds] { seconds += Runtime::kFixedStep; };
  player.onTap = [&](Vec2 pixel) { moments.push_back({.at = seconds, .tap = pixel}); };
  const std::string untouched = fmt::format("wait {}", kUntouchedSeconds);
  player.Run("start");
  for (const Stop& stop : visit.stops) {
    for (const std::string& step : stop.way) step == kCloseOffers ? CloseOffers(player) : player.Run(step);
    player.Run(untouched);
    moments.push_back({.at = seconds, .measured = stop.what});
    player.Run(untouched);
  }
  return moments;
}

// What a visit of the game measured: each screen in percent of a core, of every thread, and the peak memory.
struct Outside {
  std::map<std::string, double> percent;
  double peakMiB = 0;
};

// Plays the rehearsal's moments to the game as a player starts it, each at the same time of its run, a little later
// for its start in a window. Its taps are clicks on its window.
Outside Replay(const Visit& visit, const std::filesystem::path& folder, const std::vector<Moment>& moments) {
  constexpr double kLeeway = 2;
  const double start = Now();
  Program game(GameCommand(folder, visit.line));
  game.AwaitFirstPicture();
  const auto waitUntil = [start](double at) {
    std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, start + kLeeway + at - Now())));
  };
  Outside outside;
  for (const Moment& moment : moments) {
    waitUntil(moment.at);
    if (moment.tap) {
      game.Click(moment.tap->x, moment.tap->y);
      continue;
    }
    const double busy = game.ProcessorSeconds();
    const double from = Now();
    std::this_thread::sleep_for(std::chrono::duration<double>(kUntouchedSeconds));
    outside.percent[moment.measured] = 100 * (game.ProcessorSeconds() - busy) / (Now() - from);
  }
  game.ExpectRunning();
  outside.peakMiB = game.PeakMiB();
  return outside;
}

// Each visit in a game of its own, on a folder of its own.
void PlayOutside(std::map<std::string, Spread>& figures, Spread& peaks) {
  for (const Visit& visit : Visits()) {
    const Folder folder;
    Prepare(visit, folder.path);
    const Outside outside = Replay(visit, folder.path, Rehearse(visit, folder.path));
    for (const auto& [what, percent] : outside.percent) figures[what].Add(percent);
    if (&visit == &Visits().front()) peaks.Add(outside.peakMiB);
  }
}

// The screens of the game as a player runs it, with the share of the picture floor that each may cost.
const std::array<std::string_view, 8> kUntouchedScreens = {"home with the box that opens on it",
                                                           "home",
                                                           "a level started directly",
                                                           "a level entered from home",
                                                           "the pause screen",
                                                           "a bird level",
                                                           "the front end's menu",
                                                           "the front end's level"};

// With `isPlayersOnly`, only the figures of the game as a player starts it.
void MeasureProcessor(const Launch& bare, bool isPlayersOnly = false) {
  Spread peaks;
  Spread sprites;
  Spread picture;
  std::map<std::string, Spread> outside;
  std::map<std::string, Spread> figures;
  std::map<std::string, Spread> drawn;
  std::map<std::string, FrameCosts> costs;
  for (int run = 0; run < kProcessorRuns; ++run) {
    sprites.Add(Floor(R"("$PELMORA_PROGRAMS/pelmora-bare" "$PELMORA_SPRITE" --sprites)"));
    picture.Add(Floor(R"("$PELMORA_PROGRAMS/pelmora-bare" "$PELMORA_PICTURE" --picture)"));
    PlayOutside(outside, peaks);
    if (isPlayersOnly) continue;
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
  const double still = picture.Median() * kStillShare;
  fmt::print("The game as a player starts it, each screen left alone for {:.0f} s and measured for as long:\n",
             kUntouchedSeconds);
  for (const std::string_view screen : kUntouchedScreens) {
    const Spread& measures = outside[std::string(screen)];
    Report(fmt::format("Processor, {}, untouched", screen), measures.Median(), still, "%");
    Remark(fmt::format("of {}", measures.Describe()), measures.Median(), "%");
  }
  Report("Peak memory, through home and a level", peaks.Median(), bare.PeakMiB() + kPeakBudgetMiB, "MiB");
  Remark(fmt::format("of {}", peaks.Describe()), peaks.Median(), "MiB");
  if (isPlayersOnly) return;
  fmt::print("In the bench's own process, stepped at 1/60 s:\n");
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
void MeasureOpenings() {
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
  Remark(fmt::format("peak memory in the bench's own process, of {:.1f} to {:.1f}", std::ranges::min(peaks),
                     std::ranges::max(peaks)),
         MedianOf(peaks), "MiB");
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
//
// Every fifth level is a legendary one, whose end shows a large picture with a texture of its own, kept for a few
// seconds after it has gone: the window holds 4 MiB more as such a level ends. What the levels gain is therefore
// taken between the medians of the first levels and of the last, each measured as a level ends, rather than from one
// measure to the highest, which told only whether the first measure had fallen on a legendary level.
void PlayManyLevels() {
  constexpr int kUndrawnLevels = 20;
  constexpr int kSettlingLevels = 5;
  // Ten levels hold two legendary ones, which their median passes over.
  constexpr size_t kLevelsAtEachEnd = 10;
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
  std::vector<double> residentMiB;
  std::vector<double> textureMiB;
  for (const int last = level + kManyLevels; level < last; ++level) {
    play(level);
    residentMiB.push_back(ResidentMiB());
    textureMiB.push_back(game.TextureMiB());
  }
  const auto medianOf = [](const std::vector<double>& values, bool isLast) {
    const auto first = isLast ? values.end() - kLevelsAtEachEnd : values.begin();
    return MedianOf({first, first + kLevelsAtEachEnd});
  };
  const double firstMiB = medianOf(residentMiB, false);
  const auto highest = std::ranges::max_element(residentMiB);
  const double highestTextureMiB = textureMiB[static_cast<size_t>(highest - residentMiB.begin())];
  Report("Memory gained over 100 more levels, drawn", medianOf(residentMiB, true) - firstMiB, 5, "MiB");
  Remark("the highest level's, over the first levels' median", *highest - firstMiB, "MiB");
  Remark("of which textures, over theirs", highestTextureMiB - medianOf(textureMiB, false), "MiB");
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

// Prints the launch beside the bare window's, and gives the bare window's figures. Both are timed from outside, to the
// first picture that their windows show.
Launch MeasureLaunch() {
  Launch bare;
  Launch launch;
  for (int run = 0; run < kRuns; ++run) {
    {
      Program window({ProgramPath("pelmora-bare"), std::getenv("PELMORA_SPRITE")});
      const double seconds = window.AwaitFirstPicture();
      // Its scheduling figures, and then its peak memory in KiB.
      window.ReadLine();
      bare.Add(seconds, std::strtod(window.ReadLine().c_str(), nullptr) / kKiBPerMiB);
    }
    const Folder folder;
    Program game(GameCommand(folder.path));
    const double seconds = game.AwaitFirstPicture();
    launch.Add(seconds, game.PeakMiB());
  }
  fmt::print("A bare window: {:.0f} ms to its first picture, {:.0f} MiB\n\n", bare.Seconds() * kMs, bare.PeakMiB());
  fmt::print("{:<58}{:>9}{:>9}\n", "", "measured", "budget");
  Report("Launch to first picture", launch.Seconds() * kMs, kLaunchBudget * bare.Seconds() * kMs, "ms");
  Remark(fmt::format("of {:.0f} to {:.0f}", std::ranges::min(launch.seconds) * kMs,
                     std::ranges::max(launch.seconds) * kMs),
         launch.Seconds() * kMs, "ms");
  return bare;
}

void Run() {
  const Launch bare = MeasureLaunch();
  MeasureOpenings();
  MeasureLargestLevel();
  MeasureLargestLevel("--largest-bird-level", "largest bird level");
  MeasureLargestLevel("--largest-front-level", "largest level of Play");
  MeasureManyLevels();
  MeasureLineOpenings();
  // Only one game, and one window, at a time.
  fmt::print("\n");
  MeasureProcessor(bare);
}

// A part of the bench that its command line can choose. Those without a description are the bench's own, started by
// it in processes of their own.
struct Part {
  std::string_view flag;
  std::string_view about;
  std::function<void()> run;
};

const std::vector<Part>& Parts() {
  static const std::vector<Part> parts = {
      {"", "every budget (about 25 minutes)", Run},
      {"--openings", "the launch, the openings of home, a level and a popup (about 1 minute)",
       [] {
         MeasureLaunch();
         MeasureOpenings();
       }},
      {"--line-openings", "the openings of a bird level and of the front end's level (about 1 minute)",
       MeasureLineOpenings},
      {"--player",
       "the launch, and the peak memory and the untouched screens of the game\n"
       "                    as a player starts it, clicked through from outside (about 10 minutes)",
       [] { MeasureProcessor(MeasureLaunch(), true); }},
      {"--processor",
       "the launch and every processor figure, which take the longest to settle\n"
       "                    (about 15 minutes)",
       [] { MeasureProcessor(MeasureLaunch()); }},
      {"--largest-level", "", [] { PlayLargestLevel(); }},
      {"--largest-bird-level", "", [] { PlayLargestLevel(kLargestBirdLevel, true); }},
      {"--largest-front-level", "", PlayLargestFrontLevel},
      {"--many-levels", "", PlayManyLevels},
      {"--openings-once", "", PlayOpenings},
  };
  return parts;
}

void PrintHelp() {
  fmt::print(
      "Usage: pelmora-bench [PART]\n"
      "       pelmora-bench --compare BEFORE AFTER\n\n"
      "Prints the game's budgets beside what it measures on this machine: the game as a player starts it, in a window\n"
      "of its own (on a virtual display where there is none), against a bare window measured in the same run, and the\n"
      "game played by the driver in the bench's own process for the figures of each frame. A figure holds on the\n"
      "median of its measures. Other programs on the machine spoil the figures; the bench leaves out the time spent\n"
      "waiting for a core where it can.\n\n"
      "PART is one of:\n");
  for (const Part& part : Parts()) {
    if (!part.about.empty()) fmt::print("  {:<18}{}\n", part.flag.empty() ? "(none)" : part.flag, part.about);
  }
  fmt::print("  {:<18}{}\n", "--compare",
             "holds each picture of one folder against the one of the same name in another");
}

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

}  // namespace
}  // namespace pelmora::bench

int main(int argc, char** argv) try {
  using namespace pelmora::bench;
  pelmora::Environment::PrepareForLibraries();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string_view part = argc > 1 ? argv[1] : "";
  if (part == "--help" || part == "-h") {
    PrintHelp();
    return 0;
  }
  if (part == "--compare" && argc == 4) return ComparePictures(argv[2], argv[3]);
  const auto chosen = std::ranges::find(Parts(), part, &Part::flag);
  if (chosen == Parts().end() || argc > 2) {
    std::fprintf(stderr, "pelmora-bench: no part \"%s\" (try --help)\n", argc > 2 ? argv[2] : argv[1]);
    return 2;
  }
  if (!std::getenv(kOnDisplay)) return StartOnDisplay(argc, argv);
  chosen->run();
} catch (const std::exception& failure) {
  std::fprintf(stderr, "pelmora-bench: %s\n", failure.what());
  return 1;
}
