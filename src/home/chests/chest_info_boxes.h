#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Image;
class Label;

// Tells what fills a chest that is not full yet.
class ChestInfoBox : public BaseBox {
 public:
  struct Links {
    Link<Button> continueBtn;
    Link<Button> closeBtn;
  };

  ChestInfoBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

 private:
  void Init() override;

  Links ui;
};

// Names the level at which the level chest opens next.
class ChestLevelInfoBox : public ChestInfoBox {
 public:
  ChestLevelInfoBox(const BoxFrame& frame, const Links& ui, const Link<Label>& levelPassTxt)
      : ChestInfoBox(frame, ui), levelPassTxt(levelPassTxt) {}

  static ChestLevelInfoBox& Setup();

 private:
  Ref<Label> levelPassTxt;
};

// Shows how many stars the star chest holds.
class ChestStarInfoBox : public ChestInfoBox {
 public:
  ChestStarInfoBox(const BoxFrame& frame, const Links& ui, const Link<Image>& progessImg, const Link<Label>& progessTxt)
      : ChestInfoBox(frame, ui), progessImg(progessImg), progessTxt(progessTxt) {}

  static ChestStarInfoBox& Setup();

 private:
  Ref<Image> progessImg;
  Ref<Label> progessTxt;
};

}  // namespace pelmora
