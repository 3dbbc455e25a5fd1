/*
 * Plays the chest's sequence from its entrance to the claim, leaving two steps to the derived
 * class. ShowChest stores the rewards and plays the entrance, whose end calls OnChestAppearDone.
 * OpenChest starts the opening clip together with ShowRewards, which throws the rewards out one by
 * one and reports through OnRewardsLanded. A tap then sends the thrown rewards flying and closes
 * the box.
 */
#include "shell/popups/rewards/chest_box.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/graphics/rig.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/effects/take_free.h"
#include "shell/popups/rewards/item_show_base.h"
#include "shell/popups/rewards/reward_grid.h"

namespace pelmora {
namespace {

// The moment of the opening clip at which the lid flies up.
constexpr float kLidTime = 1.28f;
constexpr float kRewardGap = 0.08f;
constexpr float kJumpTime = 0.3f;
// In world units.
constexpr float kJumpHeight = 0.5f;
constexpr float kScaleInChest = 0.3f;
constexpr int kMostShownLarge = 2;
constexpr float kLargeScale = 1.4f;
constexpr float kPlainGridCell = 280;

}  // namespace

void ChestBox::WordClaimHint(Label& hint) const {
  hint.SetText(Localize(rewards.empty() ? "s_tap_to_go_on" : "s_tap_to_claim"));
}

void ChestBox::Init() { stage.tabToClaimBtn->clicked.Listen({this, &ChestBox::OnClickTabToClaim}); }

void ChestBox::InitState() {
  // Comes first, so that a ShowRewards still waiting cannot throw more items into the list cleared
  // below.
  StopRoutines();
  for (const Ref<Rig>& body : stage.chestBody) body->SetActive(false);
  for (const Ref<ItemShowBase>& item : poolRewards) item->GetNode().SetActive(false).KillTweens();
  lstRewardShowing.clear();
  stage.openFx->SetActive(false);
  stage.tabToClaimBtn->SetActive(false);
}

void ChestBox::ShowChest(TypeChest type, std::vector<RewardRandom> granted) {
  Show();
  // Must be set before Chest() is used, since that picks the body by this type.
  typeChest = type;
  rewards = std::move(granted);
  Chest().SetActive(true);
  PlayAnim(APPEAR, false, {this, &ChestBox::OnChestAppearDone});
  PlaySound("chest_appear");
}

void ChestBox::PlayAnim(std::string_view nameAnim, bool isLoop, Action actionDone) {
  Chest().ClearTracks();
  Chest().Play(nameAnim, isLoop, std::move(actionDone));
}

void ChestBox::OpenChest() {
  PlayAnim(OPEN, false, {this, [this] { PlayAnim(IDLE_OPENED, true); }});
  PlaySound("chest_shake");
  // Runs beside the clip instead of after it, because the rewards leave when the lid flies up, not
  // when the clip ends.
  StartRoutine(ShowRewards());
}

Routine ChestBox::ShowRewards() {
  co_await Seconds(kLidTime);
  PlaySound("chest_open");
  stage.openFx->SetActive(true);
  // With no rewards there is no last jump to report the landing, so it is reported here, and the
  // loop below has nothing to do.
  if (rewards.empty()) OnRewardsLanded();

  // Has to precede the first throw: it sets the parent's scale, which ThrowOut relies on when it
  // maps a slot to world space. A layout needs as many positions as there are rewards, since one
  // index serves both lists.
  const std::vector<Vec2> slots = ArrangeSlots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const TweenHandle jump = ThrowOut(rewards[i], slots[i]);
    // All jumps last equally long, so the last one thrown lands last. Three rewards start at 0,
    // 0.08 and 0.16 seconds, and the report comes at about 0.46.
    if (i + 1 == slots.size()) jump.Then({this, &ChestBox::OnRewardsLanded});
    co_await Seconds(kRewardGap);
  }
}

// Also scales the rewards' parent, so that a lone reward looks grand and any number of them fits.
std::vector<Vec2> ChestBox::ArrangeSlots() const {
  const int count = static_cast<int>(rewards.size());
  if (count == 0) return {};
  if (rewards.size() <= stage.gruopPosResults.size()) {
    stage.parentReward->SetScale(count <= kMostShownLarge ? kLargeScale : 1.0f);
    return stage.gruopPosResults[rewards.size() - 1].gruopPos;
  }
  // Ten rewards give 4 + 1 = 5 columns, which are 1400 wide. In a parent 700 wide the scale
  // becomes 0.5, so the columns just fill its width.
  const int columns = static_cast<int>(std::ceil(std::sqrt(count))) + 1;
  stage.parentReward->SetScale(stage.parentReward->Size().x / (static_cast<float>(columns) * kPlainGridCell));
  return GridSlots(count, columns, {kPlainGridCell, kPlainGridCell});
}

TweenHandle ChestBox::ThrowOut(const RewardRandom& reward, Vec2 slot) {
  ItemShowBase& item = TakeFree(poolRewards, stage.rewardTemplate, *stage.parentReward);
  lstRewardShowing.emplace_back(item);
  item.Init(reward);
  item.GetNode().SetWorldPosition(stage.posStartItem->WorldPosition()).SetScale(kScaleInChest);
  item.Body().SetAlpha(0);
  item.Body().Tween().Fade(1, kJumpTime);
  item.Tween().Scale(1, 1.5f * kJumpTime).Ease(Ease::OutBack);
  PlaySound("jump");
  return item.Tween().JumpWorld(stage.parentReward->ToWorld().Map(slot), kJumpHeight, 1, kJumpTime).Ease(Ease::OutQuad);
}

void ChestBox::OnClickTabToClaim() {
  if (!IsOpen()) return;
  // ThrowOut appends items in the order of the rewards, so index i means the same reward in both
  // lists.
  for (size_t i = 0; i < lstRewardShowing.size(); ++i) {
    FlyUpReward(lstRewardShowing[i]->GetNode().WorldPosition(), rewards[i]);
    lstRewardShowing[i]->SetActive(false);
  }
  PlaySound("claim");
  Close();
}

}  // namespace pelmora
