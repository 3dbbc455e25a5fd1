/*
 * Turns the command line into the options that the App starts from. CLI11 writes the simple flags
 * straight into the options, while values that need checking or converting land in local strings
 * and are moved across after parsing. Requests that just print something return no options, and a
 * bad flag, tool or size throws a message that main prints.
 */
#include "app/flags.h"

#include <CLI/CLI.hpp>

#include "birds/bird_tools.h"
#include "classic/front_end.h"
#include "engine/core/text.h"
#include "engine/system/device.h"

namespace pelmora {

std::optional<Vec2> ParseWindowSize(std::string_view text) {
  constexpr int kSmallest = 120;
  constexpr int kLargest = 8192;
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  // A side that cannot be read as a number becomes 0, which the lower limit below refuses, so it
  // needs no check of its own.
  const int width = ParseInt(text.substr(0, cross)).value_or(0);
  const int height = ParseInt(text.substr(cross + 1)).value_or(0);
  // Both limits are themselves allowed. 540x960 passes, 100x960 fails on its smaller side and
  // 540x9000 on its larger one.
  if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest) return std::nullopt;
  return Vec2(width, height);
}

std::optional<AppOptions> ParseFlags(int argc, const char* const* argv) {
  AppOptions options;
  std::string dataFolder;
  std::string size = "540x960";
  std::string settingsFile;

  CLI::App flags("Pelmora, a tile-match puzzle game.", "pelmora");
  flags.set_version_flag("--version", "Pelmora " PELMORA_VERSION);
  flags.add_option("--data-dir", dataFolder, "Where saves are kept (default: $XDG_DATA_HOME/pelmora)")
      ->type_name("DIR");
  flags.add_option("--size", size, "Window size in pixels (default: 540x960)")->type_name("WxH");
  flags.add_option("--settings", settingsFile, "A JSON file laid over the shipped settings")->type_name("FILE");
  flags.add_flag("--offline", options.isOffline, "Play as if the device had no network");
  flags.add_flag("--verbose", options.isVerbose, "Log progress as well as trouble");
  flags.add_flag("--developer", options.isDeveloper, "Switch on the debug panel and the developer keys");
  flags.add_flag("--birds", options.isBirds, "Play every level as a bird-pair level");
  std::string frontEnd;
  flags.add_option("--front-end", frontEnd, "Start the menu-and-play front end, or its prototype board or test grid")
      ->expected(0, 1)
      ->type_name("[prototype|grid]");
  flags.add_option("--tool", options.tool, "Open a developer tool in place of the game; \"list\" names them")
      ->type_name("NAME");
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    // CLI11 throws Success for --help and --version. It derives from ParseError, so it has to be
    // caught first or a request for help would be reported as a bad flag.
    flags.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{} (try --help)", error.what()));
  }

  // Answered ahead of the next check, which would look "list" up as the name of a tool.
  if (options.tool == "list") {
    for (const BirdTools::Tool& tool : BirdTools::All()) fmt::print("{:<14} {}\n", tool.name, tool.about);
    return std::nullopt;
  }
  if (!options.tool.empty() && !BirdTools::Exists(options.tool)) {
    throw std::runtime_error(fmt::format("there is no tool \"{}\" (--tool list names them)", options.tool));
  }
  const std::optional<Vec2> windowSize = ParseWindowSize(size);
  if (!windowSize) throw std::runtime_error(fmt::format("--size takes a size such as 540x960, not \"{}\"", size));
  options.runtime.windowSize = *windowSize;
  // A folder given by the player is used as it stands, made absolute; the default folder is the
  // one that gets the subfolder for tools.
  options.runtime.dataFolder = dataFolder.empty() ? Device::DefaultDataFolder() : std::filesystem::absolute(dataFolder);
  // A tool writes level keys and the skill step, which must not reach the player's saves.
  if (dataFolder.empty() && !options.tool.empty()) options.runtime.dataFolder /= "tools";
  if (!settingsFile.empty()) options.settingsFile = settingsFile;
  // Counted, not tested for text, because the flag may be given without a value and still asks for
  // the front end.
  if (flags.count("--front-end") > 0) options.frontEnd = ParseFrontEnd(frontEnd);
  return options;
}

}  // namespace pelmora
