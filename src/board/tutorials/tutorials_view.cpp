/*
 * Builds the tutorials' pictures under the HUD and their step components on one "Tutorials" node,
 * then files the steps in the controllers that GamePlayController holds. The helpers make the
 * pictures first and pass them as links to the step's constructor. Core and booster steps get a
 * shaded overlay that begins hidden, while challenge steps get just a hint and a hand. Nothing is
 * started here; the controllers do that later through the lists filled here.
 */
#include "board/game_play_controller.h"
#include "board/game_play_view.h"
#include "board/tutorials/booster_tutorials.h"
#include "board/tutorials/challenge_tutorials.h"
#include "board/tutorials/core_game_tutorials.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "foundation/profile/gift_database.h"
#include "shell/effects/bursts.h"
#include "shell/widgets/pointing_hand.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

// Above the HUD, but beneath the pause button and whatever a step lifts.
constexpr Sorting kShade{Layer::UI, 1};
// Above a lifted tile, and beneath the popups.
constexpr Sorting kHint{Layer::Tut, 10};

// The hand's canvas is one order above the hint's, 11 against 10, so it is drawn over the note it
// may cross.
Node& AddHand(Node& parent) {
  Node& hand = MakePointingHand(parent, "handTut");
  hand.Add<Canvas>(Sorting{kHint.layer, kHint.order + 1});
  return hand;
}

// A canvas of its own lifts the hint out of its parent's sorting; otherwise it would be drawn at
// the shade's level, under a lifted tile.
Node& AddHint(Node& parent) {
  Node& hint = skin::Group(parent, "tutObj");
  hint.Add<Canvas>(kHint);
  return hint;
}

// The group is inactive from the start, so its shade neither darkens the screen nor takes taps
// until the group is switched on.
ShadedStep::Overlay AddOverlay(Node& hud, std::string name) {
  Node& parentTut = skin::Group(hud, std::move(name)).SetActive(false);
  parentTut.Add<Canvas>(kShade);
  Image& shade = skin::Picture(parentTut, "panelBlack", {.tint = kBlack});
  // The shade catches taps meant for whatever lies beneath it. A step that needs those taps has to
  // switch this off again, as AddFirstMatchStep does.
  shade.SetTakesTaps(true);
  return {parentTut, shade, AddHint(parentTut), AddHand(parentTut)};
}

// It comes from the left, to stay on the screen, and from above, to leave the lock's level in sight.
void TurnToExtraSlot(Node& hand) { hand.SetScale({-1, -1}); }

// In the gap between the board and the bar.
void AddNote(Node& hint, std::string key) {
  skin::Bubble(hint, "note", {{0, kCraneRowY + 16}, {940, 136}, anchor::kBottom, {}, std::move(key), skin::Tail::None});
}

// The first three core steps differ only in their class, node name and text, so the class is a
// template parameter and its constructor must accept an Overlay.
template <class Step>
Step& AddFirstMatchStep(Node& node, Node& hud, std::string name, std::string key) {
  const ShadedStep::Overlay overlay = AddOverlay(hud, std::move(name));
  // Taps pass through the shade to the board, which stays playable while the note shows.
  overlay.panelBlack->SetTakesTaps(false);
  AddNote(*overlay.tutObj, std::move(key));
  return node.Add<Step>(overlay);
}

// Unlike the first-match steps, this one leaves the shade taking taps.
TutorialBase& AddBarStep(Node& node, Node& hud) {
  const ShadedStep::Overlay overlay = AddOverlay(hud, "TutorialGamePlayRemoveSlot");
  TurnToExtraSlot(*overlay.handTut);
  skin::Bubble(
      *overlay.tutObj, "note",
      {.at = {0, kBarY + 330}, .size = {1000, 340}, .anchor = anchor::kBottom, .key = "s_tut_bar", .tailOffset = 420});
  return node.Add<TutorialGamePlayRemoveSlot>(overlay);
}

