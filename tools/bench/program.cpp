/*
 * Starts a program with its output on a pipe, and measures it through the X display and /proc. The
 * constructor notes the start time; `AwaitFirstPicture` then polls for the program's window and
 * for a drawn pixel in it. That call also stores the window's id, which `Click` needs, so it has
 * to come before the first click. Input goes out through `xdotool`, run as a child process and
 * waited for.
 */
#include "bench/program.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace pelmora::bench {
namespace {

constexpr double kPatience = 60;
// Also the finest step in which a first picture can be timed.
constexpr auto kPoll = std::chrono::milliseconds(1);
// After being asked to end, before it is made to.
constexpr auto kEndingPatience = std::chrono::seconds(10);
constexpr double kNanosecond = 1e-9;
constexpr double kKiBPerMiB = 1024;
// Rows of the window that any first picture crosses: the bare window's sprites stand 30 pixels apart.
constexpr std::array<int, 3> kWatchedRows = {270, 480, 750};

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The bench's own connection to the display, for as long as the process lasts.
Display* TheDisplay() {
  static Display* const display = [] {
    Display* opened = XOpenDisplay(nullptr);
    if (!opened) throw std::runtime_error("the bench cannot reach the display");
    // A window that closes while it is looked at is not the bench's failure.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return opened;
  }();
  return display;
}

// The top-level window that shows on the display and names the process as its own, or 0.
unsigned long ShownWindowOf(pid_t id) {
  Display* const display = TheDisplay();
  const Atom ownerAtom = XInternAtom(display, "_NET_WM_PID", False);
  Window root = DefaultRootWindow(display);
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
  // Frees the list on every way out of the loop below.
  const std::unique_ptr<Window, int (*)(void*)> held(children, XFree);
  for (unsigned i = 0; i < count; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], ownerAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) != Success ||
        !data) {
      continue;
    }
    // Xlib hands out 32-bit properties as an array of `long`, whatever the size of a `long`, so
    // the cast must not be to a 32-bit type.
    const long owner = items == 1 ? *reinterpret_cast<long*>(data) : 0;
    XFree(data);
    XWindowAttributes attributes{};
    if (owner == id && XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
      return children[i];
    }
  }
  return 0;
}

