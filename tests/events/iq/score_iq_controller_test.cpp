/*
 * Checks the score chain of quick matches: each call to AddScore moves the combo one step up, and
 * a long enough gap in play drops it back to the first.
 */
#include "events/iq/score_iq_controller.h"

#include "support/board_test.h"

namespace pelmora {
namespace {

using ScoreIQTest = BoardTest;

TEST_F(ScoreIQTest, QuickMatchesClimbTheChainAndStayOnItsLastStep) {
  Open(Flat("AAABBB"));
  Tap({0, 1, 2});
  Play("until text iqTxt IQ: 1");
  ScoreIQController& scores = *GamePlayController::Part<ScoreIQController>();
  // The tapped match gave 1, and these calls add 2+3+4+5+6+6+6 = 32, hence 33.
  for (int i = 0; i < 7; ++i) scores.AddScore();
  EXPECT_EQ(scores.GetCurrentComboData()->typeCombo, TypeCombo::Lengendary);
  Play("expect text comboTxt X6 IQ\n wait 1.1\n expect text iqTxt IQ: 33");
}

TEST_F(ScoreIQTest, TheChainLapsesOnlyDuringPlay) {
  Open(Flat("AAA"));
  ScoreIQController& scores = *GamePlayController::Part<ScoreIQController>();
  scores.AddScore();
  // The same ten seconds are spent paused and then running, and only the second gap breaks the
  // chain.
  Board().PauseLevel(true);
  Pass(10);
  scores.AddScore();
  EXPECT_EQ(scores.GetCurrentComboData()->typeCombo, TypeCombo::Great);

  Board().PauseLevel(false);
  Play("wait 10\n expect text comboTxt X1 IQ");
  scores.AddScore();
  EXPECT_EQ(scores.GetCurrentComboData()->typeCombo, TypeCombo::Cool);
}

}  // namespace
}  // namespace pelmora
