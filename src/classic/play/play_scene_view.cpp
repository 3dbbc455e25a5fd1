/*
 * Builds the node tree of the "Play" scene: a backdrop canvas, a HUD canvas with its board,
 * boosters and star meter, and the popups above them. BuildPlay is the entry point, registered
 * with the scene list at the end, and calls the helpers for the parts. Each popup helper makes a
 * shared frame, fills its content, then adds the popup's component with a Links bundle of the
 * widgets it drives. The helpers keep no state of their own, so a widget that is not in a Links
 * bundle is fixed decoration. Order matters at the end: the scene needs the finished widgets, and
 * the level manager needs the scene.
 */
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/game_play_view.h"
#include "classic/play/game_play_scene.h"
#include "classic/popups/buy_item_popup.h"
#include "classic/popups/lose_popup.h"
#include "classic/popups/pause_popup.h"
#include "classic/popups/reward_popup.h"
#include "classic/popups/shop_cells.h"
#include "classic/popups/win_popup.h"
#include "classic/scenes/scene_names.h"
#include "classic/store/catalogue.h"
#include "classic/views/front_look.h"
#include "classic/widgets/coin_group.h"
#include "classic/widgets/native_ad_panel.h"
#include "classic/widgets/star_group.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "foundation/localisation/localize.h"

