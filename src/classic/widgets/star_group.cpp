/*
 * Runs the level's star meter and the menu's chest button. Each frame Advance drains the score
 * once the wait since the last AddScore is over, then darkens a star if the score has dropped
 * below its threshold; AddScore raises the score, within limits, and restarts the wait.
 * InitStarGroup has to come first, as it brings the thresholds and lets the countdown run. The
 * chest takes its count from FrontEndConfigs, and a tap sets that count back to zero.
 */
#include "classic/widgets/star_group.h"

#include <cmath>

#include "board/configs.h"
#include "classic/kit/kq_ui_button.h"
#include "classic/play/game_play_scene.h"
#include "classic/scenes/menu_manager.h"
#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"

namespace pelmora::classic {
namespace {

constexpr const char* kDarkStar = "classic/star_off";
constexpr float kFillTime = 0.2f;
constexpr float kPulse = 0.1f;
constexpr float kPulseTime = 0.3f;
// A lost star's threshold is never reached again.
constexpr float kBelowThreshold = 0.01f;

}  // namespace

// Gives false without a play manager and from level 5 on. Each level looks at its own tutorial's
// flag alone.
bool IsTutorialPending() {
  const Ref<GamePlayManager> play = GamePlayManager::Instance();
  if (!play) return false;
  const int level = play->Level();
  return (level == 1 && !FrontEndConfigs::GetTut_1_Finished()) ||
         (level == 2 && !FrontEndConfigs::GetTut_2_Finished()) ||
         (level == 3 && !FrontEndConfigs::GetTut_3_Finished()) || (level == 4 && !FrontEndConfigs::GetTut_4_Finished());
}

void StarGroup::InitStarGroup(const ConfigLevelGame& config) {
  configLevelGame = config;
  score = SCORE_MAX;
  isCountDownTime = true;
  for (int i = 0; i < std::ssize(ui.listStars) && i + 1 < std::ssize(config.listScrore_Stars); ++i) {
    // Threshold 0 belongs to no star, so star i stands at threshold i + 1, measured from the
    // middle of the bar: a threshold of 50 gives 0, and 80 gives 458.4 - 286.5 = 171.9.
    ui.listStars[i]->GetNode().SetPosition({config.listScrore_Stars[i + 1] / SCORE_MAX * kBarWidth - kBarWidth / 2, 0});
  }
  UpdateScore();
}

void StarGroup::Advance(float seconds) {
  if (Configs::ThisRun().gameState != Configs::GAME_STATE::PLAYING || IsTutorialPending()) return;
  // Counted after the check above, so time spent outside play or in a tutorial does not use up the
  // wait.
  countDownTimeA += seconds;
  if (!isCountDownTime || countDownTimeA <= configLevelGame.timeA) return;
  score -= seconds * ConfigLevelGame::scoreInterval_Decrease;
  if (score <= 0) {
    score = 0;
    // An empty meter is finished: AddScore does nothing from here on, until InitStarGroup starts
    // the countdown again.
    isCountDownTime = false;
  }
  UpdateScore();
  UpdateStar();
}

void StarGroup::UpdateScore() { ui.imgProgress->SetFillAmount(score / SCORE_MAX); }

void StarGroup::UpdateStar() {
  if (currStar < 0 || currStar >= std::ssize(configLevelGame.listScrore_Stars)) return;
  // Rounding up keeps a star a little longer: with a threshold of 50 it stays at 49.2, which
  // counts as 50, and goes at 49. One call takes one star at most.
  if (configLevelGame.listScrore_Stars[currStar] > std::ceil(score)) ChangeStar();
}

void StarGroup::ChangeStar() {
  // Before this step currStar is the number of stars still lit; after it, also the index of the
  // one just lost. The first loss goes from 3 to 2 and darkens the third star.
  --currStar;
  if (currStar < 0 || currStar >= std::ssize(ui.listStars)) return;
  Image& star = *ui.listStars[currStar];
  Sequence sequence(this);
  sequence.Insert(0, star.GetNode().Tween().Scale(0, 0.1f));
  sequence.Insert(0, star.GetNode().Tween().Turn(Random::Range(90.0f, 180.0f), 0.1f));
  // The sprite changes as the star reaches scale 0, so the swap itself is not seen; the dark star
  // then grows back from 0.15 s.
  sequence.CallAt(0.1f, {this, [&star] { star.SetSprite(Sprite(kDarkStar)); }});
  sequence.Insert(0.15f, star.GetNode().Tween().Turn(0, 0.2f).Ease(Ease::OutBounce));
  sequence.Insert(0.15f, star.GetNode().Tween().Scale(1, 0.2f).Ease(Ease::OutBounce));
}

void StarGroup::AddScore() {
  if (!isCountDownTime) return;
  countDownTimeA = 0;
  score += ConfigLevelGame::scoreInterval_Increase;
  if (score >= SCORE_MAX) {
    score = SCORE_MAX;
  } else if (currStar <= 2 && currStar + 1 < std::ssize(configLevelGame.listScrore_Stars) &&
             score >= configLevelGame.listScrore_Stars[currStar + 1]) {
    // With two stars left and threshold 3 at 80, a rise to 85 is cut to 79.99.
    score = configLevelGame.listScrore_Stars[currStar + 1] - kBelowThreshold;
  }
  // An earlier fill still under way would compete with the new one for the bar. The score has
  // already changed; only the bar glides.
  ui.imgProgress->KillTweens();
  ui.imgProgress->Tween().Fill(score / SCORE_MAX, kFillTime).Ease(Ease::Linear);
}

void StarChestButton::OnFirstFrame() {
  ui.btnChest->OnPointerClickCallBack_Completed.Listen({this, &StarChestButton::TouchChest});
  Init_Button();
}

void StarChestButton::Init_Button() {
  const int count = FrontEndConfigs::GetChestCountStar();
  ui.txtChest->SetText(fmt::format("{}/{}", count, FrontEndConfigs::ThisRun().CHEST_STAR_MAX));
  ui.imgChest->SetFillAmount(0);
  // Divided as floats to keep the fraction: 5 stars of 20 fill 0.25 of the chest.
  ui.imgChest->Tween().Fill(static_cast<float>(count) / static_cast<float>(FrontEndConfigs::ThisRun().CHEST_STAR_MAX),
                            kFillTime);
  if (count >= FrontEndConfigs::ThisRun().CHEST_STAR_MAX) {
    ui.btnChest->SetInteractable(true);
  } else {
    // Ends the pulse that SetAnimation may have left running, then resets the scale, as a stopped
    // tween can leave the button at any size in between.
    ui.btnChest->GetNode().KillTweens();
    ui.btnChest->GetNode().SetScale(1);
    ui.btnChest->SetInteractable(false);
  }
}

void StarChestButton::SetAnimation() {
  if (FrontEndConfigs::GetChestCountStar() < FrontEndConfigs::ThisRun().CHEST_STAR_MAX) return;
  Node& node = ui.btnChest->GetNode();
  // The target is relative to the present scale, so a button at 1 swings between 1 and 1.1 until
  // its tweens are killed.
  node.Tween().Scale(node.Scale() + Vec2(kPulse, kPulse), kPulseTime).Ease(Ease::Linear).Loops(kEndless, Loop::Yoyo);
}

void StarChestButton::TouchChest() {
  // The chest is locked and emptied before the popup opens, and also when there is no menu manager
  // to open one.
  ui.btnChest->SetInteractable(false);
  FrontEndConfigs::SetChestCountStar(0);
  ui.txtChest->SetText(fmt::format("{}/{}", 0, FrontEndConfigs::ThisRun().CHEST_STAR_MAX));
  ui.imgChest->SetFillAmount(0);
  ui.btnChest->GetNode().KillTweens();
  if (MenuManager::Instance()) MenuManager::Instance()->OpenChestPopup(true);
}

}  // namespace pelmora::classic
