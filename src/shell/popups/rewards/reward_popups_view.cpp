/*
 * Builds the node trees of three reward popups and registers each under its path. Each builder
 * starts from BuildCelebration for the shade and the titled ribbon, hangs its own parts on the
 * content node and last adds the component that works with them. The two list popups share the lit
 * grid and the claim button, while the chest popup gets a stage of rigs, bursts and landing
 * places. The multiplier offer goes to the normal and the chest popup.
 */
#include "shell/popups/rewards/reward_popups_view.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/rig.h"
#include "shell/effects/bursts.h"
#include "shell/popups/rewards/multiplier_offer.h"
#include "shell/popups/rewards/reward_element_view.h"
#include "shell/popups/rewards/reward_grid.h"
#include "shell/popups/rewards/v_popup_reward_chest.h"
#include "shell/popups/rewards/v_popup_reward_normal.h"

namespace pelmora {
namespace {

using skin::kGold;

constexpr float kDeepShade = 0.94f;
constexpr Vec2 kRibbonAt{0, 730};
constexpr Vec2 kListAt{0, 110};
constexpr Vec2 kButtonAt{0, -570};
constexpr Vec2 kChestFoot{0, -440};
// The opening burst and posStartItem both use this point, so moving it moves the two together.
constexpr Vec2 kChestMouth{0, -200};
constexpr float kChestScale = 1.5f;
constexpr RewardElementOptions kWonReward{.size = 250, .isCelebrated = true};
constexpr int kChestLayouts = 6;

RewardGrid& MakeGrid(Node& content, std::string name, float iconScale) {
  Node& light = content.AddChild("light", {.at = kListAt});
  skin::Glow(light, "glow", {.size = 1500, .tint = Color::Hex(0x8F6BFF, 0.6f)});
  skin::Sunburst(light, "rays", {.size = 1500, .tint = bursts::kEmber.WithAlpha(0.45f)}).SetAdditive();
  bursts::Mix(light, "confetti", {}, {bursts::Confetti(620, 70), bursts::Twinkles({900, 900}, 8)});

  // RewardGrid keeps this template and makes rows from it after MakeGrid has returned, so
  // iconScale must be captured by value.
  const Template row("RewardElement", [iconScale](Node& root) {
    const RewardElement::Links links = BuildRewardElement(root, kWonReward);
    Node& icon = links.iconImg->GetNode();
    // A divisor: 1 leaves the icon as built, and a larger value makes it smaller.
    icon.SetSize(icon.Size() / iconScale);
    root.Add<RewardElement>(links);
  });
  // The size is the room that TakeRows fits its cells into, and 280 is the cell it starts with.
  return content.AddChild(std::move(name), {.at = kListAt, .size = {940, 960}}).Add<RewardGrid>(row, Vec2(280, 280));
}

Button& MakeClaimButton(Node& content) {
  Button& claim = skin::Button(content, "claimBtn", {.at = kButtonAt, .size = {520, 160}, .key = "s_claim"});
  skin::FaceOf(claim).Add<skin::Shine>();
  return claim;
}

// The offer stands at kButtonAt, just where MakeClaimButton puts its button. A popup that has both
// must therefore show one at a time, as VPopupRewardNormal does.
MultiplierOffer& MakeOffer(Node& content) {
  Node& offer = content.AddChild("offer", {.at = kButtonAt});
  Button& video = skin::VideoButton(offer, "claimVideoBtn", {.size = {600, 160}});
  video.GetNode().Add<skin::Pulse>();
  Button& noThanks = skin::PlainButton(offer, "claimNoThankBtn", {.at = {0, -165}, .size = {520, 110}});
  skin::Heading(skin::FaceOf(noThanks), "label",
                {.size = {520, 90}, .key = "s_no_thanks", .on = skin::On::Dark, .fontSize = 52});
  return offer.Add<MultiplierOffer>(MultiplierOffer::Links{
      .claimVideoBtn = video,
      .xValueRewardTxt = skin::LabelOf(video),
      .claimNoThankBtn = noThanks,
      .claimNoThankCG = noThanks.GetNode().Add<CanvasGroup>(),
  });
}

// Rows that bend like a fan above the chest.
TransGruopReward FanLayout(int count) {
  std::vector<Vec2> slots = GridSlots(count, 3, {310, 290});
  // Lowers a slot by the square of its distance from the middle: at x = 310 it drops by 48, at 155
  // by 12, and at 0 it stays.
  for (Vec2& slot : slots) slot.y -= slot.x * slot.x / 2000;
  return {slots};
}

// Makes one rig for each TypeChest, in the order of the enum, so a type's number is also the index
// of its chest. They all stand on the same spot.
std::vector<Ref<Rig>> MakeChests(Node& content) {
  std::vector<Ref<Rig>> bodies;
  for (int type = 0; type < kChestTypeCount; ++type) {
    Node& body = content.AddChild("chestBody" + std::to_string(type), {.at = kChestFoot, .size = {384, 384}});
    bodies.emplace_back(body.SetScale(kChestScale).Add<Rig>("chest"))->SetSkin(ChestSkin(TypeChest{type}));
  }
  return bodies;
}

void BuildPopupRewardBase(Node& root) {
  const skin::PopupParts popup = BuildCelebration(root, "s_reward_title");
  root.Add<PopupRewardBase>(FrameOf(popup), BuildRewardList(popup));
}

void BuildVPopupRewardNormal(Node& root) {
  const skin::PopupParts popup = BuildCelebration(root, "s_reward_title");
  root.Add<VPopupRewardNormal>(FrameOf(popup),
                               VPopupRewardNormal::Links{
                                   .contentRewardNormal = MakeGrid(popup.content, "contentRewardNormal", 1),
                                   .claimBtn = MakeClaimButton(popup.content),
                                   .offer = MakeOffer(popup.content),
                               });
}

void BuildVPopupRewardChest(Node& root) {
  const skin::PopupParts popup = BuildCelebration(root, "s_chest_title");
  ChestBox::Stage stage = BuildChestStage(popup);
  // VPopupRewardChest finds this node by the name "hint" below the tap area, so the name must
  // match there. It is added before the stage is moved away.
  MakeTapHint(stage.tabToClaimBtn->GetNode(), "hint", "s_tap_to_claim");
  root.Add<VPopupRewardChest>(FrameOf(popup), std::move(stage), MakeOffer(popup.content));
}

// These objects register the builders as they are constructed, so no other code has to call the
// builders by name.
const RegisteredTemplate kBase(PathPopups::POPUP_REWARD_BASE, BuildPopupRewardBase);
const RegisteredTemplate kNormal(VPopupRewardNormal::kPath, BuildVPopupRewardNormal);
const RegisteredTemplate kChest(VPopupRewardChest::kPath, BuildVPopupRewardChest);

}  // namespace

skin::PopupParts BuildCelebration(Node& root, std::string titleKey) {
  skin::PopupParts popup = skin::OpenPopup(AsPopupRoot(root));
  popup.shade.SetAlpha(kDeepShade);
  const skin::Labelled ribbon = skin::Ribbon(popup.mainPanel, "ribbon",
                                             {.at = kRibbonAt, .tone = skin::Tone::Purple, .key = std::move(titleKey)});
  // The popup has no title of its own here, so the ribbon's label takes that place in the parts
  // that callers pass to FrameOf.
  popup.title = ribbon.label;
  return popup;
}

PopupRewardBase::Links BuildRewardList(const skin::PopupParts& celebration) {
  // Braced initialisers run from left to right, so the grid joins the content before the button
  // does.
  return {.contentPool = MakeGrid(celebration.content, "contentPool", PopupRewardBase::kIconScale),
          .claimBtn = MakeClaimButton(celebration.content)};
}

ChestBox::Stage BuildChestStage(const skin::PopupParts& celebration) {
  using namespace bursts;
  Node& content = celebration.content;
  std::vector<Ref<Rig>> chests = MakeChests(content);
  Node& openFx = Mix(content, "openFx", kChestMouth,
                     {Flash(700, kEmber), Ring(560, kGold), Confetti(720, 80), Stars(560, 14),
                      Sparkles(560, 24, {kWhite, kGold}), Twinkles({620, 420}, 9)});
  // The initialisers run in the order written, which puts the tap area last among the content's
  // children made here.
  ChestBox::Stage stage{
      .chestBody = std::move(chests),
      .rewardTemplate = {"ItemShowBase", [](Node& root) { BuildItemShow(root, kWonReward); }},
      .parentReward = content.AddChild("parentReward", {.at = {0, 340}, .size = {900, 560}}),
      .posStartItem = content.AddChild("posStartItem", {.at = kChestMouth}),
      .openFx = openFx,
      .tabToClaimBtn = skin::TapArea(content, "tabToClaimBtn"),
  };
  // Entry count - 1 holds the layout for that count, from one reward to six. Four rewards, for
  // instance, make two rows of two.
  for (int count = 1; count <= kChestLayouts; ++count) stage.gruopPosResults.push_back(FanLayout(count));
  return stage;
}

Node& MakeTapHint(Node& parent, std::string name, std::string key) {
  Node& hint =
      skin::Title(parent, std::move(name),
                  {.at = kButtonAt + Vec2(0, -40), .key = std::move(key), .on = skin::On::Dark, .fontSize = 72})
          .GetNode();
  hint.Add<skin::Pulse>();
  return hint;
}

}  // namespace pelmora