namespace pelmora::classic {
namespace {

using skin::Tone;

// In canvas units from the bottom of the screen: the boosters, the middle of the bar and the lowest edge of the board,
// which leaves room for the row that undo fills above the bar.
constexpr float kBoosterY = 120;
// Both the tray's slot rectangle and the lock on the eighth place are placed from this, so they
// move together.
constexpr float kBarY = 330;
// Also sets the height of the native advert card, so a change here moves that card as well as the
// board's lower edge.
constexpr float kBoardBottomY = 598;
// Down from the top, below the star meter.
constexpr float kBoardTopY = -290;
constexpr int kBackdropOrder = -100;

// A button with the count of a booster on its corner.
KQUIButton& BoosterButton(Node& parent, std::string name, float x, const std::string& icon, Ref<Label>& count) {
  // The parent is the HUD and the anchor its bottom edge, so x counts from the middle of the
  // screen and a negative x lies to the left.
  KQUIButton& button =
      KitRoundButton(parent, std::move(name),
                     {.at = {x, kBoosterY}, .size = 170, .anchor = anchor::kBottom, .tone = Tone::Teal, .icon = icon});
  // The badge hangs on the button's face rather than on the HUD, and its label goes back through
  // the reference parameter. The "0" is only the starting text; the scene receives the label to
  // write the real count.
  count =
      skin::Badge(skin::FaceOf(button.Button()), "count", {.at = {56, 56}, .tone = Tone::Orange, .text = "0"}).label;
  return button;
}

// The win and lose popups' steps, measured down from the top of the content: the stars or the face, then the
// step's own group, whose height with the frame's is the panel's.
constexpr float kFrameHeight = 240;
constexpr float kActionHeight = 320;
constexpr float kWinStepTop = -370;
constexpr float kWinRewardHeight = 420;
constexpr float kLoseStepTop = -300;
constexpr float kLoseOfferHeight = 560;

// The step's top is negative, as it is measured downwards, so subtracting it adds the space above
// the step. The win reward gives 240 + 370 + 420 = 1030, and the win buttons give 240 + 370 + 320
// = 930.
float PanelHeightFor(float stepTop, float stepHeight) { return kFrameHeight - stepTop + stepHeight; }

// The buttons after the win or the loss: the way on, and the menu beneath it, named as on the pause popup.
struct ActionButtons {
  KQUIView& group;
  KQUIButton& next;
  KQUIButton& home;
};

// Shared by WinPopup2 and LosePopup2. The options are taken by value because place, size and tone
// are overwritten here: a caller can choose only what is left, such as the text and the icon, and
// a tone it passes is lost.
ActionButtons MakeActionButtons(Node& content, float top, std::string name, skin::ButtonOptions next,
                                std::string showPreset, std::string hidePreset) {
  // The top anchor and top pivot make the given top the group's upper edge, so it starts level
  // with the step it takes over from, though the two differ in height.
  KQUIView& group =
      AnimatedGroup(content, "popupAction",
                    {.at = {0, top}, .size = {800, kActionHeight}, .anchor = anchor::kTop, .pivot = anchor::kTop},
                    std::move(showPreset), std::move(hidePreset));
  next.at = {0, 70};
  next.size = {460, 160};
  next.tone = Tone::Green;
  KQUIButton& forward = KitButton(group.GetNode(), std::move(name), next);
  KQUIButton& home = KitButton(group.GetNode(), "btnHome",
                               {.at = {0, -90},
                                .size = {400, 120},
                                .tone = Tone::Purple,
                                .icon = "icon/home",
                                .text = Localize("s_front_menu")});
  // The struct holds plain references in declaration order: group, way on, home. The two buttons
  // share a type, so swapping them would still build and send each press to the wrong action.
  return {group, forward, home};
}

// Two steps share the place under the stars: first the reward with its multiplier bar, then the
// buttons that lead on. Both groups are built here at the same top, and the component gets both to
// switch between them.
WinPopup2& MakeWinPopup2(Node& parent) {
  const FrontPopup popup = MakeFrontPopup(parent, "WinPopup2",
                                          {.size = {920, PanelHeightFor(kWinStepTop, kWinRewardHeight)},
                                           .title = Localize("s_front_level_complete"),
                                           .hasClose = false});
  // The component's links hold no panel, unlike those of WinPopup, so the panel is switched on
  // here once and the component has no link through which to do it.
  popup.panel.GetNode().SetActive(true);
  Image& light = skin::Sunburst(popup.content, "light", {.at = {0, -210}, .size = 700, .anchor = anchor::kTop});
  // The effect sits on the popup's root and is given both the panel and the light.
  popup.root.Add<BackLightRotateEffect>(popup.panel, light.GetNode());
  std::vector<Ref<KQUIView>> stars;
  // The stars stand at x = -220, 0 and 220. The middle one is 40 units higher (-190 against -230)
  // and its picture larger (220 against 180), which makes an arch. With groups 200 wide,
  // neighbours are 20 apart.
  for (int i = 0; i < 3; ++i) {
    KQUIView& star = AnimatedGroup(popup.content, fmt::format("star{}", i + 1),
                                   {.at = {static_cast<float>(i - 1) * 220, i == 1 ? -190.0f : -230.0f},
                                    .size = {200, 200},
                                    .anchor = anchor::kTop},
                                   "StarIn");
    skin::Icon(star.GetNode(), "picture", {.size = i == 1 ? 220.0f : 180.0f, .sprite = "classic/star_on"});
    stars.emplace_back(star);
  }
  // The reward starts with the popup and gives way to the action group, so it needs a preset for
  // hiding as well as showing; the stars above have only one for showing.
  KQUIView& reward = AnimatedGroup(
      popup.content, "popupReward",
      {.at = {0, kWinStepTop}, .size = {800, kWinRewardHeight}, .anchor = anchor::kTop, .pivot = anchor::kTop},
      "FadeIn", "FadeOut");
  Node& bar = skin::Group(reward.GetNode(), "slider", {.at = {0, 160}, .size = {640, 60}});
  skin::Strip(bar, "track", {.size = {640, 60}, .sprite = "ui/pill", .tint = skin::ShadesOf(Tone::Purple).dark});
  // Ten units less than the track in both directions, so that the dark track shows as a rim. This
  // image goes to the component, while the track is not linked.
  Image& fill = skin::Strip(bar, "sliderReward", {.size = {630, 50}, .sprite = "ui/pill", .tint = skin::kGold});
  for (int i = 0; i < 7; ++i) {
    // The multipliers rise to the middle and fall again. The node's name carries the index and the
    // text the multiplier, so the two differ: i = 3 makes the node "x3" with the text "x5". Seven
    // marks of 90 fill 630 units, the width of the gold strip.
    static const int kMarks[] = {2, 3, 4, 5, 4, 3, 2};
    skin::Caption(bar, fmt::format("x{}", i),
                  {.at = {static_cast<float>(i - 3) * 90, 0},
                   .size = {90, 44},
                   .text = fmt::format("x{}", kMarks[i]),
                   .on = skin::On::Dark});
  }
  KQUIButton& claimTimes =
      AsKitButton(skin::VideoButton(reward.GetNode(), "btnClaimxReward", {.at = {0, 20}, .size = {440, 150}}));
  // A video for coins: the coin says what the multiplied sum is of, as it does on the plain claim below.
  skin::Icon(skin::FaceOf(claimTimes.Button()), "coin", {.at = {155, 0}, .size = 60, .sprite = "icon/coin"});
  // Built without a text, because its label is handed to the component, which can then write the
  // sum. The same holds for the label of the video button above.
  KQUIButton& claim =
      KitButton(reward.GetNode(), "btnClaim", {.at = {0, -140}, .size = {360, 120}, .tone = Tone::Blue});
  skin::Icon(skin::FaceOf(claim.Button()), "coin", {.at = {-110, 0}, .size = 60, .sprite = "icon/coin"});
  const ActionButtons action = MakeActionButtons(popup.content, kWinStepTop, "btnNextLevel",
                                                 {.text = Localize("s_front_next_level")}, "FadeIn", "FadeOut");
  // Pairs each step's group with the panel height it needs: 1030 for the reward and 930 for the
  // buttons. The first equals the size the frame was made with, so the popup opens at the right
  // height. A step added to the popup needs a pair here too.
  popup.panel.GetNode().Add<PanelFitsShown>(
      std::vector<PanelFitsShown::Step>{{reward.GetNode(), PanelHeightFor(kWinStepTop, kWinRewardHeight)},
                                        {action.group.GetNode(), PanelHeightFor(kWinStepTop, kActionHeight)}});
  // The links are filled by position, so their order must follow the struct. Several neighbours
  // share a type, and a swap among them would build without complaint.
  return popup.root.Add<WinPopup2>(
      WinPopup2::Links{std::move(stars), reward, fill, claim, skin::LabelOf(claim.Button()), claimTimes,
                       skin::LabelOf(claimTimes.Button()), action.group, action.next, action.home, popup.lockGroup});
}

// The single-step win popup: it has one fixed height and no step groups, so the stars, reward
// video, star chest and advert offer are placed together from the middle of the content.
WinPopup& MakeWinPopup(Node& parent) {
  const FrontPopup popup = MakeFrontPopup(
      parent, "WinPopup", {.size = {920, 1300}, .title = Localize("s_front_you_win"), .hasClose = false});
  Image& light = skin::Sunburst(popup.content, "objLight", {.at = {0, 300}, .size = 700});
  std::vector<Ref<KQUIView>> stars;
  for (int i = 0; i < 3; ++i) {
    KQUIView& star = AnimatedGroup(
        popup.content, fmt::format("star{}", i + 1),
        {.at = {static_cast<float>(i - 1) * 220, i == 1 ? 340.0f : 300.0f}, .size = {200, 200}}, "StarIn");
    skin::Icon(star.GetNode(), "picture", {.size = 190, .sprite = "classic/star_on"});
    stars.emplace_back(star);
  }
  Label& coins = skin::Title(popup.content, "txtRewardCoin", {.at = {0, 120}, .tone = Tone::Orange});
  KQUIButton& reward = AsKitButton(skin::VideoButton(popup.content, "btnReward", {.at = {0, -30}, .size = {440, 150}}));
  // The offer text is the video button's own label. The caption made next is a separate label
  // under the button, and the component receives both.
  Label& offer = skin::LabelOf(reward.Button());
  Label& offerShadow = skin::Caption(popup.content, "txtOfferShadow", {.at = {0, -120}, .size = {300, 40}});
  KQUIButton& chest = KitRoundButton(
      popup.content, "btnChest", {.at = {-300, -220}, .size = 150, .tone = Tone::Purple, .icon = "icon/chest_purple"});
  Label& chestText = skin::Caption(popup.content, "txtChestCountStar", {.at = {-300, -320}, .size = {200, 44}});
  Node& bar = skin::Group(popup.content, "chestBar", {.at = {60, -220}, .size = {460, 40}});
  skin::Strip(bar, "track", {.size = {460, 40}, .sprite = "ui/pill", .tint = skin::ShadesOf(Tone::Purple).dark});
  Image& chestFill =
      skin::Strip(bar, "imgChestProgress", {.size = {450, 32}, .sprite = "ui/pill", .tint = skin::kGold});
  // A second set of stars, apart from the three on show. They wait in the same columns, x = -220,
  // 0 and 220, and are switched off when built, so they stay unseen until something turns them on.
  std::vector<Ref<Node>> flying;
  for (int i = 0; i < 3; ++i) {
    Node& star = skin::Icon(popup.content, fmt::format("efxStar{}", i + 1),
                            {.at = {static_cast<float>(i - 1) * 220, 300}, .size = 100, .sprite = "classic/star_on"})
                     .GetNode();
    star.SetActive(false);
    flying.emplace_back(star);
  }
  // The pack comes from the catalogue by its product id, so what this cell sells is defined there
  // and not repeated here.
  const ProductListing& listing = TheCatalogue().Product(FrontEndConfigs::IAP_ID::removead);
  Node& offerCell = skin::Card(popup.content, "itemShopRemoveAd", {.at = {0, -330}, .size = {600, 120}}).GetNode();
  skin::Icon(offerCell, "icon", {.at = {-230, 0}, .size = 90, .sprite = "icon/no_ads"});
  KQUIButton& buy = KitButton(offerCell, "btnBuy", {.at = {160, 0}, .size = {220, 100}, .tone = Tone::Orange});
  ItemShopIAP& removeAd =
      offerCell.Add<ItemShopIAP>(listing.pack, ItemShopIAP::Links{buy, skin::LabelOf(buy.Button())});
  // Hidden from the start. The popup holds the cell's component through its links and can bring
  // the offer back from there.
  offerCell.SetActive(false);
  KQUIButton& next =
      KitButton(popup.content, "btnNext",
                {.at = {0, 110}, .size = {440, 150}, .anchor = anchor::kBottom, .text = Localize("s_front_next")});
  return popup.root.Add<WinPopup>(WinPopup::Links{popup.panel, reward, next, chest, light.GetNode(), std::move(stars),
                                                  coins, offer, offerShadow, removeAd, popup.lockGroup, chestText,
                                                  chestFill, std::move(flying)});
}

// Works in two steps like the win popup: an offer to go on, by video or for coins, and then the
// retry and menu buttons. The panel is 240 + 300 + 560 = 1100 high for the offer and 240 + 300 +
// 320 = 860 for the buttons.
LosePopup2& MakeLosePopup2(Node& parent) {
  const FrontPopup popup = MakeFrontPopup(parent, "LosePopup2",
                                          {.size = {920, PanelHeightFor(kLoseStepTop, kLoseOfferHeight)},
                                           .title = Localize("s_front_out_of_places"),
                                           .hasClose = false});
  popup.panel.GetNode().SetActive(true);
  skin::Icon(popup.content, "sad", {.at = {0, -150}, .size = 220, .anchor = anchor::kTop, .sprite = "shell/pleading"});
  KQUIView& offer = AnimatedGroup(
      popup.content, "popupReward",
      {.at = {0, kLoseStepTop}, .size = {800, kLoseOfferHeight}, .anchor = anchor::kTop, .pivot = anchor::kTop},
      "PopIn", "PopOut");
  // No text is given here; the label is linked so that the component can fill it in.
  Label& clean = skin::Body(offer.GetNode(), "txtCleanAllBoxs", {.at = {0, 220}, .size = {760, 100}});
  KQUIButton& video = AsKitButton(skin::VideoButton(
      offer.GetNode(), "btnContinue_Video", {.at = {0, 80}, .size = {460, 140}, .text = Localize("s_front_go_on")}));
  // The price is read from the shared constant once, when the scene is built. Changing the
  // constant changes the button, but the label is not in the links, so the component does not
  // receive it for later updates.
  KQUIButton& coin = AsKitButton(skin::PriceButton(offer.GetNode(), "btnContinue_Coin",
                                                   {.at = {0, -80},
                                                    .size = {460, 140},
                                                    .tone = Tone::Green,
                                                    .text = std::to_string(FrontEndConfigs::PRICE_COIN_REVIVE)}));
  KQUIButton& noThanks =
      KitButton(offer.GetNode(), "btnNoThanks",
                {.at = {0, -220}, .size = {320, 100}, .tone = Tone::Grey, .text = Localize("s_front_no_thanks")});
  // The "way on" button of the shared pair is the retry here. It keeps the name btnRestart, while
  // the component receives it through the pair's next member.
  const ActionButtons action =
      MakeActionButtons(popup.content, kLoseStepTop, "btnRestart",
                        {.icon = "icon/retry", .text = Localize("s_front_retry")}, "PopIn", "PopOut");
  popup.panel.GetNode().Add<PanelFitsShown>(
      std::vector<PanelFitsShown::Step>{{offer.GetNode(), PanelHeightFor(kLoseStepTop, kLoseOfferHeight)},
                                        {action.group.GetNode(), PanelHeightFor(kLoseStepTop, kActionHeight)}});
  return popup.root.Add<LosePopup2>(
      LosePopup2::Links{offer, video, coin, noThanks, action.group, action.next, action.home, clean, popup.lockGroup});
}

// Leaves hasClose at its default, because the links below dereference closeBtn. The popups here
// that set hasClose to false do not touch closeBtn; one that turned it off and still read it would
// have no button to point to.
LosePopup& MakeLosePopup(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "LosePopup", {.size = {860, 900}, .title = Localize("s_front_level_failed")});
  Label& level = skin::Heading(popup.content, "txtLevel", {.at = {0, 200}});
  KQUIButton& revive = AsKitButton(skin::VideoButton(
      popup.content, "btnRevive", {.at = {0, 20}, .size = {440, 150}, .text = Localize("s_front_revive")}));
  KQUIButton& replay = KitButton(popup.content, "btnReplay",
                                 {.at = {0, -160},
                                  .size = {400, 140},
                                  .tone = Tone::Green,
                                  .icon = "icon/retry",
                                  .text = Localize("s_front_replay")});
  return popup.root.Add<LosePopup>(
      LosePopup::Links{popup.panel, revive, replay, *popup.closeBtn, level, popup.lockGroup});
}

// The pause popup that the scene is linked to. It has switches for sound and music, and a close
// button in place of a "continue" button.
PausePopup2& MakePausePopup2(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "PausePopup2", {.size = {860, 1000}, .title = Localize("s_front_paused")});
  KQUIButton& sound = KitRoundButton(popup.content, "btnSound",
                                     {.at = {-210, 200}, .size = 170, .tone = Tone::Teal, .icon = "icon/sound"});
  KQUIButton& music = KitRoundButton(popup.content, "btnMusic",
                                     {.at = {0, 200}, .size = 170, .tone = Tone::Teal, .icon = "icon/music"});
  KQUIButton& rate = KitRoundButton(popup.content, "btnRate",
                                    {.at = {210, 200}, .size = 170, .tone = Tone::Orange, .icon = "icon/star"});
  KQUIButton& restart = KitButton(popup.content, "btnRestart",
                                  {.at = {0, -20},
                                   .size = {460, 140},
                                   .tone = Tone::Green,
                                   .icon = "icon/retry",
                                   .text = Localize("s_front_restart")});
  KQUIButton& home = KitButton(popup.content, "btnHome",
                               {.at = {0, -190},
                                .size = {460, 140},
                                .tone = Tone::Purple,
                                .icon = "icon/home",
                                .text = Localize("s_front_menu")});
  // Mind the order: the buttons go in as music then sound, but the icons as sound then music. Each
  // pair shares a type, so a mix-up would still build and would only show on screen.
  return popup.root.Add<PausePopup2>(PausePopup2::Links{popup.panel, music, sound, rate, home, restart, *popup.closeBtn,
                                                        skin::IconOf(sound.Button()), skin::IconOf(music.Button()),
                                                        popup.lockGroup});
}

