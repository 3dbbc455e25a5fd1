#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class Image;
class Label;
struct SalePackDataModel;

// The home button of a sale that runs for a time. It ends the sale when its countdown does.
class PackItem : public Component {
 public:
  struct Links {
    Link<Image> icon;
    Link<Label> timeTxt;
    Link<Button> showBtn;
  };

  explicit PackItem(const Links& ui) : ui(ui) {}

  void Init();
  void ActiveBodyAnim();
  void DeactivateBodyAnim();
  void ActiveBody() const { SetActive(true); }
  void DeactivateBody() const { SetActive(false); }

  // Nothing hands a home button its sale yet, so its countdown is kept but shows and ends nothing.
  SalePackDataModel* currentSalePack = nullptr;
  // Seconds of game time.
  double remainTime = 0;

 protected:
  virtual void OnClickShowPack();

 private:
  void OnFrame() override;
  void SwellTo(float scale, Action done);

  Links ui;
};

}  // namespace pelmora
