/*
 * Builds the home screen's egg bar and the double-egg counter from skin parts, then hands the
 * nodes to the components that drive them. MakeWeeklyChallegenView lays a locked and an unlocked
 * face on one button, and MakePrize adds the prize at the right end of the unlocked one. Both
 * faces, the claim shade and the prize's effects start hidden and wait for a component to turn
 * them on.
 */
#include "board/boosters/item_in_game_view.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "events/weekly/item_x2_weekly_ui.h"
#include "events/weekly/reward_home_weekly.h"
#include "events/weekly/weekly_challegen_view.h"
#include "shell/effects/bursts.h"
#include "shell/popups/rewards/reward_element_view.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr Vec2 kPlateSize{620, 108};
// Reaches 20 past the plate on the left and right and 16 above and below, so a tap just beside the
// bar still counts.
constexpr Vec2 kTouchSize{660, 140};
// Shared by the prize, the done tick and posStartReward. The prize returns to posStartReward after
// a claim, so the three have to agree or it would come to rest beside the place it left.
constexpr Vec2 kPrizeAt{268, 6};

// The component is added last because its constructor takes the links, so each node it drives has
// to exist by then.
RewardHomeWeekly& MakePrize(Node& parent) {
  Node& root = parent.AddChild("currentRewardShow", {.at = kPrizeAt});

  // The shade travels with the prize, so it is large enough to cover any screen from anywhere.
  Node& overlay = root.AddChild("claimCanvasGroup", {.size = {4000, 6000}});
  skin::Shade(overlay);
  Label& title = skin::Title(overlay, "titleTxt", {.at = {0, 380}, .size = {900, 130}, .tone = Tone::Pink});
  Node& buttonGroup = overlay.AddChild("claimBtnCanvasGroup", {.at = {0, -400}});
  Button& claimBtn = skin::Button(buttonGroup, "claimBtn", {.key = "s_claim"});

  Node& idle = root.AddChild("fxIdleOldReward");
  skin::Glow(idle, "glow", {.size = 720, .tint = bursts::kEmber.WithAlpha(0.7f)}).SetAdditive();
  skin::Sunburst(idle, "rays", {.size = 760, .tint = skin::kGold.WithAlpha(0.5f)}).SetAdditive();
  bursts::Mix(idle, "twinkles", {}, {bursts::Twinkles({560, 560}, 8)});

  // The medal and the reward share this node's CanvasGroup, so they can fade together while the
  // shade and the effects keep their own opacity.
  Node& content = root.AddChild("contentReward");
  skin::Icon(content, "medal", {.size = 150, .sprite = skin::Toned("ui/medal", Tone::Pink)});
  const RewardElement::Links reward = BuildRewardElement(content.AddChild("reward"), {.size = 140});
  // The raycaster and the canvas sit on the root and so act on the whole prize, shade and button
  // included. The other three groups each cover one part of it.
  const RewardHomeWeekly::ClaimLinks links{
      .contentReward = content,
      .rewardCanvasGroup = content.Add<CanvasGroup>(),
      .claimCanvasGroup = overlay.Add<CanvasGroup>(),
      .claimBtnCanvasGroup = buttonGroup.Add<CanvasGroup>(),
      .claimBtn = claimBtn,
      .titleTxt = title,
      .fxAppearOldReward =
          bursts::Mix(root, "fxAppearOldReward", {}, {bursts::Confetti(700, 50), bursts::Stars(420, 10)})
              .SetActive(false),
      .fxAppearNewReward =
          bursts::Mix(root, "fxAppearNewReward", {}, {bursts::Ring(520, skin::kSunlight), bursts::Stars(380, 10)})
              .SetActive(false),
      .fxIdleOldReward = idle.SetActive(false),
      .raycaster = root.Add<CanvasGroup>(),
      .canvas = root.Add<Canvas>(Sorting{Layer::Popup}),
  };
  // The title and the claim button are children of the shade, so this hides all three.
  overlay.SetActive(false);
  return root.Add<RewardHomeWeekly>(reward, links);
}

}  // namespace

