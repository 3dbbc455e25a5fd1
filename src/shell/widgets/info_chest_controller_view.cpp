/*
 * Builds the chest tooltip in code: a root at the tip, and under it a bubble with a tail and a
 * sheet of rows. The root stays active while the bubble is switched on and off. Only the sheet
 * slides sideways to stay on the screen, so the tail keeps pointing at the tip.
 */
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "shell/popups/rewards/reward_element_view.h"
#include "shell/widgets/info_chest_controller.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

constexpr float kHeight = 180;
constexpr float kTailSize = 44;
constexpr float kScreenMargin = 16;
constexpr float kPopTime = 0.2f;

// Pops the bubble in, keeps its sheet on the screen and hides it at the next touch.
class Tooltip : public Component {
 public:
  explicit Tooltip(Node& sheet) : sheet(sheet) {}

 private:
  void OnEnable() override {
    GetNode().KillTweens();
    GetNode().SetScale(0).Tween().Scale(1, kPopTime).Ease(Ease::OutBack).RealTime();
  }

  void OnFrame() override {
    if (Input::WentDown()) return SetActive(false);
    // The parent's scale, because the node's own starts from zero in the pop. It turns world
    // positions into the bubble's units.
    const float unit = GetNode().Parent()->WorldScale().x;
    if (unit <= 0) return;
    // With a unit of 1, a view edge at 540 and a sheet 300 wide, the room is 540 - 16 - 150 = 374.
    // A bubble at 450 then moves its sheet by 374 - 450 = -76. A sheet too wide for the screen
    // gets no room and is centred on zero.
    const float room = std::max(0.0f, Camera::View().max.x / unit - kScreenMargin - sheet->Size().x / 2);
    const float x = GetNode().WorldPosition().x / unit;
    sheet->SetX(std::clamp(x, -room, room) - x);
  }

  Ref<Node> sheet;
};

}  // namespace

InfoChestController& MakeInfoChest(Node& parent, Vec2 tip) {
  Node& root = parent.AddChild("InfoChestController", {.at = tip});
  // Inactive from the start, so the pop waits for `ShowInfo`.
  Node& bubble = root.AddChild("contentInfo").SetActive(false);
  skin::Picture(bubble, "tail", {.at = {0, kTailSize * 0.7f}, .size = {kTailSize, kTailSize}, .tint = skin::kTan})
      .GetNode()
      .SetRotation(45);
  Node& sheet =
      skin::Card(bubble, "parentPool", {.at = {0, (kHeight + kTailSize) / 2}, .size = {kHeight, kHeight}}).GetNode();
  sheet.Add<RowLayout>(LayoutOptions{.spacing = 8, .padding = {24, 10, 24, 22}, .fitsContent = true});
  bubble.Add<Tooltip>(sheet);

  const auto buildRow = [](Node& row) { row.Add<RewardElement>(BuildRewardElement(row, {.size = 136})); };
  return root.Add<InfoChestController>(InfoChestController::Links{
      .contentInfo = bubble, .parentPool = sheet, .rowTemplate = {"RewardElement", buildRow}});
}

}  // namespace pelmora
