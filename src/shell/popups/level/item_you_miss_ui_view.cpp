#include "engine/ui/layout.h"
#include "shell/popups/level/item_you_miss_ui.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

constexpr float kEntrySize = 200;
constexpr float kGap = 24;

void BuildEntry(Node& root) {
  // A row of six stands at little more than half size, and its amounts must still read on a phone.
  const skin::RewardParts reward = skin::Reward(root, "reward", {.size = kEntrySize, .fontSize = kEntrySize * 0.36f});
  reward.label.GetNode().SetName("valueItemTxt");
  root.SetSize(reward.node.Size()).Add<ItemYouMissUI>(reward.icon, reward.label);
}

}  // namespace

RewardRow& MakeRewardRow(Node& parent, std::string name, Vec2 at) {
  Node& row = parent.AddChild(std::move(name), {.at = at, .size = {780, 230}});
  Node& content = skin::Group(row, "contentPool");
  content.Add<RowLayout>(LayoutOptions{.spacing = kGap});
  return row.Add<RewardRow>(content, Template("ItemYouMissUI", BuildEntry), kEntrySize + kGap);
}

}  // namespace pelmora
