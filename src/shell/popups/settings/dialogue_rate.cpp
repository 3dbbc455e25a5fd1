/*
 * Collects a star count and acts on it when the player confirms. Setup empties the stars and sends
 * a hand across them as a hint, and a tap on a star fills the row up to it. RateAction then thanks
 * the player or opens the way to a public review, and closes the box.
 */
#include "shell/popups/settings/dialogue_rate.h"

#include "engine/system/device.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/path_popups.h"
#include "services/config/config.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kHintTime = 1.6f;
constexpr float kHintDelay = 0.6f;
constexpr float kStarPopTime = 0.3f;

void OpenStorePage() { Device::OpenUrl(Config::OPEN_LINK_RATE()); }

}  // namespace

DialogueRate& DialogueRate::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<DialogueRate>(PathPopups::RATE_GAME_BOX);
  box.Show();
  box.isPostEventPopupClose = isPostEventPopupClose;
  box.InitState();
  return box;
}

void DialogueRate::Init() {
  ui.btnConfirm->clicked.Listen({this, &DialogueRate::RateAction});
  ui.btnClose->clicked.Listen({this, &DialogueRate::Close});
  // Stars count from 1, and each listener keeps its own copy of the number, since number itself
  // goes on changing.
  for (int number = 0; const Star& star : ui.stars) {
    star.button->clicked.Listen({this, [this, count = ++number] { ClickStar(count); }});
  }
}

void DialogueRate::InitState() {
  ClickStar(0);
  Node& hand = *ui.animTut;
  // Stops a sweep still running from an earlier opening, whose end would hide the hand too soon.
  hand.KillTweens();
  hand.SetActive(true).SetX(ui.stars.front().button->GetNode().Position().x);
  hand.Tween()
      .MoveX(ui.stars.back().button->GetNode().Position().x, kHintTime)
      .Ease(Ease::InOutSine)
      .Delay(kHintDelay)
      .Then({this, [this] { ui.animTut->SetActive(false); }});
}

void DialogueRate::ClickStar(int count) {
  countStar = count;
  for (int index = 0; const Star& star : ui.stars) {
    const bool isFull = index++ < count;
    // A star pops only if it was not full before, so this test must come before SetActive. Going
    // from two stars to four pops the third and the fourth.
    if (isFull && !star.full->IsActive()) star.full->SetScale(0).Tween().Scale(1, kStarPopTime).Ease(Ease::OutBack);
    star.full->SetActive(isFull);
  }
}

void DialogueRate::RateAction() {
  // With no star chosen, the button does nothing and the box stays open.
  if (countStar == 0) return;
  if (countStar < std::ssize(ui.stars)) {
    GameController::ThisRun().moneyEffectController->SpawnEffectText_FlyUp(ui.btnConfirm->GetNode().WorldPosition(),
                                                                           Localize("s_thanks_for_review"));
  } else {
    UseProfile::SetCanShowRate(false);
    const auto reviewInGame = GameController::ThisRun().above.reviewInGame;
    // The store page opens directly if there is no in-game review or it returns false. The
    // callback belongs to Owner::Forever because this box closes right after.
    if (!reviewInGame || !reviewInGame({Owner::Forever(), OpenStorePage})) OpenStorePage();
  }
  Close();
}

}  // namespace pelmora
