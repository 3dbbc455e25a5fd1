#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/sorting.h"
#include "engine/scene/template.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

class Image;
class Label;
class RewardElement;

// The tooltip that lists what a chest holds.
class InfoChestController : public Component {
 public:
  struct Links {
    Link<Node> contentInfo;
    Link<Node> parentPool;
    Template rowTemplate;
  };

  explicit InfoChestController(Links ui) : ui(std::move(ui)) {}

  // With a layer, the tooltip is drawn above everything else in that layer.
  void Init(std::vector<RewardRandom> chestRewards, std::optional<Layer> sortingLayer = {});
  void ShowInfo();
  void DisableInfo() const { ui.contentInfo->SetActive(false); }

 private:
  void HideRows() const;

  Links ui;
  std::vector<RewardRandom> rewards;
  std::vector<Ref<RewardElement>> poolRewards;
};

// A tooltip row that is drawn wholly by its template.
class InfoChestElement : public Component {
 public:
  void Init(const RewardRandom& /*reward*/) {}

  Ref<Image> iconImg;
  Ref<Label> amountTxt;
  Ref<Node> unlimitedObj;
  Ref<Node> x2ItemObj;
};

// Marks the tooltip of a single item.
class InfoItemController : public Component {};

// A bubble whose tail points down at `tip`. Call `ShowInfo` from the chest's button; the next touch hides it.
InfoChestController& MakeInfoChest(Node& parent, Vec2 tip);

}  // namespace pelmora
