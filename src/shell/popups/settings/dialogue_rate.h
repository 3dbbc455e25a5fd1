#pragma once

#include <vector>

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;

// Asks for one to five stars. Five lead to the store's page; fewer are thanked.
class DialogueRate : public BaseBox {
 public:
  static constexpr int MIN_API_LEVEL_REVIEW = 21;

  struct Star {
    Link<Button> button;
    // Covers the empty star.
    Link<Node> full;
  };
  struct Links {
    std::vector<Star> stars;
    Link<Button> btnConfirm;
    Link<Button> btnClose;
    // A hand that passes over the stars.
    Link<Node> animTut;
  };

  DialogueRate(const BoxFrame& frame, Links ui) : BaseBox(frame), ui(std::move(ui)) {}

  static DialogueRate& Setup(bool isPostEventPopupClose);

 private:
  void Init() override;
  void InitState();
  void ClickStar(int count);
  void RateAction();

  Links ui;
  int countStar = 0;
};

}  // namespace pelmora