// The other pause popup has no close button, so "continue" is its way back to the level, and it
// adds a way to the level list. It is not handed to the scene.
PausePopup& MakePausePopup(Node& parent) {
  const FrontPopup popup = MakeFrontPopup(
      parent, "PausePopup", {.size = {860, 1000}, .title = Localize("s_front_paused"), .hasClose = false});
  Label& level = skin::Heading(popup.content, "txtLevel", {.at = {0, 250}});
  KQUIButton& go =
      KitButton(popup.content, "btnContinue",
                {.at = {0, 110}, .size = {460, 130}, .tone = Tone::Green, .text = Localize("s_front_continue")});
  KQUIButton& restart =
      KitButton(popup.content, "btnRestart",
                {.at = {0, -40}, .size = {460, 130}, .tone = Tone::Blue, .text = Localize("s_front_restart")});
  KQUIButton& home =
      KitButton(popup.content, "btnHome",
                {.at = {0, -190}, .size = {460, 130}, .tone = Tone::Purple, .text = Localize("s_front_menu")});
  KQUIButton& levels =
      KitButton(popup.content, "btnLevelSelect",
                {.at = {0, -340}, .size = {460, 130}, .tone = Tone::Teal, .text = Localize("s_front_levels")});
  // The closing empty braces leave the last link without a value.
  return popup.root.Add<PausePopup>(
      PausePopup::Links{popup.panel, go, restart, home, levels, level, popup.lockGroup, {}});
}

