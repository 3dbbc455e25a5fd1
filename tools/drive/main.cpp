// Plays the real game from a script, with no display. docs/driver.md lists the commands.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/flags.h"
#include "classic/front_end.h"
#include "drive/arguments.h"
#include "drive/install.h"
#include "drive/script.h"
#include "engine/system/environment.h"
#include "support/temp_folder.h"

namespace pelmora::drive {
namespace {

// Runs the script against one install and then quits it, which brings out failures that show only
// as the game shuts down. If the script fails, the quit is skipped and the destructors kill the
// game instead. The "ok" is flushed after each outermost command, so that a program that feeds the
// commands through a pipe can wait for it.
void Play(const PlayerOptions& options, const std::string& scriptFile) {
  Install install(options);
  const ScriptReader reader{.run = [&install](const std::string& command) { install.Run(command); },
                            .answer = [] { std::cout << "ok\n"
                                                     << std::flush; }};
  if (scriptFile.empty()) {
    // "input" serves as the file name in failure messages. It has no parent folder, so included
    // files are looked for from the working directory.
    reader.Read(std::cin, "input");
  } else {
    reader.ReadFile(scriptFile);
  }
  install.Quit();
}

// Fills the options in layers: the repeatable defaults first, then the flags, which write straight
// into them through `runtime` and `options`. What needs parsing or checking follows once the flags
// are known.
int Main(int argc, char** argv) {
  Environment::PrepareForLibraries();
  // Declared before everything that uses it, so that it outlives the game played in `Play`.
  const TempFolder scratch;
  PlayerOptions options = PlayerOptions::Repeatable(scratch.Path());
  RuntimeOptions& runtime = options.app.runtime;
  std::string size = "540x960";
  std::string scriptFile;

  CLI::App flags("Plays Pelmora from a script, with no display.", "pelmora-drive");
  flags.add_option("script", scriptFile, "One command a line (default: standard input)");
  flags.add_option("--data-dir", runtime.dataFolder, "Where saves are kept (default: a folder for this run only)");
  flags.add_option("--size", size, "Window size in pixels (default: 540x960)");
  flags.add_option("--seed", runtime.seed, "Seed of the random source (default: 1)");
  flags.add_option("--shots", options.shotsFolder, "Where pictures with a relative path go (default: not taken)");
  flags.add_flag("--draw", options.drawsAsShown,
                 "Draw every frame as the window would, only where it changed, and check each picture against it "
                 "drawn whole");
  flags.add_option("--settings", options.app.settingsFile, "A JSON file laid over the shipped settings");
  flags.add_flag("--offline", options.app.isOffline, "Play as if the device had no network");
  flags.add_flag("--verbose", options.app.isVerbose, "Log progress as well as trouble");
  flags.add_flag("--developer", options.app.isDeveloper, "Switch on the debug panel and the developer keys");
  flags.add_flag("--birds", options.app.isBirds, "Play every level as a bird-pair level");
  std::string frontEnd;
  // The name may be left out, so an empty text cannot tell a bare flag from an absent one.
  flags.add_option("--front-end", frontEnd, "Start the menu-and-play front end, or its prototype board or test grid")
      ->expected(0, 1);
  flags.add_option("--tool", options.app.tool, "Open a developer tool in place of the home screen");
  // Returns from this function on a bad flag or on --help, before any game is created.
  CLI11_PARSE(flags, argc, argv);
  // Counted rather than tested for text: a bare --front-end reaches the parser with an empty name,
  // as the script command does without one.
  if (flags.count("--front-end") > 0) options.app.frontEnd = ParseFrontEnd(frontEnd);

  const std::optional<Vec2> windowSize = ParseWindowSize(size);
  if (!windowSize) Fail("--size takes a size such as 540x960, not \"{}\"", size);
  runtime.windowSize = *windowSize;
  // Must be settled before `Play`, because `Install` derives its scratch folder, its other
  // installs and the shared backend file from this path as it is constructed.
  runtime.dataFolder = std::filesystem::absolute(runtime.dataFolder);
  Play(options, scriptFile);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pelmora::drive

int main(int argc, char** argv) {
  try {
    // A script's failure arrives here with its file and line already in the message. The game's
    // child process does not come back this way: it catches its own exceptions and exits within
    // the `GameProcess` constructor.
    return pelmora::drive::Main(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