// Both faces are built whatever the player's level is; WeeklyChallegenView::InitState then shows
// one of them.
WeeklyChallegenView& MakeWeeklyChallegenView(Node& parent, ItemInGameView& itemView) {
  Node& root = parent.AddChild("WeeklyChallegenView", {.size = kPlateSize});
  Button& button = skin::PlainButton(root, "challengeBtn", {.size = kTouchSize});
  Node& face = skin::FaceOf(button).AddChild("bar", {.size = kPlateSize});

  Node& locked = skin::Strip(face, "lockObj", {.size = {540, 72}, .sprite = "ui/track"}).GetNode();
  skin::Icon(locked, "egg", {.at = {20, 4}, .size = 104, .anchor = anchor::kLeft, .sprite = "icon/egg"});
  skin::Icon(locked, "lock", {.at = {-20, 4}, .size = 84, .anchor = anchor::kRight, .sprite = "icon/lock"});
  Label& unlockText = skin::Number(locked, "levelUnlockTxt", {.size = {390, 60}, .on = skin::On::Dark, .fontSize = 40});

  Node& unlocked = skin::Group(face, "unlockObj");
  skin::Card(unlocked, "plate", {.tone = Tone::Pink}).SetSliceScale(0.7f);
  // The bar runs from x -246 to 234. The egg, 136 wide around -268, covers its left end, and the
  // prize, 140 wide around 268, covers its right end.
  const skin::BarParts bar = skin::Bar(unlocked, "progess", {.at = {-6, 8}, .size = {480, 60}, .fontSize = 44});
  Node& egg = skin::Icon(unlocked, "eggPosProgess", {.at = {-268, 10}, .size = 136, .sprite = "icon/egg"}).GetNode();
  egg.Add<skin::Wiggle>(8.0f, 3.4f);
  const skin::Labelled timer = skin::Timer(unlocked, "timeLeftTxt", {.at = {0, -62}, .size = {370, 68}});
  Node& done = skin::Icon(unlocked, "doneChallengeObj", {.at = kPrizeAt, .size = 120, .sprite = "icon/done"}).GetNode();

  const ChallengeViewBase::Links links{
      .iconObj = timer.node,
      .posStarSpawn = root.AddChild("posStarSpawn", {.at = {0, -480}}),
      .iconAnim = egg,
      .progessTxt = bar.label,
      .progessImg = bar.fill,
      .challengeBtn = button,
      .timeLeftTxt = timer.label,
  };
  // The egg serves twice: as the icon that is animated and as the target that collected eggs fly
  // to. The tick and the prize lie on the same spot, and ShowCurrentRewards keeps one of them
  // visible.
  const WeeklyChallegenView::TrackLinks track{
      .eggPosProgess = egg,
      .posStartReward = root.AddChild("posStartReward", {.at = kPrizeAt}),
      .posShowClaimReward = root.AddChild("posShowClaimReward", {.at = {0, -560}}),
      .currentRewardShow = MakePrize(unlocked),
      .doneChallengeObj = done,
      .lockObj = locked.SetActive(false),
      .unlockObj = unlocked.SetActive(false),
      .levelUnlockTxt = unlockText,
      .itemView = itemView,
  };
  return root.Add<WeeklyChallegenView>(links, track);
}

ItemX2WeeklyUI& MakeItemX2WeeklyUI(Node& parent, Vec2 at, Vec2 anchor) {
  const skin::CounterParts pill = skin::Counter(
      parent, "ItemX2WeeklyUI", {.at = at, .size = {240, 68}, .anchor = anchor, .icon = "icon/egg_double"});
  return pill.node.Add<ItemX2WeeklyUI>(pill.label);
}

}  // namespace pelmora
