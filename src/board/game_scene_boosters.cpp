#include "board/game_level_manager.h"
#include "board/game_scene.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "shell/widgets/item_ui.h"

namespace pelmora {
namespace {

// Above a tutorial's shade, and above the bar that is lifted with it.
constexpr Sorting kLifted{Layer::UI, 3};
// On the bar's tray, beneath any tile that comes to the eighth place.
constexpr Sorting kOnTray{Layer::Default, 3};
// The bar's places are smaller than the buttons of the row.
constexpr float kExtraSlotScale = 0.72f;

}  // namespace

void GameScene::SpawnItemsUI(const std::vector<GiftType>& lstItem) {
  for (size_t index = 0; const GiftType type : lstItem) {
    const bool isExtraSlot = type == GiftType::AddSlotItem;
    const Node& place = isExtraSlot ? *ui.posItemUI.back() : *ui.posItemUI.at(index);
    ++index;

    auto& button = ui.itemUITemplate.Make<ItemUI>(ui.parentItem.Get());
    button.Init(type);
    button.GetNode().SetName(EnumName(type)).SetWorldPosition(place.WorldPosition());
    if (isExtraSlot) {
      button.GetNode().SetScale(kExtraSlotScale);
      // Its count, its offer and its lock's level read as large as the row's, on a phone too.
      for (const std::string_view sign : {"useObj", "addObj", "levelUnlockTxt"}) {
        if (Node* const node = button.GetNode().Find(sign)) node->SetScale(1 / kExtraSlotScale);
      }
      button.tapped.Listen({this, &GameScene::OnClickRemoveSlot});
    }
    SetUpBtnMode(GameLevelManager::Get().IdHardMode(), button);
    itemsUI[type] = button;
    LiftItemUI(type, false);
  }
}

void GameScene::SetUpBtnMode(int mode, const ItemUI& itemUI) const {
  const ModeUI* const skin = SkinOf(mode);
  if (!skin) return;
  if (itemUI.TypeItem() == GiftType::AddSlotItem) {
    itemUI.IconItemImg().SetSprite(skin->addSlot);
  } else {
    itemUI.BgItem().SetSprite(skin->itemBG);
  }
}

Ref<ItemUI> GameScene::GetItemUI(GiftType type) const { return itemsUI.contains(type) ? itemsUI.at(type) : nullptr; }

void GameScene::LiftItemUI(GiftType type, bool isLifted) const {
  const Ref<ItemUI> button = GetItemUI(type);
  if (!button) return;
  const Sorting atRest = type == GiftType::AddSlotItem ? kOnTray : Sorting{Layer::UI};
  button->GetNode().Get<Canvas>()->SetSorting(isLifted ? kLifted : atRest);
}

}  // namespace pelmora
