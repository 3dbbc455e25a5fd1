/*
 * Declares the carousel and the element that draws its current pack. The controller owns the list
 * and the position in it, and passes one `ReviewData` at a time to the element, which holds only
 * links to its label and picture.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "services/segments/type_pack_iap.h"

namespace pelmora {

class Button;
class Image;
class Label;
class ReviewIAPElement;

// A carousel that shows packs one at a time above a buy button.
class ReviewIAPController : public Component {
 public:
  struct ReviewData {
    std::string IDIAP() const;

    // The last part of the full identifier; `IDIAP` puts the package name and a dot before it.
    std::string shortID;
    std::string namePack;
    // When this is empty, the element keeps the picture it already has.
    std::string iconPack;
    TypePackIAP typePack = TypePackIAP::None;
  };

  struct Links {
    Link<Button> reviewBtn;
    Link<ReviewIAPElement> reviewElement;
    Link<Button> preBtn;
    Link<Button> nextBtn;
    Link<Node> content;
    Link<Button> buyBtn;
    Link<Label> priceTxt;
  };

  ReviewIAPController(const Links& ui, std::vector<ReviewData> packs) : ui(ui), packs(std::move(packs)) {}

  void Show();
  void Hide() const { ui.content->SetActive(false); }

 private:
  void OnFirstFrame() override;
  void Init();
  void SetIndex(int index);
  void UpdateBuyButton() const;

  Links ui;
  // Filled by the constructor. When empty, the content still opens, but no button is wired.
  std::vector<ReviewData> packs;
  // Changed only by `SetIndex`, which keeps it within `packs`.
  int currentIndex = 0;
  bool isInit = false;
};

// The carousel's picture and name of a pack.
class ReviewIAPElement : public Component {
 public:
  ReviewIAPElement(Label& name, Image& icon);

  void SetData(const ReviewIAPController::ReviewData& data) const;

 private:
  Ref<Label> namePack_Txt;
  Ref<Image> iconPack;
};

}  // namespace pelmora
