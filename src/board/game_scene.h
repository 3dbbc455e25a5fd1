#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "board/warning_colors.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "foundation/profile/gift_type.h"
#include "shell/popups/base_scene.h"

namespace pelmora {

class Button;
class CanvasGroup;
class Image;
class ItemUI;
class Label;
class LayoutGroup;
class Particles;
class RequirementUI;

// The HUD of a level.
class GameScene : public BaseScene {
 public:
  // The look of one difficulty.
  struct ModeUI {
    // The pause button, a booster's button and the extra slot's.
    Sprite setting;
    Sprite itemBG;
    Sprite addSlot;
    Color textOutlineColor;
    // Names the difficulty, if it has a name.
    Ref<Node> tag;
  };

  struct Links {
    Link<Label> levelTxt;
    Link<Button> pauseBtn;
    Link<Image> pauseImg;
    Link<Image> timerImg;
    Link<Node> x2EggObj;
    // Normal, hard and legendary.
    std::array<ModeUI, 3> modes;

    Link<CanvasGroup> comboGroup;
    Link<Image> comboImg;
    Link<Label> comboTxt;
    Link<Particles> comboEff;

    // Its root has a canvas.
    Template itemUITemplate;
    Link<Node> parentItem;
    Link<LayoutGroup> layoutGruopItem;
    // The last is the extra slot's.
    std::vector<Ref<Node>> posItemUI;

    Link<Node> requirementUIParent;
    std::vector<Ref<Node>> lstPosRequirements;

    Link<Node> slotParentTranform;
    Link<Node> startCranePos;
  };

  explicit GameScene(Links ui) : ui(std::move(ui)) {}

  void Init();
  // A level ignores the back key while no popup is open, as the home screen does.
  void OnEscapeWhenStackBoxEmpty() override {}

  // Takes a level's `idHardMode`. An unknown one changes nothing.
  void SetUpUIMode(int mode);
  void ShowTimer(float shareLeft);
  void ShowIconCombo(const Sprite& icon, const std::string& praise);
  void SetX2EggObj();

  // The boosters' buttons.
  void SpawnItemsUI(const std::vector<GiftType>& lstItem);
  void SetUpBtnMode(int mode, const ItemUI& itemUI) const;
  // None for a booster without a button.
  Ref<ItemUI> GetItemUI(GiftType type) const;
  // Above a tutorial's shade, or back.
  void LiftItemUI(GiftType type, bool isLifted) const;
  void SetTutAddSlot() const { LiftItemUI(GiftType::AddSlotItem, true); }
  void SetDefAddSlot() const { LiftItemUI(GiftType::AddSlotItem, false); }

  void OnClickPause();
  void OnClickRemoveSlot();
  // On `EventID::OPEN_SHOP`, while the scene lives.
  void OpenShop() const { openShop(); }
  // The store's shop, which the scene's assembly names.
  Action openShop;

  Node& SlotParentTranform() const { return *ui.slotParentTranform; }
  LayoutGroup& LayoutGruopItem() const { return *ui.layoutGruopItem; }

  // The goals of a bird-pair level, one for each kind of bird. They wait off screen until they are shown.
  void ResetState() { requirementsUI.clear(); }
  void SpawnRequirement(int idBird, const Sprite& iconBird, int numRequire);
  Routine ShowRequirement();
  Ref<RequirementUI> GetRequirementUI(int idBird) const;
  // Closes the gaps that completed goals have left.
  void ReSortRequirement();

  // The bird-pair level's clock. The HUD keeps step with it, but shows the star timer instead.
  void ChangeColorTimeLevelTxt(float remainingTime, bool isIce) { warningColors.Step(remainingTime, isIce); }
  // Shown only where a label was given for it, as in a bird level.
  void ShowTimePlayGame(float timeLeft);
  void SetTimePlayLabel(Label& label);

 private:
  struct Requirement {
    int idBird;
    Ref<RequirementUI> widget;
  };

  Vec2 RequirementPlace(size_t index) const { return ui.lstPosRequirements.at(index)->WorldPosition(); }
  // None for an unknown mode.
  const ModeUI* SkinOf(int mode) const;

  Links ui;
  std::map<GiftType, Ref<ItemUI>> itemsUI;
  // In the order in which they were spawned.
  std::vector<Requirement> requirementsUI;
  TweenHandle comboSQ;
  WarningColors warningColors;
  Ref<Label> timePlayTxt;
};

}  // namespace pelmora
