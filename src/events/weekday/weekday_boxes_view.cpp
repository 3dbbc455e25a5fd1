#include "events/challenges/challenge_parts_view.h"
#include "events/weekday/coin_challenge_box.h"
#include "events/weekday/diamod_challenge_box.h"
#include "shell/popups/box_view.h"
#include "shell/popups/rewards/type_chest.h"

namespace pelmora {
namespace {

using skin::Tone;

struct Sheet {
  ChallengeBox::Frame frame;
  Node& content;
  Node& stage;
};

// Art above, the rules in the middle and a button below, with room for the progress between the last two.
Sheet BuildSheet(Node& root, Tone tone, Tone ribbon, const std::string& titleKey, const std::string& rulesKey) {
  const auto popup =
      skin::Popup(AsPopupRoot(root), {.size = {940, 1400}, .tone = tone, .key = titleKey, .ribbon = ribbon});
  Node& content = popup.content;
  Node& stage = MakeEventStage(content, {.at = {0, 375}, .size = {780, 420}}, tone);
  const skin::Labelled timer = skin::Timer(content, "timeLeftText", {.at = {0, 165}, .size = {350, 72}});
  skin::Body(content, "rules", {.at = {0, 35}, .size = {760, 160}, .key = rulesKey});
  Button& continueBtn = skin::Button(content, "continueBtn", {.at = {0, -505}, .key = "s_lets_go"});
  continueBtn.GetNode().Add<skin::Pulse>(0.03f);
  return {{FrameOf(popup), {popup.closeBtn, continueBtn}, timer.label}, content, stage};
}

void BuildCoinBox(Node& root) {
  const Sheet sheet = BuildSheet(root, Tone::Orange, Tone::Red, "s_coin_challenge", "s_coin_challenge_rules");
  MakeFloatingArt(sheet.stage, {.at = {-245, -40}, .size = 210, .sprite = "icon/coins_4"});
  MakeFloatingArt(sheet.stage, {.at = {245, -40}, .size = 230, .sprite = "icon/coins_3"});
  MakeFloatingArt(sheet.stage, {.at = {0, 20}, .size = 320, .sprite = "events/money_bag"});

  Node& track = skin::Well(sheet.content, "track", {.at = {0, -225}, .size = {780, 270}}).GetNode();
  const skin::BarParts bar = skin::Bar(track, "progress", {.at = {-30, 0}, .size = {520, 84}, .tone = Tone::Orange});
  Node& done = skin::Group(bar.node, "doneChallengeObj");
  skin::Bar(done, "full", {.size = bar.node.Size(), .amount = 1});
  skin::Heading(done, "label", {.size = {360, 70}, .tone = Tone::Green, .key = "s_complete", .fontSize = 50});
  skin::Icon(track, "token", {.at = {-295, 4}, .size = 150, .sprite = "icon/coins_2"});
  skin::Icon(track, "chest", {.at = {270, 20}, .size = 230, .sprite = ChestSprite(TypeChest::CoinChest)})
      .GetNode()
      .Add<skin::Wiggle>(6.0f);
  root.Add<CoinChallengeBox>(sheet.frame, CoinChallengeBox::Links{bar.label, bar.fill, done});
}

void BuildDiamondBox(Node& root) {
  const Sheet sheet = BuildSheet(root, Tone::Teal, Tone::Purple, "s_diamod_challenge", "s_diamod_challenge_rules");
  MakeFloatingArt(sheet.stage, {.at = {-250, -20}, .size = 210, .sprite = "events/pickaxe"}, -10);
  MakeFloatingArt(sheet.stage, {.at = {235, -75}, .size = 150, .sprite = "icon/diamond"}, -18);
  MakeFloatingArt(sheet.stage, {.at = {285, 70}, .size = 100, .sprite = "icon/diamond"}, 16);
  MakeFloatingArt(sheet.stage, {.at = {0, 10}, .size = 310, .sprite = "icon/diamond"});

  constexpr float kBarWidth = 660;
  Node& track = skin::Well(sheet.content, "track", {.at = {0, -230}, .size = {780, 330}}).GetNode();
  const skin::BarParts bar =
      skin::Bar(track, "progress", {.at = {-20, -35}, .size = {kBarWidth, 52}, .tone = Tone::Teal});
  skin::Icon(bar.node, "token", {.size = 96, .anchor = anchor::kLeft, .sprite = "icon/diamond"});
  DiamodChallengeBox::Links links{
      .progressTxt = skin::Heading(track, "progressTxt", {.at = {0, -112}, .size = {720, 70}, .fontSize = 48}),
      .progressImg = bar.fill,
  };
  float from = 0;
  for (const auto& [to, type] : {std::pair{0.33f, TypeChest::DiamodChest_1}, std::pair{0.66f, TypeChest::DiamodChest_2},
                                 std::pair{1.0f, TypeChest::DiamodChest_3}}) {
    const Vec2 at{kBarWidth * to - 30, 100};
    Node& chest = skin::Icon(bar.node, "chest", {at, 150 + 50 * to, anchor::kLeft, ChestSprite(type)}).GetNode();
    links.doneChestsObj.emplace_back(
        skin::Icon(chest, "doneChestObj", {.at = {40, -40}, .size = 84, .sprite = "icon/done"}).GetNode());
    links.rangeProgess.push_back({std::exchange(from, to), to});
  }
  root.Add<DiamodChallengeBox>(sheet.frame, std::move(links));
}

const RegisteredTemplate kCoinTemplate(PathPopups::COIN_CHALLENGE_BOX, BuildCoinBox);
const RegisteredTemplate kDiamondTemplate(PathPopups::DIAMOD_CHALLENGE_BOX, BuildDiamondBox);

}  // namespace
}  // namespace pelmora
