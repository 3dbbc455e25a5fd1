#include "levels/generator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "levels/greedy_player.h"
#include "levels/solver.h"

namespace pelmora::levels {
namespace {

// Tiles for each tile of the silhouette: fewer make a flat level, more bury the outline.
constexpr double kLeastDepth = 1.5;
constexpr double kMostDepth = 3.6;

constexpr int kPileTries = 1500;
constexpr int kLayoutTries = 6;
constexpr int kDealTries = 40;

constexpr int kRoughGames = 60;
constexpr int kCloseGames = 400;
constexpr int kReportedGames = 1000;
constexpr double kRoughTolerance = 0.1;
constexpr double kCloseTolerance = 0.03;
constexpr double kSureWinTolerance = 0.01;
constexpr int kProvingDeals = 500;

bool Suits(const Silhouette& silhouette, const LevelPlan& plan) {
  if (!plan.silhouette.empty()) return silhouette.name == plan.silhouette;
  const double depth = static_cast<double>(plan.tiles) / static_cast<double>(silhouette.spots.size());
  return depth >= kLeastDepth && depth <= kMostDepth;
}

// A wide top floor would hide the rest and make the pile look flat.
bool ShowsItsDepth(const Layout& layout) { return 2 * layout.back().size() <= layout.front().size(); }

// A big board of few kinds is dull, however hard its shape makes it.
int FewestKinds(int tiles) { return 4 + tiles / 19; }

// Swaps kinds so that the last three tiles match.
void EndInTriple(std::vector<int>& kinds) {
  for (auto place = kinds.end() - kMatch; place != kinds.end(); ++place) {
    if (*place != kinds.back()) std::iter_swap(place, std::ranges::find(kinds, kinds.back()));
  }
}

}  // namespace

Generator::Generator(std::vector<Silhouette> silhouettes, std::uint32_t seed)
    : longestUnusedFirst(std::move(silhouettes)), dice(seed) {
  dice.Shuffle(longestUnusedFirst);
}

MadeLevel Generator::Make(const LevelPlan& plan) {
  for (auto silhouette = longestUnusedFirst.begin(); silhouette != longestUnusedFirst.end(); ++silhouette) {
    if (!Suits(*silhouette, plan)) continue;
    const std::optional<LevelFile> file = MakeOn(*silhouette, plan);
    if (!file) continue;
    std::rotate(silhouette, silhouette + 1, longestUnusedFirst.end());
    return {plan.id, longestUnusedFirst.back().name, *file,
            GreedyWinRate(*file, plan.id.IsShuffled(), kReportedGames, dice)};
  }
  throw std::runtime_error("No silhouette meets the plan of " + plan.id.Path());
}

std::optional<LevelFile> Generator::MakeOn(const Silhouette& silhouette, const LevelPlan& plan) {
  for (int attempt = 0; attempt < kLayoutTries; ++attempt) {
    const std::optional<Layout> layout = FindLayout(silhouette, plan.tiles);
    if (!layout) break;
    LevelFile level{.tiles = TilesOf(*layout), .hardMode = plan.hardMode};
    level.kindCount = plan.kinds > 0 ? plan.kinds : ChooseKindCount(level, plan.winRate);
    if (plan.id.IsShuffled() && !(MeetsWinRate(level, plan) && SolverWinsEveryDeal(level))) continue;
    if (!DealToPlan(level, plan)) continue;
    usedLayouts.insert(*layout);
    return level;
  }
  return std::nullopt;
}

std::optional<Layout> Generator::FindLayout(const Silhouette& silhouette, int tileCount) {
  for (int attempt = 0; attempt < kPileTries; ++attempt) {
    Layout layout = PileUp(silhouette, dice);
    if (std::ssize(TilesOf(layout)) == tileCount && ShowsItsDepth(layout) && !usedLayouts.contains(layout))
      return layout;
  }
  return std::nullopt;
}

// Each further kind makes a layout harder, so the count rises until random deals are about as hard as wanted.
int Generator::ChooseKindCount(LevelFile level, double winRate) {
  const int tiles = static_cast<int>(level.tiles.size());
  const int most = std::min(kMaxKinds, tiles / kMatch);
  double easierRate = 1;
  for (level.kindCount = FewestKinds(tiles) + 1; level.kindCount <= most; ++level.kindCount) {
    const double rate = GreedyWinRate(level, true, 2 * kRoughGames, dice);
    if (rate < winRate) return winRate - rate < easierRate - winRate ? level.kindCount : level.kindCount - 1;
    easierRate = rate;
  }
  return most;
}

// A shuffled level gets a winnable deal too, so that its file is sound whoever reads it.
bool Generator::DealToPlan(LevelFile& level, const LevelPlan& plan) {
  const Heap heap(level.tiles);
  for (int attempt = 0; attempt < kDealTries; ++attempt) {
    std::vector<int> kinds = Deal(heap.Size(), level.kindCount, dice);
    if (plan.endsInTriple) EndInTriple(kinds);
    for (int tile = 0; tile < heap.Size(); ++tile) level.tiles[tile].kind = kinds[tile];
    if ((plan.id.IsShuffled() || MeetsWinRate(level, plan)) && FindWin(heap, kinds)) return true;
  }
  return false;
}

bool Generator::MeetsWinRate(const LevelFile& level, const LevelPlan& plan) {
  const auto miss = [&](int games) {
    return std::abs(GreedyWinRate(level, plan.id.IsShuffled(), games, dice) - plan.winRate);
  };
  return miss(kRoughGames) <= kRoughTolerance &&
         miss(kCloseGames) <= (plan.winRate < 1 ? kCloseTolerance : kSureWinTolerance);
}

bool Generator::SolverWinsEveryDeal(const LevelFile& level) {
  const Heap heap(level.tiles);
  for (int deal = 0; deal < kProvingDeals; ++deal) {
    if (!FindWin(heap, Deal(heap.Size(), level.kindCount, dice))) return false;
  }
  return true;
}

}  // namespace pelmora::levels