TutorialBase& AddBoosterStep(Node& node, Node& hud, GiftType type) {
  constexpr Vec2 kShowcase{0, 290};
  // The type must have an entry in the gift database, which supplies the picture, the name and the
  // explanation.
  const Gift& gift = *GiftDatabase::GetGift(type);
  // The node is named after the enumerator: FanItem gives "TutorialFanItem".
  const ShadedStep::Overlay overlay = AddOverlay(hud, "Tutorial" + EnumName(type));
  if (type == GiftType::AddSlotItem) TurnToExtraSlot(*overlay.handTut);
  Node& hint = *overlay.tutObj;
  skin::Sunburst(hint, "rays", {.at = kShowcase, .size = 720, .tint = skin::kGold.WithAlpha(0.7f)});
  skin::Icon(hint, "picture", {.at = kShowcase, .size = 300, .sprite = gift.giftSprite}).GetNode().Add<skin::Bob>();
  bursts::Mix(hint, "twinkles", kShowcase, {bursts::Stars(420, 12), bursts::Twinkles({560, 420}, 6)});
  skin::Ribbon(hint, "title", {.at = {0, 600}, .key = "s_tut_new_booster"});
  skin::Title(hint, "name", {.at = {0, 50}, .key = gift.nameGift, .on = skin::On::Dark});
  skin::Bubble(hint, "note", {.at = {0, -140}, .size = {880, 210}, .key = gift.detailGift, .tail = skin::Tail::None});
  return node.Add<TutorialItemInGame>(type, overlay);
}

// There is no shade, and the group is left active. The hand hangs beside the hint and not under
// it, so fading the hint's CanvasGroup leaves the hand as it is.
ChallengeStep::Links AddChallengeHint(Node& hud, std::string name) {
  Node& parent = skin::Group(hud, std::move(name));
  Node& hint = AddHint(parent);
  AddNote(hint, "s_tut_collect");
  return {hint.Add<CanvasGroup>(), AddHand(parent)};
}

// Every call adds another controller to the same node, so they are told apart by the pointers in
// GamePlayController and not by a lookup on the node. The order of the steps is the order in which
// they are tried and played.
template <class Controller = TutorialFunController>
Controller& AddController(Node& node, std::vector<Ref<TutorialBase>> steps) {
  auto& controller = node.Add<Controller>();
  controller.tutorials = std::move(steps);
  return controller;
}

}  // namespace

// The controllers' Init reaches only steps already in their lists, so it has to come after this.
void MakeTutorials(GamePlayController& play, Node& hud) {
  using enum GiftType;
  Node& node = play.GetNode().AddChild("Tutorials");
  // A braced list is evaluated from left to right, so the overlays are also added to the HUD in
  // playing order.
  play.tutCoreGameController = AddController<CoreGameTutController>(
      node, {AddFirstMatchStep<TutorialGamePlay>(node, hud, "TutorialGamePlay", "s_tut_first_tile"),
             AddFirstMatchStep<TutorialGamePlay1>(node, hud, "TutorialGamePlay1", "s_tut_second_tile"),
             AddFirstMatchStep<TutorialGamePlay3>(node, hud, "TutorialGamePlay3", "s_tut_third_tile"),
             AddBarStep(node, hud)});

  // The list begins empty and is filled through the stored pointer by the loop below.
  play.tutItemsController = AddController<TutItemInGameController>(node, {});
  for (const GiftType type : {ReturnItem, MangetItem, FanItem, IceItem, AddSlotItem}) {
    play.tutItemsController->tutorials.emplace_back(AddBoosterStep(node, hud, type));
  }

  // A tile level has no obstacles to explain.
  play.tutExtralController = AddController(node, {});
  play.tutWeeklyChallengeController =
      AddController(node, {node.Add<TutorialWeeklyItem>(AddChallengeHint(hud, "TutorialWeeklyItem"))});
  play.tutorialCoinController =
      AddController(node, {node.Add<TutorialCoinItem>(AddChallengeHint(hud, "TutorialCoinItem"))});
  // One step class serves both of the last two controllers; the challenge type tells them apart.
  play.tutRoyalPassController = AddController(
      node,
      {node.Add<TutorialRoyalPassItem>(ChallengeType::RoyalPass, AddChallengeHint(hud, "TutorialRoyalPassItem"))});
  play.tutDiamodChallengeController = AddController(
      node,
      {node.Add<TutorialRoyalPassItem>(ChallengeType::DiamodChallenge, AddChallengeHint(hud, "TutorialDiamodItem"))});
}

}  // namespace pelmora
