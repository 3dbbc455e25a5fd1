/*
 * Turns asset names into paths under one root folder and reads them through `Files`, with a common
 * report for what cannot be used. Each lookup goes through `PathOf`, so a new root applies from
 * the next call on. The root is shared without a lock, so `SetRoot` belongs before other threads
 * start to read.
 */
#include "engine/storage/assets.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

fs::path FindRoot() {
  std::error_code error;
  const fs::path programFolder = Files::ProgramFolder();
  const fs::path beside = programFolder / "assets";
  const fs::path installed = programFolder.parent_path() / "share/pelmora";
  // With the program in /usr/bin, `installed` is /usr/share/pelmora. It is chosen only when it
  // exists and `beside` does not.
  return !fs::is_directory(beside, error) && fs::is_directory(installed, error) ? installed : beside;
}

// Never destroyed: a worker may still be reading while the process ends.
fs::path& TheRoot() {
  static auto* const root = new fs::path(FindRoot());
  return *root;
}

}  // namespace

const fs::path& Assets::Root() { return TheRoot(); }

void Assets::SetRoot(const fs::path& folder) { TheRoot() = folder; }

fs::path Assets::PathOf(std::string_view name) { return Root() / name; }

bool Assets::Exists(std::string_view name) { return Files::Exists(PathOf(name)); }

std::optional<std::string> Assets::ReadText(std::string_view name) {
  std::optional<std::string> text = Files::Read(PathOf(name));
  if (!text) ReportUnreadable(name);
  return text;
}

std::optional<std::string> Assets::ReadTextIfShipped(std::string_view name) {
  std::error_code error;
  // The link itself is looked at, so one that points nowhere counts as there and gets reported by
  // `ReadText`.
  if (!fs::exists(fs::symlink_status(PathOf(name), error))) return std::nullopt;
  return ReadText(name);
}

Json Assets::ReadJson(std::string_view name) {
  std::optional<Json> json = Json::Parse(Files::Read(PathOf(name)).value_or(""));
  if (!json) ReportUnreadable(name);
  return std::move(json).value_or(Json());
}

void Assets::ReportUnreadable(std::string_view name) {
  Log::ErrorOnce(fmt::format("{} asset: {}", Exists(name) ? "broken" : "missing", PathOf(name).string()));
}

}  // namespace pelmora
