/*
 * Takes a collectible from its tile to its banner. Init hangs it on the tile, reports its arrival
 * and fetches its icon. OnChoiceBirdHandle books its worth at once and then sends a copy of the
 * icon flying, and the banner takes the amount on landing. The credit therefore doesn't depend on
 * the flight finishing.
 */
#include "events/challenges/item_challenge.h"

#include "board/boosters/item_controller.h"
#include "board/boosters/item_in_game_view.h"
#include "board/game_play_controller.h"
#include "board/item_tile.h"
#include "board/tutorials/tutorial_fun_controller.h"
#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "events/challenges/challenge_base.h"
#include "events/challenges/challenge_gameplay_controller.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "platform/haptics/haptics.h"
#include "shell/widgets/item_show_farme_controller.h"

namespace pelmora {
namespace {

constexpr float kJumpHeight = 1.5f;
constexpr float kFlightDelay = 0.05f;

}  // namespace

void ItemChallenge::Init(ItemTile& parentTile, const Action& actionCome) {
  // The collectible's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("Init ItemChallenge");
  // A tween left from before would go on moving the node after it has joined the tile.
  GetNode().KillTweens();
  parentTile.itemChallenge = this;
  GetNode().SetParent(&parentTile.ObjGroup(), false);
  // Zero in the tile's own space, so the collectible sits on its tile and moves with it.
  GetNode().SetLocalPosition({});
  // SettingItems passes the action that raises the type's arrival count, which StartTutChallenge
  // reads later.
  actionCome();
  // The type must be in the controller's list, as the result is used unchecked.
  icon = ChallengeController::Get().GetChallenges(typeChallenge)->IconItem();
}

void ItemChallenge::OnChoiceBirdHandle(bool /*isUseManget*/) {
  EventBus::Post(EventID::EXIT_BIRD, Ref(this));
  const GamePlayController& play = *GamePlayController::Instance();
  ChallengeGameplayController& credit = *GamePlayController::Part<ChallengeGameplayController>();
  const Ref<ItemShowFarme> banner = play.itemShowFarmeController->GetFarme(typeChallenge);
  // Shown before the booking below, so the banner opens on the old score. With 4 booked and a
  // factor of 2 it opens on 4 and gets the 2 on landing; the other order would count them twice on
  // screen.
  banner->Show(icon, credit.GetScoreItem(typeChallenge));
  const int amount = ChallengeGameplayController::FactorOf(typeChallenge);
  credit.AddScoreItem(typeChallenge, amount);

  // The banner owns the arrival, as the tile and this with it may be gone by then.
  const auto onArrived = [banner, amount, self = Ref(this)] {
    banner->UpdateScore(amount);
    // The collectible may have been destroyed during the flight, while the banner still needs its
    // update.
    if (self) self->SetActive(false);
  };
  ItemFXView& flier = play.itemController->view->GetItemFX();
  // The flight starts where the collectible stands, so the place is set before Show.
  flier.GetNode().SetWorldPosition(GetNode().WorldPosition());
  flier.Show(icon, amount,
             {.speedMove = kJumpHeight,
              .actionCome = {banner.Get(), onArrived},
              .destinationFollow = banner->IconItemImg().GetNode(),
              .timeDelay = kFlightDelay,
              .isJump = true});
  if (UseProfile::OnVibration()) Haptics::Get().Play(HapticKind::Selection);
}

void ItemChallenge::CheckNextItemTut() const {
  if (const auto tutorial = ChallengeGameplayController::TutorialOf(typeChallenge)) tutorial->NextTut();
}

}  // namespace pelmora