// Despite its name, btnWatchAds is a price button here: the booster is paid for. Its label is
// linked because the price is not set here, and the icon has no sprite yet for the same reason:
// the component is given both to fill.
BuyItemPopup& MakeBuyItemPopup(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "BuyItemPopup", {.size = {860, 860}, .title = Localize("s_front_more_boosters")});
  Image& icon = skin::Icon(popup.content, "icon", {.at = {0, 130}, .size = 220});
  // The badge is a child of the icon, so its place is measured from the icon and it follows when
  // the icon moves.
  Label& count = skin::Badge(icon.GetNode(), "txtCount", {.at = {90, -80}, .tone = Tone::Orange, .text = "1"}).label;
  KQUIButton& buy = AsKitButton(
      skin::PriceButton(popup.content, "btnWatchAds",
                        {.at = {0, 110}, .size = {420, 150}, .anchor = anchor::kBottom, .tone = Tone::Green}));
  return popup.root.Add<BuyItemPopup>(BuyItemPopup::Links{popup.panel, *popup.closeBtn, buy, popup.lockGroup, icon,
                                                          count, skin::LabelOf(buy.Button())});
}

// The twin of the popup above, with a video in place of a price. The button's text is fixed here,
// so its label is not among the links.
FreeItemPopup& MakeFreeItemPopup(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "FreeItemPopup", {.size = {860, 860}, .title = Localize("s_front_free_booster")});
  Image& icon = skin::Icon(popup.content, "icon", {.at = {0, 130}, .size = 220});
  Label& count = skin::Badge(icon.GetNode(), "txtCount", {.at = {90, -80}, .tone = Tone::Orange, .text = "1"}).label;
  KQUIButton& watch = AsKitButton(skin::VideoButton(
      popup.content, "btnWatchAds",
      {.at = {0, 110}, .size = {420, 150}, .anchor = anchor::kBottom, .text = Localize("s_front_free")}));
  return popup.root.Add<FreeItemPopup>(
      FreeItemPopup::Links{popup.panel, *popup.closeBtn, watch, popup.lockGroup, icon, count});
}

