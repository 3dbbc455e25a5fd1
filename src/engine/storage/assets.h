#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace pelmora {

// The read-only files shipped with the game, by names such as "data/settings.json". Reading one that is missing or
// broken logs its path once.
class Assets {
 public:
  // `assets` beside the program, or `../share/pelmora` when it is installed.
  static const std::filesystem::path& Root();
  static void SetRoot(const std::filesystem::path& folder);

  static std::filesystem::path PathOf(std::string_view name);
  static bool Exists(std::string_view name);
  static std::optional<std::string> ReadText(std::string_view name);
  // For a file that the game may ship or not: none, in silence, when nothing is there; one that is there but cannot be
  // read is logged as above.
  static std::optional<std::string> ReadTextIfShipped(std::string_view name);
  // Null when it cannot be read, so `FromJson<Tuning>(Assets::ReadJson(name))` then gives the record's defaults.
  static Json ReadJson(std::string_view name);

  // For loaders of other formats.
  static void ReportUnreadable(std::string_view name);
};

}  // namespace pelmora
