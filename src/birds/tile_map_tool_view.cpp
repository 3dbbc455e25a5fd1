// The tile-map check's tool: a small garden plot laid out in tiles, whose cells the check writes to the log.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "birds/bird_tools.h"
#include "birds/check_tile_map.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

constexpr float kCellSize = 1.6f;
constexpr float kMapDrop = 1.2f;
// What the plot keeps from the screen's sides, where the screen is too narrow to show it at the camera's usual size.
constexpr float kSideMargin = 0.6f;
constexpr Color kSoil = Color::Hex(0x5B4632);

// From the top row down: hedges round a lawn, a pond, a path that leaves on the right and the bottom left, and
// flower beds. A blank is a cell without a tile.
constexpr std::array<std::string_view, 12> kPlot{
    " hhhhhhhh ", "hggfgggfgh", "hgwwwggggh", "hwwwwwgfgh", "hgwwwgpppp", "hggggppggh",
    "hfggppgggh", "hgpppgfggh", "hgpggggwwh", "ppggfggwwh", "hggfgggggh", " hhhhhhhh ",
};

std::string_view TileOf(char code) {
  switch (code) {
    case 'g': return "tilemap/grass";
    case 'f': return "tilemap/flowers";
    case 'p': return "tilemap/path";
    case 'w': return "tilemap/water";
    case 'h': return "tilemap/hedge";
    default: return {};
  }
}

void BuildTileMapTool() {
  const int rows = static_cast<int>(kPlot.size());
  const int columns = static_cast<int>(kPlot.front().size());
  // A narrow screen draws back until the plot's sides are in sight.
  const Vec2 screen = Camera::View().Size();
  const float halfWidth = kCellSize * static_cast<float>(columns) / 2 + kSideMargin;
  Camera::SetHalfHeight(std::max(Camera::HalfHeight(), halfWidth * screen.y / screen.x));
  Node& world = Node::MakeRoot("Plot");
  world.AddChild("soil", {.size = {40, 60}}).Add<Image>("fx/pixel", kSoil).SetSorting(Sorting{Layer::Default, -1000});
  Node& plot = world.AddChild("tilemap", {.at = {-kCellSize * static_cast<float>(columns) / 2,
                                                 kMapDrop - kCellSize * static_cast<float>(rows) / 2}});
  TileMap& map = plot.Add<TileMap>(Vec2{kCellSize, kCellSize});
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::string_view tile = TileOf(kPlot[static_cast<size_t>(row)][static_cast<size_t>(column)]);
      if (!tile.empty()) map.SetTile({column, rows - 1 - row, 0}, std::string(tile));
    }
  }
  world.Add<CheckTileMap>(map);

  Node& hud = Node::MakeRoot("Hud");
  Canvas::AddTo(hud, {Layer::UI});
  skin::Title(hud, "title",
              {.at = {0, -140}, .size = {1000, 120}, .anchor = anchor::kTop, .text = "Tile map", .on = skin::On::Dark});
  const std::vector<std::string> lines = CheckTileMap::Report(map);
  skin::Body(hud, "report",
             {.at = {0, 320},
              .size = {1000, 180},
              .anchor = anchor::kBottom,
              .text = fmt::format("{}\n{}\n{} cells hold a tile; the log names each.", lines.at(0), lines.at(1),
                                  lines.size() - 2),
              .on = skin::On::Dark});
}

const RegisteredTool kTileMap("tile-map", "a garden plot of tiles; logs its tiles in use, bounds and filled cells",
                              BuildTileMapTool);

}  // namespace
}  // namespace pelmora
