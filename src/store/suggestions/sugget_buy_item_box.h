#pragma once

#include "foundation/profile/gift_type.h"
#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class CoinTopUI;
class Image;
class Label;

// Truncated, and never below 0.
int DiscountedPrice(int price, float percentDiscount);

// Offers a few of one booster at the start of a level, for a video or for fewer coins than usual.
class SuggetBuyItemBox : public BaseBox {
 public:
  struct Links {
    Link<CoinTopUI> coinTopUI;
    Link<Image> iconItemImg;
    Link<Label> numItemTxt;
    Link<Label> detailTxt;
    Link<Button> buyVideoBtn;
    Link<Button> buyCoinBtn;
    Link<Label> priceCoinTxt;
    Link<Button> claimNoThankBtn;
    Link<CanvasGroup> claimNoThankCG;
    Link<Button> closeBtn;
  };

  SuggetBuyItemBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  static SuggetBuyItemBox& Setup(bool isPostEventPopupClose);

  using BaseBox::Show;
  void Show(GiftType type);
  // Without a purchase, this counts as a skipped offer.
  void Close() override;

 private:
  void Init() override;
  Routine ShowNoThanks();
  void OnClickBuyCoin();
  void OnClickBuyVideo();
  void Grant(const Button& from);

  Links ui;
  GiftType typeItem = GiftType::None;
  int amountItem = 0;
  int priceCoin = 0;
  bool isBoughtItem = false;
  RoutineHandle showBtnClaimIE;
};

}  // namespace pelmora
