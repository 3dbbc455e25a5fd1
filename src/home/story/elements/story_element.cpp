/*
 * Takes one story element from its first look through payment, animation and the progress update.
 * A click pays first, then a chain of callbacks runs: OnHammersArrived, PlayAnimBuild or
 * PlaySweeping, OnBuildDone or OnSweepingDone, ShowFXBuildDone and finally OnProgressReached. Each
 * step starts the next, so one that drops its callback halts everything after it. Init sets the
 * first look from the record it is given, while later checks ask the parent story whether an
 * element is built.
 */
#include "home/story/elements/story_element.h"

#include "engine/graphics/image.h"
#include "engine/graphics/rig.h"
#include "engine/notices/event_bus.h"
#include "foundation/util/event_id.h"
#include "home/story/conversion_story_view.h"
#include "home/story/elements/build_story_button.h"
#include "home/story/popups/not_enough_hammer_box.h"
#include "home/story/story_base.h"
#include "home/story/story_home_controller.h"
#include "home/story/story_home_view.h"
#include "home/story/story_panel.h"
#include "home/story/tutorials/tutorial_story_controller.h"
#include "shell/effects/fx_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kButtonDelay = 0.2f;
constexpr float kSwapTime = 0.65f;
constexpr float kPlainSweepTime = 2;
constexpr float kFlightToProgress = 0.85f;
constexpr JumpOptions kHammerJump{.maxScale = 3.5f, .minScale = 1, .timeMove = 0.5f, .jumpPower = 200};

}  // namespace

void StoryElement::Init(StoryBase& story, const DataUserStory::ProgessDataSyncModel& record) {
  storyParent = story;
  dataSave = record;
  if (parts.buildBtn) {
    parts.buildBtn->Init(data.hammerRequire, data.isAutoBuildOnFinsih, story.Content().Picture(data.iconBuild),
                         {this, &StoryElement::OnClickBuild});
    // Scheduled only when there is a button, which is why HandOverButton uses it unchecked.
    Routines::After(Seconds(kButtonDelay), {this, &StoryElement::HandOverButton});
  }
  EventBus::Listen(EventID::ON_ELEMENT_CONNECT_STORY_BUILD_DONE,
                   {this, [this](const Payload& id) { OnDependencyElementBuildDone(std::any_cast<int>(id)); }});
  // Reads dataSave, so it has to come after the assignment above.
  InitState();
  if (parts.fxBuildObj) parts.fxBuildObj->SetActive(false);
}

// The button lives in the build panel, so it does not go with the scene by itself.
void StoryElement::OnDestroy() {
  if (parts.buildBtn) parts.buildBtn->GetNode().Destroy();
}

void StoryElement::HandOverButton() {
  parts.buildBtn->GetNode().SetParent(&StoryHomeController::Get().View().ParentBtnsBuild());
  if (dataSave.IsCanAppear()) {
    AppearIconBuild(true, false);
    isShowDone = true;
  }
  // If the other element was built before this one began to listen, no event will come for it, so
  // the extra animation is started here.
  if (data.isDependencyElement && storyParent->IsElementBuildDone(data.idDependencyElement)) PlayAnimExtral();
}

// An image-swap element shows exactly one of its pictures, first or last, by the saved state.
// Others loop the matching clip, and a sweeping element shows neither picture nor clip.
void StoryElement::InitState() {
  const bool showsImage = !data.isSweeping && GetTypeAnim() == TypeAnim::ImageSwap;
  if (parts.bodyFirstImg) parts.bodyFirstImg->SetActive(showsImage && !dataSave.isBuildDone);
  if (parts.bodyLastImg) parts.bodyLastImg->SetActive(showsImage && dataSave.isBuildDone);
  if (!data.isSweeping && !showsImage) PlayAnimSkeleton(dataSave.isBuildDone ? ANIM_LAST : ANIM_FIRST, true);
}

bool StoryElement::IsBuilt() const { return storyParent->IsElementBuildDone(data.ID); }

void StoryElement::AppearIconBuild(bool isAppear, bool isControlApear) const {
  if (parts.buildBtn) parts.buildBtn->AppearIconBuild(isAppear, isControlApear);
}

void StoryElement::AutoBuildData() const { storyParent->OnElementInWaveBuild(data.ID, data.wave, true); }

void StoryElement::OnDependencyElementBuildDone(int id) {
  // The event reaches every listening element, so each must check that the id is the one it
  // depends on.
  if (data.isDependencyElement && id == data.idDependencyElement) PlayAnimExtral();
}

void StoryElement::OnClickBuild() {
  // Keeps a further click from paying for the same element again.
  if (IsBuilt()) return;
  // A price of 5 with 3 hammers in hand gives a shortfall of 2, which the box is told. An equal
  // count gives 0 and goes on to pay.
  if (const int shortfall = data.hammerRequire - DataUserStory::CurrentHammer(); shortfall > 0) {
    StoryHomeController::Get().Tutorials().NextTut();
    NotEnoughHammerBox::Setup().Show(shortfall);
    return;
  }

  StoryPanel& panel = StoryPanel::Get();
  // Called before the hammers fly, not when they land, so payment does not depend on the animation
  // running to its end.
  storyParent->PayAndRecord(data);
  panel.SetActivePanelInteract(true);
  // A free element has no hammers to fly, so the arrival step is called directly.
  if (data.hammerRequire == 0) {
    OnHammersArrived();
    return;
  }
  GameController::ThisRun().moneyEffectController->SpawnEffect_GoDestinationScale(
      panel.HammerPosition(), GiftType::HammerStory, {this, &StoryElement::OnHammersArrived},
      parts.buildBtn->GetNode().WorldPosition(), data.hammerRequire, kHammerJump);
}

