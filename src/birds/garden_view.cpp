// The two gardens: rows of perches on branches, wires and fences, laid out in world units around the screen's middle.
// A row reaches past the sides of a narrow screen; perches beyond the garden's edge are left empty.
#include "birds/map.h"
#include "engine/graphics/image.h"
#include "engine/scene/template.h"

namespace pelmora {
namespace {

constexpr float kPerchPitch = 1.55f;
constexpr int kPerchesInRow = 12;
constexpr float kFootHeight = 0.1f;
constexpr float kMiddleHeight = 0.7f;
constexpr float kStartHeight = 2.5f;
// Two birds hide the bird on a perch: the first a step lower and in front, the second on the same spot just in front
// of it, so that the three read as birds one behind another and take no more room on the row than one.
constexpr std::array kCoverLayerSteps{50, 25};
constexpr int kBehindBirds = 10;
constexpr std::array kRowHeights{7.4f, 4.25f, 1.1f, -2.05f, -5.2f};
// One more than the largest group, so that a player thinking over the garden sees it calm rather than always astir.
constexpr int kFlockGroupBound = 4;

struct RowLook {
  std::string sprite;
  Vec2 size;
  // From the row's height to the middle of its picture.
  float drop = 0;
  // Half a pitch to the side, so that the rows of a wire garden do not line up.
  bool isStaggered = false;
  // How much lower the front one of the birds hiding another stands: as far as its feet still rest on the row.
  float coverDrop = 0.35f;
};

class Builder {
 public:
  explicit Builder(Node& root) : root(root) {}

  void AddRow(int row, const RowLook& look) {
    const float y = kRowHeights.at(row);
    Node& stand = root.AddChild(fmt::format("stand{}", row), {.at = {0, y}});
    stand.AddChild("picture", {.at = {0, -look.drop}, .size = look.size})
        .Add<Image>(look.sprite)
        .SetSorting(Sorting{FloorLayer(0), row * kPerchesInRow * Map::SPACE_LAYER_CHECK_POINT + kBehindBirds});
    StandingBase& branch = stand.Add<StandingBase>();
    const float shift = look.isStaggered && row % 2 != 0 ? kPerchPitch / 2 : 0;
    for (int i = 0; i < kPerchesInRow; ++i) {
      const float x = (static_cast<float>(i) - (kPerchesInRow - 1) / 2.0f) * kPerchPitch + shift;
      if (std::abs(x) > (kPerchesInRow / 2.0f) * kPerchPitch) continue;
      CheckPointTran& perch = AddPerch(stand, {x, 0}, branch);
      for (size_t j = 0; j < kCoverLayerSteps.size(); ++j) {
        CheckPointTran& cover = AddPerch(stand, {x, j == 0 ? -look.coverDrop : 0}, branch);
        cover.indexLayer = perch.indexLayer + kCoverLayerSteps.at(j);
        perch.checkPointsCover.emplace_back(cover);
      }
      perches.emplace_back(perch);
    }
  }

  // Decoration that stands behind every row.
  void AddPicture(std::string name, std::string sprite, const Place& place, bool isFlipped = false) {
    Image& picture = root.AddChild(std::move(name), place).Add<Image>(std::move(sprite));
    picture.SetFlip(isFlipped);
    picture.SetSorting(Sorting{FloorLayer(0), 0});
  }

  void Finish() {
    FlockController& flock = root.Add<FlockController>();
    flock.maxNumBirdFlock = kFlockGroupBound;
    root.Add<Map>(perches, flock);
  }

 private:
  CheckPointTran& AddPerch(Node& stand, Vec2 at, StandingBase& branch) {
    Node& node = stand.AddChild(fmt::format("perch{}", count++), {.at = at});
    const CheckPointTran::Links links{
        .posStart = node.AddChild("posStart", {.at = {0, kStartHeight}}),
        .posMiddle = node.AddChild("posMiddle", {.at = {0, kMiddleHeight}}),
        .posTrans = node.AddChild("posTrans", {.at = {0, kFootHeight}}),
        .branch = branch,
        // The highest rows lie at the back.
        .indexLayer = (static_cast<int>(perches.size()) + 1) * Map::SPACE_LAYER_CHECK_POINT,
    };
    return node.Add<CheckPointTran>(links);
  }

  Node& root;
  std::vector<Ref<CheckPointTran>> perches;
  int count = 0;
};

// Branches of two old trees that meet over a lawn.
void BuildOrchard(Node& root) {
  Builder garden(root);
  garden.AddPicture("trunkLeft", "garden/trunk", {.at = {-10.2f, 1}, .size = {4, 20}});
  garden.AddPicture("trunkRight", "garden/trunk", {.at = {10.2f, 1}, .size = {4, 20}}, true);
  for (int row = 0; row < static_cast<int>(kRowHeights.size()); ++row) {
    garden.AddRow(row,
                  {.sprite = row % 2 == 0 ? "garden/branch" : "garden/branch_leafy", .size = {21, 1.1f}, .drop = 0.3f});
  }
  garden.Finish();
}

// Wires strung between two poles over a fence with two rails.
void BuildLane(Node& root) {
  Builder garden(root);
  garden.AddPicture("poleLeft", "garden/pole", {.at = {-9.6f, 3}, .size = {1.4f, 16}});
  garden.AddPicture("poleRight", "garden/pole", {.at = {9.6f, 3}, .size = {1.4f, 16}}, true);
  for (int row = 0; row < 3; ++row) {
    garden.AddRow(
        row, {.sprite = "garden/wire", .size = {21, 0.5f}, .drop = 0.05f, .isStaggered = true, .coverDrop = 0.25f});
  }
  garden.AddPicture("fence", "garden/fence", {.at = {0, -4.6f}, .size = {21, 5.6f}});
  for (int row = 3; row < static_cast<int>(kRowHeights.size()); ++row) {
    garden.AddRow(row, {.sprite = "garden/rail", .size = {21, 0.6f}, .drop = 0.2f});
  }
  garden.Finish();
}

const RegisteredTemplate kOrchard("Maps/Map_1", BuildOrchard);
const RegisteredTemplate kLane("Maps/Map_2", BuildLane);

}  // namespace
}  // namespace pelmora
