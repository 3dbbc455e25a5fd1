// The steps of the first two levels.
#pragma once

#include "board/tutorials/shaded_step.h"
#include "board/tutorials/tutorial_fun_controller.h"

namespace pelmora {

// Runs them. The board needs no preparing.
class CoreGameTutController : public TutorialFunController {};

// Points at the first tile of the first match, and holds no taps. The three steps of that match share one name, and
// only the last remembers it, so a player who leaves halfway is shown them all again.
class TutorialGamePlay : public ShadedStep {
 public:
  static constexpr int kLevel = 1;

  using ShadedStep::ShadedStep;

  void SetNameTut() override { nameTut = "tut_game_play_1"; }
  bool IsCanShowTut() override;
  void StartTut() override;
  void OnEndTut() override { overlay.parentTut->SetActive(false); }

 private:
  virtual size_t TileIndex() const { return 0; }
};

// The second tile.
class TutorialGamePlay1 : public TutorialGamePlay {
 public:
  using TutorialGamePlay::TutorialGamePlay;

 private:
  size_t TileIndex() const override { return 1; }
};

// The third tile.
class TutorialGamePlay3 : public TutorialGamePlay {
 public:
  using TutorialGamePlay::TutorialGamePlay;

  void OnEndTut() override;

 private:
  size_t TileIndex() const override { return 2; }
};

// Shows the bar and its extra-slot button. Any tap on that button ends it, even while the button is locked.
class TutorialGamePlayRemoveSlot : public ShadedStep {
 public:
  static constexpr int kLevel = 2;

  using ShadedStep::ShadedStep;

  void SetNameTut() override { nameTut = "tut_game_play_RemoveSlot"; }
  bool IsCanShowTut() override;
  void StartTut() override;
  void OnEndTut() override;
};

}  // namespace pelmora