// A card above the boosters for a native advert. Nothing fills it, so it stays hidden.
void MakeNativeAdPanel(Node& parent) {
  Node& card =
      skin::Card(parent, "NativeAdPanel", {.at = {0, kBoardBottomY}, .size = {980, 300}, .anchor = anchor::kBottom})
          .GetNode();
  Image& icon = skin::Icon(card, "adIcon", {.at = {-370, 40}, .size = 160});
  Image& choices = skin::Icon(card, "adChoices", {.at = {460, 120}, .size = 40});
  Label& headline = skin::Heading(card, "adHeadline", {.at = {40, 80}, .size = {600, 80}});
  Label& advertiser = skin::Body(card, "adAdvertiser", {.at = {40, 10}, .size = {600, 70}});
  Image& image = skin::Icon(card, "adImage", {.at = {-370, -80}, .size = 120});
  // Switched off separately from the card, so turning the card on does not by itself bring up the
  // picture.
  image.GetNode().SetActive(false);
  KQUIButton& action =
      KitButton(card, "btnAdCallToAction", {.at = {180, -90}, .size = {360, 100}, .tone = Tone::Green});
  card.Add<NativeAdPanel>(NativeAdPanel::Links{icon, choices, headline, skin::LabelOf(action.Button()), advertiser,
                                               action.GetNode(), image});
  card.SetActive(false);
}

