/*
 * Drives a box through its life by way of node activation. Show activates the node, OnEnable
 * stacks the box and starts its entrance, and Close takes it off the stack and starts the exit,
 * whose end deactivates the node. Animated and immediate closes thus both end in OnDisable, where
 * the close actions run. Between Close and that point isLeaving is set, which makes a second Close
 * do nothing.
 */
#include "shell/popups/base_box.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/notices/event_bus.h"
#include "engine/scene/scenes.h"
#include "foundation/audio/music_manager.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/ads_placement.h"
#include "services/segments/segment_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/box_controller.h"
#include "shell/popups/level/level_adverts.h"

namespace pelmora {
namespace {

// The exit delays its fade by kScaleTime - kFadeTime, 0.5 - 0.25 = 0.25 s, so that fade and shrink
// end together. Keep this no longer than kScaleTime, or the delay turns negative.
constexpr float kFadeTime = 0.25f;

void OfferCloseInterstitial() {
  if (!GameController::Instance() || !CurrentSegment().adsData.config->interstitials.isShowInterOnCloseAllPopup) return;
  ShowInterstitial(AdsPlacement::Interstitials::CLOSE_BOX, {});
}

}  // namespace

void BaseBox::OnCreate() {
  popupCanvas = GetNode().Get<Canvas>();
  canvasGruop = GetNode().Get<CanvasGroup>();
  if (popupCanvas) ownLayer = popupCanvas->GetSorting().layer;
  OnCreated();
}

void BaseBox::Show() {
  if (Scenes::IsUnloading()) return;
  // Completing a running exit calls FinishExit, which deactivates the node. The activation below
  // is then a real change, and OnEnable runs again.
  exit.Complete();
  SetActive(true);
}

void BaseBox::OnEnable() {
  isLeaving = false;
  OnActivated();
}

void BaseBox::OnActivated() {
  if (!isNotStack) {
    SetBeneathInteractable(false);
    BoxController::Instance().AddNewBackObj(*this);
  }
  SetIDPopup();
  DoAppear();
  OnStart();
}

// The type is taken from the object itself, so each subclass gets its own id without overriding
// this. The list of saved boxes is keyed by it.
void BaseBox::SetIDPopup() { iDPopup = TypeName(typeid(*this)); }

void BaseBox::DoAppear() {
  if (canvasGruop) {
    canvasGruop->KillTweens();
    canvasGruop->SetInteractable(true);
  }
  if (!isAnim || !frame.mainPanel) return OnAppearDone();

  MainPanel().KillTweens();
  MainPanel().SetScale(0).Tween().Scale(1, kScaleTime).Ease(Ease::OutBack).RealTime().Then({this, [this] {
                                                                                              OnAppearDone();
                                                                                            }});
  if (!canvasGruop) return;
  canvasGruop->SetAlpha(0);
  canvasGruop->Tween().Fade(1, kFadeTime);
}

void BaseBox::Close() {
  if (!IsOpen()) return;
  isLeaving = true;
  // The box leaves the stack before its exit plays, so during the animation a back press already
  // goes to the box beneath.
  BoxController::Instance().Remove(*this);
  // Whatever the exit or the notice opens may be this very box, with other flags.
  const bool postsNotice = isPostEventPopupClose;
  DoClose();
  if (postsNotice) EventBus::Post(EventID::CLOSE_POPUP);
  if (isShowInterOnClose && !postsNotice) OfferCloseInterstitial();
  PlayClickSound();
}

void BaseBox::WaitCloseDoneToStartAction(Action action) {
  // isLeaving stays set after the box has gone, until the next OnEnable, so IsRunning is needed as
  // well. A box still playing its exit ignores the request, while for one already closed the
  // action runs at once.
  if (isLeaving && IsRunning()) return;
  if (isAnim && frame.mainPanel && IsOpen()) {
    // Only an animated exit reaches FinishExit, which runs the stored action. Without animation
    // Close deactivates the box at once, and the action can follow directly.
    OnCloseDone = std::move(action);
    return Close();
  }
  Close();
  action();
}

void BaseBox::CloseTemp() { DoClose(); }

void BaseBox::DoClose() {
  if (canvasGruop) canvasGruop->SetInteractable(false);
  SetBeneathInteractable(true);
  if (!isAnim || !frame.mainPanel) return SetActive(false);

  MainPanel().KillTweens();
  // The shade lifts as the panel vanishes, so that the screen does not flash back to full brightness.
  if (canvasGruop) canvasGruop->Tween().Fade(0, kFadeTime).Delay(kScaleTime - kFadeTime).Ease(Ease::InQuad).RealTime();
  exit = MainPanel().Tween().Scale(0, kScaleTime).Ease(Ease::InBack).RealTime().Then({this, &BaseBox::FinishExit});
}

void BaseBox::FinishExit() {
  // The action is taken out before anything else runs, since deactivating the box or running the
  // action may show this box again and store a new one.
  const Action done = std::exchange(OnCloseDone, {});
  SetActive(false);
  done();
}

void BaseBox::CloseToPoint(Vec2 point) {
  // An exit that is cut short leads nowhere, now or at the next close.
  OnCloseDone = {};
  BoxController::Instance().Remove(*this);
  DoCloseToPoint(point);
}

void BaseBox::DoCloseToPoint(Vec2 /*point*/) {
  SetActive(false);
  SetBeneathInteractable(true);
}

void BaseBox::OnDisable() {
  // Deactivation can come in mid-exit, for example from CloseToPoint; a tween left running would
  // call FinishExit later, perhaps on a box shown again.
  exit.Kill();
  OnDeactivated();
}

void BaseBox::OnDeactivated() {
  OnCloseBox.RunOnce();
  OnCloseBoxSystem.RunOnce();
  BoxController::Instance().actionOnClosedOneBox();
  // The popups' trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("========== AAAAAAAAAA ==========");
}

void BaseBox::DestroyBox() {
  OnCloseBox.RunOnce();
  GetNode().Destroy();
}

void BaseBox::InitBoxSave(bool isSaved, Action reopen) {
  isBoxSave = isSaved;
  actionOpenSaveBox = std::move(reopen);
}

void BaseBox::SaveBox() {
  // The id is set during activation, so a box has to have been shown before it is saved or removed
  // under that id.
  if (isBoxSave) BoxController::Instance().AddBoxSave(iDPopup, actionOpenSaveBox);
}

void BaseBox::RemoveSaveBox() { BoxController::Instance().RemoveBoxSave(iDPopup); }

void BaseBox::SetBeneathInteractable(bool isInteractable) const {
  if (!frame.isPopup && frame.canvasGroupPanel) frame.canvasGroupPanel->SetInteractable(isInteractable);
}

}  // namespace pelmora
