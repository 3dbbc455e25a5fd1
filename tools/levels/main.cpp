// Makes every level file and the difficulty plot. The same data always gives the same files.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "levels/bird_fields.h"
#include "levels/generator.h"
#include "levels/pictures.h"
#include "levels/test_set.h"

namespace pelmora::levels {
namespace {

namespace fs = std::filesystem;

// The text goes to a neighbouring .tmp file that is then renamed, so a failed write leaves the old
// file at the path whole. Remaking only the bird fields counts on this, since it overwrites the
// very files it reads.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  const fs::path temporary = path.string() + ".tmp";
  // The flush makes a full disk show in the stream's state before the test, and the unnamed stream
  // closes at the end of the condition, before the rename.
  if (!(std::ofstream(temporary) << text << std::flush)) throw std::runtime_error("Cannot write " + path.string());
  fs::rename(temporary, path);
}

std::vector<MadeLevel> MakeAll(const fs::path& data) {
  const Campaign campaign = Campaign::Read(data / "campaign.json");
  Generator generator(ReadSilhouettes(data / "silhouettes.txt"), campaign.seed);
  std::vector<MadeLevel> levels;
  for (const LevelPlan& plan : campaign.plans) {
    // The reference holds only until the next emplace_back, which may move the vector's contents,
    // so it must not outlive this turn of the loop.
    const MadeLevel& level = levels.emplace_back(generator.Make(plan));
    // The floor count is read off the last tile, so the tiles must not be empty and must end on
    // the highest floor: a last floor of 3 prints 4.
    fmt::print("{:<25} {:<11} {:>3} tiles {:>2} floors {:>2} kinds  wins {:>3.0f}% (planned {:.0f}%)\n", plan.id.Path(),
               level.silhouette, level.file.tiles.size(), level.file.tiles.back().floor + 1, level.file.kindCount,
               100 * level.winRate, 100 * plan.winRate);
    std::fflush(stdout);
  }
  return levels;
}

void WriteSheets(const fs::path& folder, std::span<const MadeLevel> levels) {
  constexpr std::size_t kPerSheet = 60;
  // 130 levels make sheets of 60, 60 and 10, and the one that starts at index 60 is sheet2.svg.
  for (std::size_t first = 0; first < levels.size(); first += kPerSheet) {
    Write(folder / fmt::format("sheet{}.svg", first / kPerSheet + 1),
          ContactSheet(levels.subspan(first, std::min(kPerSheet, levels.size() - first))));
  }
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("Cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The campaign's bird fields, with their own stream of random numbers, so that they never move a tile.
std::vector<BirdFields> MakeBirdLevels(unsigned seed) {
  std::vector<BirdFields> levels;
  for (int level = 1; level <= kLastLevel; ++level) {
    const BirdFields& fields = levels.emplace_back(MakeBirdFields(level, seed));
    fmt::print("bird level {:>3}: garden {} {:>2} birds {} goals  {:>3}s allowed, slowest player {:>5.1f}s\n", level,
               fields.map, fields.birds, fields.goals.size(), fields.seconds, fields.playerSeconds);
  }
  return levels;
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
  bool birdsOnly = false;
  app.add_flag("--birds-only", birdsOnly, "Remake only the bird fields of the files as they stand");
  CLI11_PARSE(app, argc, argv);
  constexpr unsigned kBirdSeed = 17;

  try {
    const std::vector<BirdFields> birds = MakeBirdLevels(kBirdSeed);
    // Levels count from 1 and the bird fields from 0, so level 1 takes birds[0]. A number out of
    // range throws and ends the run with exit code 1. Hard set levels keep their text unchanged.
    const auto withBirds = [&birds](const LevelId& id, const std::string& text) {
      return id.hardSet ? text : WithBirdFields(text, birds.at(static_cast<size_t>(id.number - 1)));
    };
    if (birdsOnly) {
      // Nothing is generated from the plans here, so the difficulty plot and the contact sheets
      // stay as they are.
      for (const LevelId& id : AllLevels()) {
        const fs::path path = root / "assets/levels" / id.Path();
        Write(path, withBirds(id, ReadFile(path)));
      }
    } else {
      const std::vector<MadeLevel> levels = MakeAll(root / "tools/levels/data");
      for (const MadeLevel& level : levels)
        Write(root / "assets/levels" / level.id.Path(), withBirds(level.id, level.file.ToJson()));
      Write(root / "docs/difficulty.svg", DifficultyPlot(levels));
      if (!sheets.empty()) WriteSheets(sheets, levels);
    }
    // Both branches go on to this, because the plot and the test set need nothing but the bird
    // fields.
    Write(root / "docs/bird_difficulty.svg", BirdDifficultyPlot(birds));
    for (int level = 1; level <= kTestSetLevels; ++level) {
      Write(root / "assets/levels" / TestSetPath(level), TestSetJson(birds.at(static_cast<size_t>(level - 1))));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
