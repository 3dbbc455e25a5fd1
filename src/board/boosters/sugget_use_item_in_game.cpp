#include "board/boosters/sugget_use_item_in_game.h"

#include <array>

#include "board/boosters/item_controller.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "board/level_clock.h"
#include "engine/core/log.h"
#include "foundation/util/event_id.h"
#include "shell/widgets/item_ui.h"

namespace pelmora {
namespace {

constexpr float kFirstExtraWait = 15;
// The crane is suggested only this near to the end of the clock.
constexpr float kCraneSeconds = 30;
constexpr std::array kByPriority{GiftType::IceItem, GiftType::MangetItem, GiftType::FanItem, GiftType::ReturnItem};

}  // namespace

void SuggetUseItemInGame::Init() {
  isSuggeting = false;
  timer = -kFirstExtraWait;
  EventBus::Listen(EventID::BUYED_ITEM, {this, &SuggetUseItemInGame::ResetSugget});
}

void SuggetUseItemInGame::OnFrame() {
  timer += FrameTime::Delta();
  if (timer < timeDelaySugget) return;
  ActiveSugget(true);
  timer = 0;
}

void SuggetUseItemInGame::ResetSugget() {
  ActiveSugget(false);
  timer = 0;
  isSuggeting = false;
}

void SuggetUseItemInGame::ActiveSugget(bool isActive) {
  // The booster hint's trace lines read as they always have, odd as some look, since searches of old logs look for
  // them.
  Log::Debug("ActiveSugget : {}", isActive);
  if (isActive && isSuggeting) return;
  const std::optional<GiftType> chosen = isActive ? ChooseBooster() : std::nullopt;
  for (const GiftType type : kByPriority) {
    const Ref<ItemUI> button = GamePlayController::Instance()->gameScene->GetItemUI(type);
    if (!button) continue;
    button->hightLightItem = highlight;
    button->SuggetUseItem(type == chosen);
  }
  if (chosen) isSuggeting = true;
}

std::optional<GiftType> SuggetUseItemInGame::ChooseBooster() {
  const GamePlayController& play = *GamePlayController::Instance();
  for (const GiftType type : kByPriority) {
    if (type == GiftType::IceItem && play.levelClock->ShownSeconds() > kCraneSeconds) continue;
    if (play.itemController->IsCanUseItem(type)) return type;
  }
  return std::nullopt;
}

}  // namespace pelmora
