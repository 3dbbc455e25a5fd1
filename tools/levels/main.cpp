// Makes every level file and the difficulty plot. The same data always gives the same files.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "levels/generator.h"
#include "levels/pictures.h"

namespace pelmora::levels {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  const fs::path temporary = path.string() + ".tmp";
  if (!(std::ofstream(temporary) << text << std::flush)) throw std::runtime_error("Cannot write " + path.string());
  fs::rename(temporary, path);
}

std::vector<MadeLevel> MakeAll(const fs::path& data) {
  const Campaign campaign = Campaign::Read(data / "campaign.json");
  Generator generator(ReadSilhouettes(data / "silhouettes.txt"), campaign.seed);
  std::vector<MadeLevel> levels;
  for (const LevelPlan& plan : campaign.plans) {
    const MadeLevel& level = levels.emplace_back(generator.Make(plan));
    fmt::print("{:<25} {:<11} {:>3} tiles {:>2} floors {:>2} kinds  wins {:>3.0f}% (planned {:.0f}%)\n", plan.id.Path(),
               level.silhouette, level.file.tiles.size(), level.file.tiles.back().floor + 1, level.file.kindCount,
               100 * level.winRate, 100 * plan.winRate);
    std::fflush(stdout);
  }
  return levels;
}

void WriteSheets(const fs::path& folder, std::span<const MadeLevel> levels) {
  constexpr std::size_t kPerSheet = 60;
  for (std::size_t first = 0; first < levels.size(); first += kPerSheet) {
    Write(folder / fmt::format("sheet{}.svg", first / kPerSheet + 1),
          ContactSheet(levels.subspan(first, std::min(kPerSheet, levels.size() - first))));
  }
}

}  // namespace
}  // namespace pelmora::levels

int main(int argc, char** argv) {
  using namespace pelmora::levels;
  fs::path root = ".";
  fs::path sheets;
  CLI::App app("Makes Pelmora's level files and their difficulty plot.");
  app.add_option("--root", root, "The repository to read and write")->check(CLI::ExistingDirectory);
  app.add_option("--sheets", sheets, "A folder for contact sheets of the layouts");
  CLI11_PARSE(app, argc, argv);

  try {
    const std::vector<MadeLevel> levels = MakeAll(root / "tools/levels/data");
    for (const MadeLevel& level : levels) Write(root / "assets/levels" / level.id.Path(), level.file.ToJson());
    Write(root / "docs/difficulty.svg", DifficultyPlot(levels));
    if (!sheets.empty()) WriteSheets(sheets, levels);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