// Whether any pixel of the watched rows is drawn: a window shows black until its program presents.
bool ShowsAnything(unsigned long window) {
  Display* const display = TheDisplay();
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  for (const int row : kWatchedRows) {
    // Asking for a row outside the window is an X error and gives no image. A window 600 high is
    // judged by rows 270 and 480 alone.
    if (row >= attributes.height) continue;
    XImage* const image = XGetImage(display, window, 0, row, attributes.width, 1, AllPlanes, ZPixmap);
    if (!image) continue;
    bool isDrawn = false;
    // The mask keeps the low 24 bits, so that a set top byte on a black pixel does not count as
    // drawn.
    for (int x = 0; x < attributes.width && !isDrawn; ++x) isDrawn = (XGetPixel(image, x, 0) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    if (isDrawn) return true;
  }
  return false;
}

// What /proc says of the process, or empty once it has gone.
std::string ProcFile(pid_t id, const std::string& name) {
  std::ifstream file(fmt::format("/proc/{}/{}", id, name));
  // Read to the end as a stream, since files in /proc do not tell their size beforehand. A file
  // that cannot be opened gives an empty string.
  return {std::istreambuf_iterator<char>(file), {}};
}

// Runs a helper to its end and throws unless it exits with 0. Unlike the constructor's
// `posix_spawn`, `posix_spawnp` looks the name up in PATH.
void Run(const std::vector<std::string>& words) {
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  pid_t id = 0;
  if (posix_spawnp(&id, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error(fmt::format("cannot start {}", words.front()));
  }
  int status = 0;
  waitpid(id, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(fmt::format("{} failed", words.front()));
}

}  // namespace

Program::Program(const std::vector<std::string>& words) : name(std::filesystem::path(words.front()).filename()) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error(fmt::format("no pipe: {}", std::strerror(errno)));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy onto standard output must come before the closes, which leave the child with that
  // copy alone.
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  posix_spawn_file_actions_addclose(&actions, pipe[1]);
  std::vector<char*> arguments;
  for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  // Taken before the spawn, so that the cost of starting the process counts towards the first
  // picture.
  startedAt = Now();
  const int failure = posix_spawn(&id, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the bench held this end open, `ReadLine` would never see the end of the output.
  close(pipe[1]);
  if (failure != 0) {
    // The destructor does not run when a constructor throws, so the read end is closed here.
    close(pipe[0]);
    throw std::runtime_error(fmt::format("cannot start {}: {}", words.front(), std::strerror(failure)));
  }
  // The stream now owns the read end, and `fclose` closes both.
  output = fdopen(pipe[0], "r");
}

Program::~Program() {
  kill(id, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kEndingPatience;
  int status = 0;
  // `WNOHANG` makes this 0 just as long as the child still runs. Once it has ended, the same call
  // collects it, so no zombie stays behind.
  while (waitpid(id, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(id, SIGKILL);
      waitpid(id, &status, 0);
      break;
    }
    std::this_thread::sleep_for(kPoll);
  }
  if (output) fclose(output);
}

double Program::AwaitFirstPicture() {
  // One deadline covers both waits: a window that appears after 50 seconds has 10 left to draw
  // something.
  const double deadline = Now() + kPatience;
  while (!(window = ShownWindowOf(id))) {
    ExpectRunning();
    if (Now() > deadline) throw std::runtime_error(fmt::format("{} showed no window", name));
    std::this_thread::sleep_for(kPoll);
  }
  while (!ShowsAnything(window)) {
    ExpectRunning();
    if (Now() > deadline) throw std::runtime_error(fmt::format("{} drew nothing in its window", name));
    std::this_thread::sleep_for(kPoll);
  }
  // Taken before `xdotool` runs, so that setting the focus does not count.
  const double seconds = Now() - startedAt;
  // The main thread's own figures: its time on a core, and then its time waiting for one.
  double queued = 0;
  // The second read overwrites the first, leaving the waiting time. With 2.5 seconds passed and
  // 300000000 read, the result is 2.2. If the file is empty, `queued` stays 0 and nothing is taken
  // off.
  std::istringstream(ProcFile(id, "schedstat")) >> queued >> queued;
  // Keys go to the window under the pointer's focus, as they would to the window that the player has chosen.
  Run({"xdotool", "windowfocus", std::to_string(window)});
  return seconds - queued * kNanosecond;
}

void Program::Click(double x, double y) {
  ExpectRunning();
  if (!window) throw std::runtime_error(fmt::format("{} has no window to click in", name));
  // One `xdotool` call carries out the whole chain, so this returns only after the release, at
  // least 0.2 seconds later. Coordinates are rounded to whole pixels.
  Run({"xdotool", "mousemove", "--window", std::to_string(window), fmt::format("{:.0f}", x), fmt::format("{:.0f}", y),
       "sleep", "0.1", "mousedown", "1", "sleep", "0.1", "mouseup", "1"});
}

// Adds up the first figure of each thread listed under `task` at this moment: 1500000000 and
// 500000000 give 2 seconds.
double Program::ProcessorSeconds() const {
  double nanoseconds = 0;
  for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", id))) {
    double running = 0;
    std::ifstream(thread.path() / "schedstat") >> running;
    nanoseconds += running;
  }
  return nanoseconds * kNanosecond;
}

double Program::PeakMiB() const {
  const std::string status = ProcFile(id, "status");
  const size_t at = status.find("VmHWM:");
  if (at == std::string::npos) throw std::runtime_error(fmt::format("{} has no peak to read", name));
  // `strtod` skips the blanks after the label and stops at the unit, so "VmHWM: 204800 kB" gives
  // 200.
  return std::strtod(status.c_str() + at + std::strlen("VmHWM:"), nullptr) / kKiBPerMiB;
}

// Blocks until a line or the end comes. The newline is kept, which tells a blank line from the
// end. A line longer than 255 characters comes in pieces over several calls.
std::string Program::ReadLine() {
  std::array<char, 256> line{};
  return output && std::fgets(line.data(), line.size(), output) ? line.data() : "";
}

void Program::ExpectRunning() const {
  int status = 0;
  if (waitpid(id, &status, WNOHANG) == 0) return;
  throw std::runtime_error(fmt::format("{} ended ({})", name,
                                       WIFSIGNALED(status) ? fmt::format("killed by signal {}", WTERMSIG(status))
                                                           : fmt::format("exit status {}", WEXITSTATUS(status))));
}

}  // namespace pelmora::bench
