/*
 * Draws the campaign as SVG text, built up by appending small fragments and wrapped at the end by
 * Document. The difficulty plot turns level numbers and win rates into pixels through PlotX and
 * PlotY, which the axes, curves and dots share, so they stay aligned. The contact sheet instead
 * draws each pile in floor units and lets an SVG transform scale and place it. What is appended
 * later is painted on top.
 */
#include "levels/pictures.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "levels/heap.h"

namespace pelmora::levels {
namespace {

// The legend pairs names with colours by index, and a level's hardMode picks its colour the same
// way, so both lists must keep the same order and hardMode must stay within 0 to 2.
constexpr std::array kModeNames = {"normal", "hard", "legendary"};
constexpr std::array kModeColors = {"#2f8fef", "#f08a1c", "#a23fe0"};
constexpr std::string_view kHardSetColor = "#d9534f";

constexpr int kPlotWidth = 1040;
constexpr int kPlotHeight = 400;

double PlotX(int level) { return 50 + 4.0 * level; }
// SVG counts y downwards, so the rate is subtracted: 0 lies at 360, 0.5 at 205 and 1 at 50.
double PlotY(double winRate) { return 360 - 310 * winRate; }

std::string Document(int width, int height, std::string_view background, std::string_view body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                     R"(font-family="sans-serif" font-size="13"><rect width="{0}" height="{1}" fill="{2}"/>)"
                     "\n{3}</svg>\n",
                     width, height, background, body);
}

std::string Text(double x, double y, std::string_view anchor, std::string_view text) {
  return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}' fill='#1c2b45'>{}</text>\n", x, y, anchor, text);
}

std::string Dot(double x, double y, double radius, std::string_view color) {
  return fmt::format("<circle cx='{:.0f}' cy='{:.0f}' r='{}' fill='{}'/>\n", x, y, radius, color);
}

std::string Axes() {
  std::string svg = Text(PlotX(0), 26, "start", "Games won by the greedy player, by level");
  for (int percent = 0; percent <= 100; percent += 25) {
    const double y = PlotY(percent / 100.0);
    svg += fmt::format("<path d='M{:.0f} {:.0f}H{:.0f}' stroke='#dde3ec'/>\n", PlotX(0), y, PlotX(kLastLevel));
    svg += Text(PlotX(0) - 6, y + 4, "end", fmt::format("{}%", percent));
  }
  for (int level = 20; level <= kLastLevel; level += 20)
    svg += Text(PlotX(level), PlotY(0) + 20, "middle", std::to_string(level));
  return svg;
}

std::string Legend() {
  std::string svg;
  double x = PlotX(140);
  const auto entry = [&](std::string_view name, std::string_view color) {
    svg += Dot(x, 22, 4, color) + Text(x + 9, 26, "start", name);
    x += 100;
  };
  for (std::size_t mode = 0; mode < kModeNames.size(); ++mode) entry(kModeNames[mode], kModeColors[mode]);
  entry("hard set", kHardSetColor);
  return svg;
}

// The points are joined in the order of the span, so the levels of each set must come sorted by
// number or the line runs back and forth.
std::string Curve(std::span<const MadeLevel> levels, bool hardSet, std::string_view color) {
  std::string points;
  for (const MadeLevel& level : levels) {
    if (level.id.hardSet == hardSet)
      points += fmt::format("{:.0f},{:.0f} ", PlotX(level.id.number), PlotY(level.winRate));
  }
  return fmt::format("<polyline points='{}' fill='none' stroke='{}' stroke-opacity='0.5'/>\n", points, color);
}

// In the units of a floor, around the origin.
std::string Pile(const std::vector<Tile>& tiles) {
  const Heap heap(tiles);
  std::string svg;
  for (int i = 0; i < heap.Size(); ++i) {
    // A tile's position is its centre, so half a pitch is taken off to reach the corner, and y is
    // negated because SVG counts it downwards. The side of 1.34 leaves a gap of 0.06 between
    // neighbours 1.4 apart. Lower floors must come first in the list to be painted beneath.
    svg += fmt::format("<rect x='{:.2f}' y='{:.2f}' width='1.34' height='1.34' rx='0.2' fill='{}'/>\n",
                       tiles[i].x - kGridStep, -tiles[i].y - kGridStep, heap.Above(i).Empty() ? "#fff6dc" : "#9a9aa2");
  }
  return svg;
}

}  // namespace

std::string DifficultyPlot(std::span<const MadeLevel> levels) {
  std::string svg = Axes() + Legend() + Curve(levels, true, kHardSetColor) + Curve(levels, false, kModeColors[0]);
  for (const MadeLevel& level : levels) {
    if (level.id.hardSet) continue;
    const int mode = level.file.hardMode;
    // Hard set levels show only as a curve, while the others get a dot, larger when the mode is
    // above 0.
    svg += Dot(PlotX(level.id.number), PlotY(level.winRate), mode > 0 ? 4 : 2, kModeColors[mode]);
  }
  return Document(kPlotWidth, kPlotHeight, "#fff", svg);
}

std::string ContactSheet(std::span<const MadeLevel> levels) {
  constexpr int kColumns = 10;
  constexpr int kCell = 180;
  const int count = static_cast<int>(levels.size());
  std::string svg;
  for (int i = 0; i < count; ++i) {
    const MadeLevel& level = levels[i];
    // Cells fill row by row: index 23 is column 3 of row 2, with its centre at 630, 450.
    const int x = i % kColumns * kCell + kCell / 2;
    const int y = i / kColumns * kCell + kCell / 2;
    svg += fmt::format("<g transform='translate({} {}) scale(13)' stroke='#54432c' stroke-width='0.07'>\n{}</g>\n", x,
                       y - 8, Pile(level.file.tiles));
    svg += Text(
        x, y + 80, "middle",
        fmt::format("{} {} {}/{}", level.id.number, level.silhouette, level.file.tiles.size(), level.file.kindCount));
  }
  // The row count is rounded up, so 23 levels take 3 rows and a height of 540.
  return Document(kColumns * kCell, (count + kColumns - 1) / kColumns * kCell, "#8fd0ff", svg);
}

}  // namespace pelmora::levels
