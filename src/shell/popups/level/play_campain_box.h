#pragma once

#include <string_view>
#include <vector>

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class ItemX2WeeklyUI;
class Label;
class SellectItemUI;
class SpaceRaceFlashInfo;
class TutorialFunController;

// The popup that comes before a level, with the boosters to take along. The campaign only uses it as the lose popup.
class PlayCampainBox : public BaseBox {
 public:
  struct Links {
    Link<Button> playBtn;
    Link<Button> closeBtn;
    Link<Label> levelTxt;
    std::vector<Ref<SellectItemUI>> itemsUI;
    // These may be none.
    Ref<TutorialFunController> tutUseItemController;
    Ref<SpaceRaceFlashInfo> spaceRaceFlashInfo;
    // By difficulty. The lose popup has none.
    std::vector<Ref<Node>> hardModeObj;
    Ref<ItemX2WeeklyUI> itemX2WeeklyUI;
  };

  PlayCampainBox(const BoxFrame& frame, Links ui) : BaseBox(frame), ui(std::move(ui)) {}

  static PlayCampainBox& Setup();
  using BaseBox::Show;
  void Show(int idHardMode);

 protected:
  void Init() override;
  virtual void InitState();
  virtual void OnClickPlay();
  virtual void OnClickClose() { Close(); }

  // With no life to stake it offers more, and gives false.
  static bool CheckHasLife();
  // After an interstitial, if one is wanted.
  void LeaveFor(std::string_view scene, bool wantsAdvert, std::string_view placement);

  Links ui;
};

}  // namespace pelmora