void StoryElement::OnHammersArrived() {
  AppearIconBuild(false, false);
  StoryHomeController::Get().PlayClipBuildElement();
  StoryHomeController::Get().Tutorials().NextTut();
  // A sweeping element shows its build effect only after the sweep, in OnSweepingDone; the others
  // show it as their animation starts.
  if (data.isSweeping) {
    PlaySweeping({this, &StoryElement::OnSweepingDone});
  } else {
    ShowBuildEffect();
    PlayAnimBuild({this, &StoryElement::OnBuildDone});
  }
}

// Wraps the completion in the virtual OnBuildDoneHandle, so a subclass can add to the end of a
// build without replacing its animation.
Action StoryElement::HandleBuildDone(const Action& onBuildDone) {
  return {this, [this, onBuildDone] { OnBuildDoneHandle(onBuildDone); }};
}

void StoryElement::PlayAnimBuild(const Action& onBuildDone) {
  const Action done = HandleBuildDone(onBuildDone);
  if (GetTypeAnim() == TypeAnim::ImageSwap) {
    SwapImages(done);
    return;
  }
  // Runs after the one-shot change clip: the element falls into its final loop, then the build is
  // reported done.
  const auto settle = [this, done] {
    if (!data.isSweeping) PlayAnimSkeleton(ANIM_LAST, true);
    done();
  };
  PlayAnimSkeleton(ANIM_CHANGE, false, {this, settle});
}

void StoryElement::SwapImages(const Action& done) {
  // Missing pictures count as a finished swap, so the build still goes on.
  if (!parts.bodyFirstImg || !parts.bodyLastImg) {
    done();
    return;
  }
  // Starts only when the first picture has shrunk away, so the full swap takes 0.65 + 0.65 = 1.3
  // seconds. The new picture grows to data.scaleValue, which need not be 1.
  const auto grow = [this, done] {
    Node& last = parts.bodyLastImg->GetNode().SetActive(true).SetScale(0);
    last.Tween().Scale(data.scaleValue, kSwapTime).Ease(Ease::OutBack).Then(done);
  };
  parts.bodyFirstImg->GetNode().SetActive(true).Tween().Scale(0, kSwapTime).Ease(Ease::InBack).Then({this, grow});
}

void StoryElement::PlaySweeping(const Action& onSweepingDone) {
  Routines::After(Seconds(kPlainSweepTime), onSweepingDone);
}

void StoryElement::PlayAnimSkeleton(std::string_view nameAnim, bool isLoop, const Action& actionDone) {
  // A missing skeleton or clip is treated as a clip that has already ended, so callers can wait on
  // actionDone either way.
  if (!parts.bodySkeleton || !parts.bodySkeleton->HasClip(nameAnim)) {
    actionDone();
    return;
  }
  parts.bodySkeleton->ClearTracks();
  parts.bodySkeleton->Play(nameAnim, isLoop, actionDone);
}

// Posts up to two events: one for elements that depend on this one, and one for general listeners
// such as the cheering character, which is left out for elements that build themselves.
void StoryElement::OnBuildDone() {
  if (data.isHasConnectElement) EventBus::Post(EventID::ON_ELEMENT_CONNECT_STORY_BUILD_DONE, data.ID);
  if (!data.isAutoBuildOnFinsih) EventBus::Post(EventID::ON_ELEMENT_STORY_BUILD_DONE, data.ID);
  StoryHomeController::Get().PlayClipBuildElementDone();
  ShowFXBuildDone();
}

void StoryElement::OnSweepingDone() {
  EventBus::Post(EventID::ON_ELEMENT_STORY_BUILD_DONE, data.ID);
  ShowBuildEffect();
  ShowFXBuildDone();
  // The self-building elements are left to the story, and only once the sweep is over.
  storyParent->AutoBuildElementOnFinish(false);
}

void StoryElement::ShowBuildEffect() const {
  if (parts.fxBuildObj) parts.fxBuildObj->SetActive(true);
}

void StoryElement::ShowFXBuildDone() {
  Node& effect = GameController::ThisRun().fXController->GetFX(FXController::TypeFX::CompleteElementStory);
  // The flight starts at the button, so an element that gets this far must have one. Its node
  // keeps a position even after its icon has popped out.
  effect.SetWorldPosition(parts.buildBtn->GetNode().WorldPosition());
  // The lambda outlives this call, so it holds the effect by Ref and hides it on arrival.
  const auto arrive = [this, effect = Ref<Node>(effect)] {
    effect->SetActive(false);
    OnProgressReached();
  };
  effect.Tween().MoveWorld(StoryPanel::Get().ProgressPosition(), kFlightToProgress).Then({this, arrive});
}

void StoryElement::OnProgressReached() const {
  StoryPanel::Get().OnElementBuildDone();
  // An element with no conversation passes straight through, as Show returns at once on an empty
  // list.
  StoryHomeController::Get().Conversation().Show(data.conversations, data.isHappyConversation);
  StoryHomeController::Get().PlayClipRewardProgess();
}

}  // namespace pelmora
