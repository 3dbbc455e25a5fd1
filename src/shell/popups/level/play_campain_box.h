#pragma once

#include <string_view>
#include <vector>

#include "shell/popups/base_box.h"
#include "shell/popups/box_part.h"

namespace pelmora {

class Button;
class Label;
class SellectItemUI;

// The popup that comes before a level, with the boosters to take along. The campaign only uses it as the lose popup.
class PlayCampainBox : public BaseBox {
 public:
  struct Links {
    Link<Button> playBtn;
    Link<Button> closeBtn;
    Link<Label> levelTxt;
    std::vector<Ref<SellectItemUI>> itemsUI;
    // The race's panel, which the lose popup has not.
    BoxPart racePanel;
    // By difficulty. The lose popup has none.
    std::vector<Ref<Node>> hardModeObj;
    BoxPart doubleItemsTime;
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
