/*
 * Fills the HUD of a level and answers its buttons. Init sets the level's label, binds the events
 * and empties the lists of buttons and goals, so it has to come before anything is spawned into
 * them. After that the other methods push single values into the linked widgets, and clicks go on
 * to the level and its controllers through GamePlayController.
 */
#include "board/game_scene.h"

#include "birds/level.h"
#include "birds/slot_controller.h"
#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/popups/pasue_box.h"
#include "board/tutorials/core_game_tutorials.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/particles.h"
#include "engine/notices/event_bus.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "skin/motions.h"
#include "store/shop/shop_box.h"

namespace pelmora {
namespace {

constexpr float kComboPopTime = 0.2f;
constexpr float kComboLeavesAt = 0.6f;

}  // namespace

void GameScene::Init() {
  ui.levelTxt->SetText(Localize("s_level", UseProfile::CurrentLevelPlay()));
  ui.pauseBtn->clicked.Listen({this, &GameScene::OnClickPause});
  EventBus::Listen(EventID::OPEN_SHOP, {this, &GameScene::OpenShop});
  itemsUI.clear();
  ResetState();
}

// With three modes, 0 to 2 are valid; -1 and 3 both give null, which the caller must check for.
const GameScene::ModeUI* GameScene::SkinOf(int mode) const {
  return mode >= 0 && mode < std::ssize(ui.modes) ? &ui.modes[mode] : nullptr;
}

void GameScene::SetUpUIMode(int mode) {
  const ModeUI* const skin = SkinOf(mode);
  if (!skin) return;
  ui.pauseImg->SetSprite(skin->setting);
  TextStyle style = ui.levelTxt->Style();
  style.outlineColor = style.shadowColor = skin->textOutlineColor;
  ui.levelTxt->SetStyle(style);
  if (skin->tag) skin->tag->SetActive(true);
}

// The bar drains by a fraction of a pixel a frame, which would redraw it in every frame of a level left alone.
void GameScene::ShowTimer(float shareLeft) {
  ui.timerImg->SetFillAmount(skin::InWholePixels(shareLeft, skin::PixelsAcross(ui.timerImg->GetNode())));
}

void GameScene::ShowIconCombo(const Sprite& icon, const std::string& praise) {
  ui.comboImg->SetSprite(icon);
  ui.comboTxt->SetText(praise);
  ui.comboGroup->GetNode().SetScale(0);
  ui.comboGroup->SetAlpha(0);
  ui.comboEff->Play();

  const Tweener banner = ui.comboGroup->Tween();
  // Without this, the leaving half of an earlier banner would hide the new one: with combos 0.5 s
  // apart, it would start 0.1 s after the second appears.
  comboSQ.Kill();
  // The banner is full at 0.2 s, starts to leave at 0.6 s and is gone at 0.8 s.
  comboSQ = Sequence(this)
                .Insert(0, banner.Fade(1, kComboPopTime).Ease(Ease::OutBack))
                .Insert(0, banner.Scale(1, kComboPopTime).Ease(Ease::OutBack))
                .Insert(kComboLeavesAt, banner.Fade(0, kComboPopTime).Ease(Ease::InBack))
                .Insert(kComboLeavesAt, banner.Scale(0, kComboPopTime).Ease(Ease::InBack));
}

// Reads the profile at the moment of the call, so a later change does not show until this is
// called again.
void GameScene::SetX2EggObj() { ui.x2EggObj->SetActive(UseProfile::IsUnlimitedItem(GiftType::X2WeeklyChallgeneItem)); }

void GameScene::OnClickPause() {
  GamePlayController& play = *GamePlayController::Instance();
  if (!play.IsPlaying()) return;
  // ResumeAfterPopup does not undo this: it leaves the countdown as it finds it.
  play.currentLevel->SetStartCountdown(false);
  PasueBox::Setup().Show();
}

void GameScene::OnClickRemoveSlot() {
  const GamePlayController& play = *GamePlayController::Instance();
  play.level->slotController->OnClickSlot();
  // The slot controller gets the tap on any level, but only the tutorial's own level goes on to
  // the next step and the click sound.
  if (UseProfile::CurrentLevel() != TutorialGamePlayRemoveSlot::kLevel) return;
  play.tutCoreGameController->NextTut();
  PlayClickSound();
}

void GameScene::OpenShop() { ShopBox::Setup(); }

void GameScene::SetTimePlayLabel(Label& label) { timePlayTxt = label; }

void GameScene::ShowTimePlayGame(float timeLeft) {
  if (!timePlayTxt) return;
  constexpr int kSecondsPerMinute = 60;
  // The cast drops the fraction, so 125.9 shows as 2:05 and 0.8 as 0:00. Minutes have no upper
  // limit: 3700 s shows as 61:40.
  const int seconds = static_cast<int>(timeLeft);
  timePlayTxt->SetText(fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

}  // namespace pelmora
