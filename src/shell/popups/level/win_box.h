#pragma once

#include <array>
#include <vector>

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Label;
class RewardRow;
class StarWinObj;
class XCoinWinGame;

// The popup of a won level. It shows what the win has already paid, and leads on to the next level or home.
class WinBox : public BaseBox {
 public:
  struct Links {
    std::vector<Ref<StarWinObj>> stars;
    Link<Button> nextBtn;
    Link<Button> exitBtn;
    Link<RewardRow> itemsClaimParentObj;
    Link<XCoinWinGame> xCoinWinGame;
    Link<Node> coinRewardEndLevelObj;
    Link<Node> farmeNormalMode;
    Link<Node> farmeHardMode;
    Link<Node> farmeLengedaryMode;
    Link<Node> hardModeTag;
    Link<Node> legendaryModeTag;
    Link<Component> iqScorePass;
  };

  WinBox(const BoxFrame& frame, Links ui) : BaseBox(frame), ui(std::move(ui)) {}

  static WinBox& Setup();
  using BaseBox::Show;
  void Show(int star, int time);

  // Adds what the won level has earned in IQ points beyond `paid` to the stored score: the bonus for its stars and its
  // combos. Gives what it has earned in all. A win pays in its own frame, so that a kill during the celebration cannot
  // lose the points, and again once the celebration is over, for a pair that landed after the last one that counted.
  static int UpdateIQScore(int paid = 0);

  // Hooks for the IQ ranking's display.
  void MoveUpCompleteContent();
  void MoveDownCompleteContent();

 private:
  void Init() override;
  void InitState();
  Routine ShowStars(int star);
  void OnClickNextLevel();
  void OnClickClose();
  void LoadNextScene();

  Links ui;
};

}  // namespace pelmora
