#include "levels/solver.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "levels/dice.h"

namespace pelmora::levels {
namespace {

constexpr int kStepLimit = 100'000;

// A depth-first search whose step is a whole match: the tiles that complete it and all that lie on them. No win is
// missed that way, because a tap that the next match does not need can as well come after it.
class WinSearch {
 public:
  WinSearch(const Heap& heap, std::span<const int> kinds) : heap(heap), kinds(kinds) {
    for (int tile = 0; tile < heap.Size(); ++tile) {
      tilesOfKind.at(kinds[tile]).Add(tile);
      burden.push_back(heap.Below(tile).Count());
    }
  }

  // An early mistake shows late, so many short tries in varying order beat one long one.
  std::optional<Taps> Run(const Bar& bar) {
    for (int kind = 0; kind <= kMaxKinds; ++kind) {
      if ((tilesOfKind[kind].Count() + bar.Held(kind)) % kMatch != 0) return std::nullopt;
    }
    const TileSet all = TileSet::FirstOf(heap.Size());
    for (int spent = 0; spent < kStepLimit && !hopeless.contains(all);) {
      stepsLeft = kShortestTry + spent / kTryGrowth;
      spent += stepsLeft;
      if (Clear(all, bar)) return InTapOrder();
      noise = kRetryNoise;
    }
    return std::nullopt;
  }

 private:
  static constexpr int kShortestTry = 150;
  static constexpr int kTryGrowth = 16;
  static constexpr int kWorthOfRoom = 24;  // a free place in the bar, against one tile less waiting for another
  static constexpr int kRetryNoise = 48;

  struct Step {
    TileSet taken;
    Bar bar;
    int promise = 0;
  };

  bool Clear(const TileSet& left, const Bar& bar) {
    if (left.Empty()) return true;
    if (hopeless.contains(left)) return false;
    std::vector<Step> steps = StepsFrom(left, bar);
    while (!steps.empty()) {
      if (--stepsLeft < 0) return false;
      const auto best = std::ranges::max_element(steps, {}, &Step::promise);
      if (Clear(left - best->taken, best->bar)) {
        lastStepFirst.push_back(best->taken);
        return true;
      }
      steps.erase(best);
    }
    // The tiles left settle what the bar holds, so they alone name the position.
    if (stepsLeft >= 0) hopeless.insert(left);
    return false;
  }

  std::vector<Step> StepsFrom(const TileSet& left, const Bar& bar) {
    std::vector<Step> steps;
    for (int kind = 0; kind <= kMaxKinds; ++kind) {
      if (bar.Missing(kind) > bar.Room()) continue;
      digs.clear();
      (tilesOfKind[kind] & left).ForEach([&](int tile) {
        TileSet dig = heap.Above(tile) & left;
        dig.Add(tile);
        if (dig.Count() <= bar.Room()) digs.push_back(dig);
      });
      Combine(digs, bar.Missing(kind), {}, bar, steps);
    }
    return steps;
  }

  // Adds a step for each choice of `missing` more digs that fits into the bar.
  void Combine(std::span<const TileSet> choices, int missing, const TileSet& taken, const Bar& bar,
               std::vector<Step>& steps) {
    if (missing == 0) return steps.push_back(Rate(taken, bar));
    for (std::size_t i = 0; i + missing <= choices.size(); ++i) {
      const TileSet more = taken | choices[i];
      if (more.Count() <= bar.Room()) Combine(choices.subspan(i + 1), missing - 1, more, bar, steps);
    }
  }

  Step Rate(const TileSet& taken, const Bar& bar) {
    Step step{taken, bar};
    taken.ForEach([&](int tile) {
      step.bar.Add(kinds[tile]);
      step.promise += burden[tile];
    });
    step.promise = step.promise / taken.Count() + step.bar.Room() * kWorthOfRoom + (noise > 0 ? dice.Below(noise) : 0);
    return step;
  }

  Taps InTapOrder() const {
    Taps taps;
    for (auto step = lastStepFirst.rbegin(); step != lastStepFirst.rend(); ++step) {
      const auto first = std::ssize(taps);
      step->ForEach([&](int tile) { taps.push_back(tile); });
      std::ranges::sort(taps.begin() + first, taps.end(), std::greater{}, [&](int tile) { return heap.Floor(tile); });
    }
    return taps;
  }

  const Heap& heap;
  std::span<const int> kinds;
  std::array<TileSet, kMaxKinds + 1> tilesOfKind;
  std::vector<int> burden;    // how many tiles wait for each
  std::vector<TileSet> digs;  // each a tile with all that lies on it; kept here to spare allocations
  std::set<TileSet> hopeless;
  std::vector<TileSet> lastStepFirst;
  Dice dice{1};
  int noise = 0;
  int stepsLeft = 0;
};

// A depth-first search over single taps that puts off every match as long as it can.
class LossSearch {
 public:
  LossSearch(const Heap& heap, std::span<const int> kinds) : heap(heap), kinds(kinds) {}

  std::optional<Taps> Run(const Bar& bar) {
    if (Fill(TileSet::FirstOf(heap.Size()), bar)) return taps;
    return std::nullopt;
  }

 private:
  bool Fill(const TileSet& left, const Bar& bar) {
    if (bar.IsFull()) return true;
    if (seen.size() >= kStepLimit || !seen.insert(left).second) return false;
    std::vector<int> choices;
    left.ForEach([&](int tile) {
      if (heap.IsUncovered(tile, left)) choices.push_back(tile);
    });
    std::ranges::sort(choices, {}, [&](int tile) { return bar.Held(kinds[tile]); });
    for (const int tile : choices) {
      TileSet rest = left;
      rest.Remove(tile);
      Bar fuller = bar;
      fuller.Add(kinds[tile]);
      taps.push_back(tile);
      if (Fill(rest, fuller)) return true;
      taps.pop_back();
    }
    return false;
  }

  const Heap& heap;
  std::span<const int> kinds;
  std::set<TileSet> seen;
  Taps taps;
};

Bar BarOf(const Position& position) {
  Bar bar(position.barSize);
  for (const int kind : position.bar) bar.Add(kind);
  return bar;
}

}  // namespace

std::optional<Taps> FindWin(const Heap& heap, std::span<const int> kinds, const Bar& bar) {
  return WinSearch(heap, kinds).Run(bar);
}

std::optional<Taps> FindWin(const Position& position) {
  return FindWin(Heap(position.tiles), KindsOf(position.tiles), BarOf(position));
}

std::optional<Taps> FindLoss(const Position& position) {
  return LossSearch(Heap(position.tiles), KindsOf(position.tiles)).Run(BarOf(position));
}

}  // namespace pelmora::levels
