#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace pelmora {

class Image;
class Label;
struct RewardRandom;

// An icon with an amount: one entry of what a level pays, or of what giving it up would cost.
class ItemYouMissUI : public Component {
 public:
  ItemYouMissUI(Link<Image> iconItemImg, Link<Label> valueItemTxt)
      : iconItemImg(iconItemImg), valueItemTxt(valueItemTxt) {}

  // A negative amount shows no number.
  void Init(std::string_view icon, int numItem);

 private:
  Ref<Image> iconItemImg;
  Ref<Label> valueItemTxt;
};

// A row of pooled entries, which shrinks when they would be wider than its node.
class RewardRow : public Component {
 public:
  RewardRow(Node& contentPool, Template entry, float pitch)
      : contentPool(contentPool), entry(std::move(entry)), pitch(pitch) {}

  // In place of those it showed before.
  void Show(const std::vector<RewardRandom>& rewards);
  void Clear();

 private:
  Ref<Node> contentPool;
  Template entry;
  float pitch;
  std::vector<Ref<ItemYouMissUI>> pool;
};

RewardRow& MakeRewardRow(Node& parent, std::string name, Vec2 at = {});

}  // namespace pelmora
