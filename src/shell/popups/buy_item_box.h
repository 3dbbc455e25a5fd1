#pragma once

#include "services/segments/core_game_data.h"
#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Image;
class Label;

// Sells a pack of one booster for coins, or gives a few for a video. After so many videos that offer rests for a while.
class BuyItemBox : public BaseBox {
 public:
  struct Links {
    Link<Image> iconImg;
    Link<Label> nameItemTxt;
    Link<Label> detailItemTxt;
    Link<Label> numReturnItemTxt;
    Link<Label> priceItemTxt;
    Link<Button> buyBtn;
    Link<Button> noThankBtn;
    Link<Button> closeBtn;

    Link<Node> buyVideoObj;
    Link<Button> buyVideoBtn;
    Link<Image> iconItemVideo;
    Link<Label> valueBuyVideoTxt;
    Link<Node> turnLeftVideoObj;
    Link<Label> numTurnLeftVideo;
    Link<Label> timeResetCappingVideo;
  };

  BuyItemBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  static BuyItemBox& Setup();
  using BaseBox::Show;
  void Show(GiftType type);

 private:
  void Init() override;
  void OnFrame() override;

  void OnClickBuy();
  void OnClickBuyItemVideo();
  void OnVideoWatched();
  void Grant(int amount);

  void ShowVideoOffer();
  void ActiveBtnBuyItemVideo(bool isActive);
  void ShowVideosLeft() const;
  int VideosLeft() const;

  Links ui;
  GiftType typeItem = GiftType::None;
  CoreGameData::BootsData bootsConfig;
  bool isCoolDownVideo = false;
  float timerCoolDown = 0;
};

}  // namespace pelmora