// The main game's tile board, fitted between the star meter and the bar.
GameLevelScene& MakeTileBoard(Node& hud) {
  // The bar is made first because the board is built around it and takes it as an argument.
  const BarParts bar = MakeBar();
  // The tray's eighth place is the main game's extra place, which the front end does not sell: it stays shut.
  constexpr Vec2 kEighthPlace{441, kBarY + 5};
  skin::Icon(hud, "eighthPlaceLock",
             {.at = kEighthPlace, .size = 92, .anchor = anchor::kBottom, .sprite = "board/place_lock"});
  // The upper edge hangs from the top of the screen and the lower one from the bottom, so the
  // board takes up the difference in height: on a canvas 2000 units high it runs from 598 to 2000
  // - 290 = 1710, which is 1112 units. The stars stay empty because this screen has its own star
  // meter, which goes to the scene instead.
  return MakeBoard(bar, BoardFrame{
                            .root = hud,
                            .slotRect = hud.AddChild("slotRect", {.at = {0, kBarY}, .anchor = anchor::kBottom}),
                            .highB = hud.AddChild("highB", {.at = {0, kBoardTopY}, .anchor = anchor::kTop}),
                            .lowB = hud.AddChild("lowB", {.at = {0, kBoardBottomY}, .anchor = anchor::kBottom}),
                            .stars = {},
                        });
}

