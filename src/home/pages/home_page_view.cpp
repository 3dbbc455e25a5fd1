#include "engine/graphics/canvas_group.h"
#include "engine/graphics/screen.h"
#include "engine/ui/layout.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "home/home_scene_view.h"
#include "home/pages/home_page.h"
#include "home/sale_home_controller.h"
#include "home/story/story_view.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr float kChestRowY = -200;
// The level chest speaks of a level, a word in some languages; the star chest only of a count.
constexpr Vec2 kLevelChestSize{308, 100};
constexpr Vec2 kStarChestSize{244, 100};
constexpr float kPlayRowY = kTabBarHeight + 135;
constexpr Vec2 kPlaySize{520, 170};
constexpr float kColumnTop = 285;
constexpr float kColumnBottom = kPlayRowY + 125;
constexpr float kIconScale = 0.88f;

// Scales a column down until all that it holds fits between the chests and the play button.
class FitColumn : public Component {
  void OnLateFrame() override {
    Node& column = GetNode();
    const float room = column.Parent()->Size().y - kColumnTop - kColumnBottom;
    column.SetScale(std::min(kIconScale, room / std::max(column.Size().y, 1.0f)));
  }
};

// The columns keep the top bar's margins, which stand in the middle on a window wider than the reference.
Node& MakeColumn(Node& page, std::string name, Vec2 corner) {
  // Far enough in that the side buttons' count-down pills, which are wider than the buttons, keep clear of the
  // screen's edge by as much as the top bar does.
  constexpr float kInset = Screen::kReferenceSize.x / 2 - 154;
  const Vec2 at{corner == anchor::kTopLeft ? -kInset : kInset, -kColumnTop};
  Node& column =
      page.AddChild(std::move(name), {.at = at, .size = {160, 0}, .anchor = anchor::kTop, .pivot = anchor::kTop});
  column.Add<ColumnLayout>(LayoutOptions{.spacing = 52, .align = anchor::kTop, .fitsContent = true});
  column.Add<FitColumn>();
  return column;
}

// Lies over the play button's own face.
skin::Labelled MakeMarker(Node& face, std::string name, Tone tone, std::string key) {
  Node& marker = skin::Strip(face, std::move(name), {.sprite = skin::Toned("ui/button", tone)}).GetNode();
  skin::Tag(marker, "grade",
            {.at = {0, 6}, .size = {280, 68}, .anchor = anchor::kTop, .tone = Tone::Orange, .key = std::move(key)});
  Label& level = skin::Title(marker, "level", {.at = {0, 4}, .size = {440, 120}, .tone = tone, .fontSize = 76});
  return {marker.SetActive(false), level};
}

}  // namespace

HomePlaces MakeHomePlaces(Node& page) {
  return {
      .eventBanner = page.AddChild("eventBanner", {.at = {0, -345}, .size = {760, 150}, .anchor = anchor::kTop})
                         .SetScale(kIconScale),
      .leftColumn = MakeColumn(page, "leftColumn", anchor::kTopLeft),
      .rightColumn = MakeColumn(page, "rightColumn", anchor::kTopRight),
      .storyButton =
          page.AddChild("storyButton", {.at = {280, kPlayRowY}, .size = {350, 170}, .anchor = anchor::kBottom}),
  };
}

PageBase& MakeHomePage(Node& page, const HomePlaces& places) {
  Button& play = skin::Button(page, "playBtn", {.at = {-195, kPlayRowY}, .size = kPlaySize, .anchor = anchor::kBottom});
  Node& face = skin::FaceOf(play);
  skin::LabelOf(play).GetNode().SetName("levelTxt");
  const skin::Labelled hard = MakeMarker(face, "hardMode", Tone::Red, "s_home_hard");
  const skin::Labelled legendary = MakeMarker(face, "legendaryMode", Tone::Purple, "s_home_legendary");
  face.Add<skin::Shine>();

  auto& hand =
      MakePointingHand(play.GetNode(), "handTutPlayCG").SetPosition({180, 30}).SetActive(false).Add<CanvasGroup>();
  hand.SetBlocksTaps(false);

  return page.Add<HomePage>(HomePage::Links{
      .playBtn = play,
      .hardModeObj = {hard.node, legendary.node},
      .levelTxt = skin::LabelOf(play),
      .levelHardModeTxt = hard.label,
      .levelLegendaryModeTxt = legendary.label,
      .saleHomeController = page.Add<SaleHomeController>(places.rightColumn),
      .startChestController =
          MakeStarChest(page, {.at = {397, kChestRowY}, .size = kStarChestSize, .anchor = anchor::kTop}),
      .levelChestController =
          MakeLevelChest(page, {.at = {73, kChestRowY}, .size = kLevelChestSize, .anchor = anchor::kTop}),
      .handTutPlayCG = hand,
  });
}

}  // namespace pelmora
