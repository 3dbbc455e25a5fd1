#pragma once

#include <map>

#include "shell/widgets/item_show_farme.h"

namespace pelmora {

// Keeps a banner for each live event that has collectibles in the level.
class ItemShowFarmeController : public Component {
 public:
  ItemShowFarmeController(Node& parentItem, Template itemShowFarmeTemplate)
      : parentItem(parentItem), itemShowFarmeTemplate(std::move(itemShowFarmeTemplate)) {}

  // Nothing to prepare: each event's banner is made by `SetUpFrame`, as its collectibles come into the level.
  void Init() {}

  void SetUpFrame(ChallengeType type) {
    auto& banner = itemShowFarmeTemplate.Make<ItemShowFarme>(parentItem.Get());
    banner.Init(type);
    poolItem[type] = banner;
    banner.Close();
  }

  // None unless it was set up.
  Ref<ItemShowFarme> GetFarme(ChallengeType type) const {
    return poolItem.contains(type) ? poolItem.at(type) : nullptr;
  }

 private:
  Ref<Node> parentItem;
  Template itemShowFarmeTemplate;
  std::map<ChallengeType, Ref<ItemShowFarme>> poolItem;
};

}  // namespace pelmora