// Makes two root nodes, the backdrop and the HUD with its popups, each with its own canvas. The
// tree is built from the leaves inwards: widgets and popups first, then the scene that links them,
// then the managers that run a level on the board.
void BuildPlay() {
  // Behind the board, which lies in the world below the HUD.
  Node& back = Node::MakeRoot("backdrop");
  Canvas::AddTo(back, {Layer::Default, kBackdropOrder});
  FrontBackdrop(back);

  Node& root = Node::MakeRoot("GamePlayManager");
  Canvas::AddTo(root, {Layer::UI});
  Node& hud = skin::Group(root, "hud");

  // The top: pause, level and coins.
  KQUIButton& pause = KitRoundButton(
      hud, "btnPause",
      {.at = {100, -90}, .size = 130, .anchor = anchor::kTopLeft, .tone = Tone::Purple, .icon = "icon/pause"});
  // The title keeps to the middle, clear of the coins on its right, and shrinks to fit there.
  Label& level =
      skin::Title(hud, "txtLevel", {.at = {0, -90}, .size = {380, 110}, .anchor = anchor::kTop, .tone = Tone::Purple});
  Node& coins = skin::Group(hud, "coinGroup", {.at = {-165, -90}, .size = {300, 90}, .anchor = anchor::kTopRight});
  skin::Strip(coins, "plate", {.size = {300, 86}, .sprite = "ui/pill", .tint = skin::ShadesOf(Tone::Purple).dark});
  skin::Icon(coins, "coin", {.at = {-120, 0}, .size = 90, .sprite = "icon/coin"});
  // The number label is passed straight to the coin group and kept nowhere else here, so keeping
  // the sum up to date is that component's work.
  coins.Add<CoinGroup>(skin::Number(coins, "txtCoin", {.at = {20, 0}, .size = {200, 80}}));

  // The star meter.
  Node& meter = skin::Group(hud, "StarGroup", {.at = {0, -210}, .size = {573, 46}, .anchor = anchor::kTop});
  // Twenty units wider than the meter itself, so that the dark rim lies outside it and the gold
  // strip can use the meter's whole 573 units.
  skin::Strip(meter, "track", {.size = {593, 52}, .sprite = "ui/pill", .tint = skin::ShadesOf(Tone::Purple).dark});
  Image& progress = skin::Strip(meter, "imgProgress", {.size = {573, 38}, .sprite = "ui/pill", .tint = skin::kGold});
  std::vector<Ref<Image>> marks;
  // The marks get no place here, only a size; the star group receives them together with the bar
  // they belong to. They are stored in order, star1 to star3.
  for (int i = 0; i < 3; ++i)
    marks.emplace_back(skin::Icon(meter, fmt::format("star{}", i + 1), {.size = 76, .sprite = "classic/star_on"}));
  StarGroup& stars = meter.Add<StarGroup>(StarGroup::Links{std::move(marks), progress});

  GameLevelScene& board = MakeTileBoard(hud);

  // Empty until BoosterButton fills them, so the three calls below must come before the scene's
  // links are put together.
  Ref<Label> undoCount, hintCount, shuffleCount;
  // The buttons are 240 apart and 170 wide, which leaves 70 units between neighbours.
  KQUIButton& undo = BoosterButton(hud, "btnUndo", -240, "icon/undo", undoCount);
  KQUIButton& hint = BoosterButton(hud, "btnSuggest", 0, "classic/hint", hintCount);
  KQUIButton& shuffle = BoosterButton(hud, "btnShuffle", 240, "icon/shuffle", shuffleCount);

  MakeNativeAdPanel(hud);
  Node& popups = skin::Group(root, "popups");
  WinPopup2& win = MakeWinPopup2(popups);
  // This popup and LosePopup are not among the scene's links, which name WinPopup2 and LosePopup2
  // instead, so they are made ready here rather than left until something opens them.
  MakeWinPopup(popups).EnsureCreated();
  LosePopup2& lose = MakeLosePopup2(popups);
  MakeLosePopup(popups).EnsureCreated();
  PausePopup2& pausePopup = MakePausePopup2(popups);
  MakePausePopup(popups);
  // Reached through their instance, so they are made ready before they are first opened.
  MakeBuyItemPopup(popups).EnsureCreated();
  MakeFreeItemPopup(popups).EnsureCreated();

  // Filled by position in the order of GamePlayScene::Links: the four buttons, then the three
  // counts in the same order as their boosters, then the meter and the popups. A count out of step
  // with its button would show one booster's stock on another.
  GamePlayScene& scene = root.Add<GamePlayScene>(GamePlayScene::Links{
      level, pause, undo, hint, shuffle, undoCount, hintCount, shuffleCount, stars, win, lose, pausePopup});
  // The inner Add runs first: it puts the level manager on the board's node, with the scene as the
  // owner that hears of wins and losses. GamePlayManager then takes that manager and loads the
  // level on its first frame, so the widgets, popups and scene are already in place by then.
  root.Add<GamePlayManager>(board.GetNode().Add<GameLevelManager>(board, scene));
}

// Registers the builder under the scene's name while static objects are being initialised.
// BuildPlay is local to this file and has no other caller here, so without this object the scene
// could not be opened by name.
const RegisteredScene kPlay(FrontScenes::kPlay, BuildPlay);

}  // namespace
}  // namespace pelmora::classic
