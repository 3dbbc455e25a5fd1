/*
 * Builds the home scene's node tree and hands its parts to HomeController, through which they
 * later find each other. BuildScene is registered under HOME_SCENE and works in order: layers,
 * pager, pages with their tabs, events, top bar, and then the controllers. The HomePlaces nodes
 * are made once, before the pages, because the home page, the events and the story button all
 * build on them. BuildScene calls no Init itself; it creates components and passes references
 * between them.
 */
#include "home/home_scene_view.h"

#include "engine/graphics/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/system/settings.h"
#include "engine/ui/page_view.h"
#include "foundation/util/keys/scene_name.h"
#include "home/cheat_coin.h"
#include "home/cover_view.h"
#include "home/home_controller.h"
#include "home/home_events.h"
#include "home/home_icon_controller.h"
#include "home/home_scene.h"
#include "home/pages/choice_page_ui.h"
#include "home/pages/page_controller.h"
#include "home/pages/shop_page.h"
#include "home/story/map_story_page.h"
#include "home/story/story_home_controller.h"
#include "home/story/story_view.h"
#include "home/top_bar/lable_info.h"
#include "home/top_bar/lable_info_view.h"
#include "shell/widgets/top_bar_view.h"
#include "skin/skin.h"
#include "store/daily_login/daily_login_button.h"
#include "store/daily_login/daily_login_controller.h"
#include "store/shop/shop_view.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr float kTopRowY = -76;
constexpr Vec2 kTabSize{360, 130};

// Only x and width vary along the row: InTopRow(278, 220) gives a size of 220 by 76 at (278, -76)
// from the top anchor.
Place InTopRow(float x, float width) { return {.at = {x, kTopRowY}, .size = {width, 76}, .anchor = anchor::kTop}; }

Node& MakeTabBar(Node& parent) {
  Node& bar =
      parent.AddChild("tabBar", {.size = {0, kTabBarHeight}, .anchor = anchor::kBottom, .pivot = anchor::kBottom});
  // The width of 0 is left to StretchX. The image takes taps so that one landing beside a tab does
  // not reach the page behind the bar.
  bar.StretchX().Add<Image>(Sprite(), skin::ShadesOf(Tone::Blue).dark).SetTakesTaps(true);
  // Its rim lies within it, so that a page that ends at the bar passes under none of it.
  bar.AddChild("edge", {.size = {0, 10}, .anchor = anchor::kTop, .pivot = anchor::kTop})
      .StretchX()
      .Add<Image>(Sprite(), skin::ShadesOf(Tone::Blue).light);
  return bar;
}

// `slot` counts from the middle.
void AddTab(Node& bar, PageBase& page, std::string name, float slot, const std::string& icon, std::string key) {
  // Slots -1, 0 and 1 give an x of -360, 0 and 360, so tabs 360 wide stand edge to edge. The y of
  // -65 is half a tab's height.
  Button& button = skin::PlainButton(
      bar, std::move(name), {.at = {slot * kTabSize.x, -kTabSize.y / 2}, .size = kTabSize, .anchor = anchor::kTop});
  Node& face = skin::FaceOf(button);
  // The same sprite serves both looks, 104 in size here and 108 when chosen, which is why `icon`
  // is not moved from as `name` and `key` are.
  Node& idle = skin::Icon(face, "iconObj", {.at = {0, -8}, .size = 104, .sprite = icon}).GetNode();
  Node& chosen = skin::Group(face, "sellectGruop");
  skin::Strip(chosen, "plate", {.at = {0, 8}, .size = {340, 156}, .sprite = "ui/button_blue"});
  skin::Heading(chosen, "label",
                {.at = {0, -22}, .size = {290, 56}, .tone = Tone::Blue, .key = std::move(key), .fontSize = 44});
  // The icon gets a parent of its own so that ChoicePageUI can raise it while the plate and the
  // label stay where they are.
  Node& circle = chosen.AddChild("circleIconSellect");
  skin::Icon(circle, "icon", {.at = {0, 32}, .size = 108, .sprite = icon});
  auto& look = chosen.Add<CanvasGroup>();
  // One canvas group fades the plate, the label and the icon together, and starts at 0 because a
  // new tab is not chosen.
  look.SetAlpha(0);
  // This is where a page gains its tab. A page that never comes through here keeps an empty
  // choicePageUI.
  page.choicePageUI = button.GetNode().Add<ChoicePageUI>(ChoicePageUI::Links{idle, look, circle, button});
}

PageBase& MakeMapPage(Node& page) {
  skin::Backdrop(page, "backdrop", Tone::Blue);
  // The map leaves 140 clear at the top and 280 at the bottom, so neither bar covers it.
  return page.Add<MapStoryPage>(
      MakeStoryMap(page.AddChild("map").Stretch({.top = kTopBarHeight, .bottom = kTabBarHeight})));
}

PageController& MakePages(PageView& pager, Node& tabBar, const HomePlaces& places) {
  const auto pageNode = [&](PageName name) -> Node& {
    // The enum's value is used as the child's index, which holds only while BuildScene adds the
    // pages in the order of PageName.
    return pager.Scroller().Content().Child(static_cast<int>(name));
  };
  PageBase& shop = pageNode(PageName::Shop).Add<ShopPage>(MakeShopPanel(pageNode(PageName::Shop)));
  PageBase& home = MakeHomePage(pageNode(PageName::Home), places);
  // Only seen in passing.
  PageBase& team =
      skin::Backdrop(pageNode(PageName::Team), "backdrop", Tone::Purple).GetNode().Add<PageBase>(PageName::Team);
  // The ranking page comes from a hook in HomeEvents, which must be set before this scene is
  // built.
  PageBase& ranking = HomeEvents::Get().makeRankingPage(pageNode(PageName::Ranking));
  AddTab(tabBar, shop, "shopTab", -1, "icon/shop", "s_home_shop");
  // PageController::Init uses the home page's tab without a check, so this page must have one.
  AddTab(tabBar, home, "homeTab", 0, "icon/home", "s_home_home");
  AddTab(tabBar, ranking, "rankingTab", 1, "icon/trophy", "s_home_ranking");
  // PageController looks pages up by position, so this list too follows PageName:
  // GetPage(PageName::Team) reads index 3. The map and team pages are listed although they have no
  // tab.
  const std::vector<Ref<PageBase>> pages{shop, MakeMapPage(pageNode(PageName::HomeDecor)), home, team, ranking};
  return pager.GetNode().Add<PageController>(pages, pager);
}

// The features that stand at the sides of the home page.
void AddEvents(HomeController& home, const HomePlaces& places, ItemInGameView& itemView) {
  // The event buttons share the flying items' view with HomeScene, so both work on the same one.
  home.bindEventButtons = HomeEvents::Get().makeButtons({places.eventBanner, places.leftColumn, itemView});
  home.dailyLoginController = home.GetNode().Add<DailyLoginController>(MakeDailyLoginButton(places.rightColumn));
}

void AddCheats(Node& page) {
  auto& cheat = page.Add<CheatCoin>();
  // Both buttons sit at the same height; centres at -60 and 60 with a size of 100 leave a gap of
  // 20 between them.
  const auto add = [&](std::string name, float x, std::string icon, const Action& action) {
    skin::SquareButton(page, std::move(name),
                       {.at = {x, -330}, .size = 100, .tone = Tone::Grey, .icon = std::move(icon)})
        .clicked.Listen(action);
  };
  add("cheatCoinBtn", -60, "icon/coin", {&cheat, &CheatCoin::Onlick_CheatCoin});
  add("cheatHammerBtn", 60, "icon/hammer", {&cheat, &CheatCoin::Onclick_CheatHammer});
}

// The order of the steps matters twice over: later siblings lie in front of earlier ones, and
// later calls take nodes that earlier ones made.
void BuildScene() {
  Node& root = Node::MakeRoot("HomeScene");
  Canvas::AddTo(root, {Layer::UI});
  auto& home = root.Add<HomeController>();

  // From back to front.
  Node& scene = skin::Group(root, "scene");
  Node& widgets = skin::Group(root, "widgets");
  Node& overlay = skin::Group(root, "overlay");
  Node& flyingItems = skin::Group(root, "flyingItems");
  Node& blocker = Cover(root, "panelClearClick", kClear).GetNode();
  // Made last of the root's groups, so it also hides the flying items and the overlay while the
  // scene settles.
  Node& panelBlack = Cover(root, "panelBlack", kBlack).GetNode();

  PageView& pager = PageView::AddTo(skin::Group(widgets, "pages"), static_cast<int>(PageName::Home));
  // Five pages in the order of PageName, from Shop at 0 to Ranking at 4. Adding one elsewhere
  // would make MakePages fill the wrong nodes.
  pager.AddPage("ShopPage");
  pager.AddPage("MapStoryPage");
  Node& homePage = pager.AddPage("HomePage");
  pager.AddPage("TeamPage");
  pager.AddPage("LeaderBroadPage");
  const HomePlaces places = MakeHomePlaces(homePage);
  // The tab bar joins `widgets` after the pages group, and the top bar after both, so the bars lie
  // over the pages.
  home.pageController = MakePages(pager, MakeTabBar(widgets), places);
  auto& itemView = flyingItems.Add<ItemViewHome>(flyingItems);
  AddEvents(home, places, itemView);
  if (Settings::IsDeveloper()) AddCheats(homePage);

  Node& topBar = skin::Group(widgets, "topBar");
  Node& hammerCounter = topBar.AddChild("hammerCounter", InTopRow(278, 220));
  // The lableInfo hangs on the home page and moves away with it, while the other three belong to
  // the top bar and stay in place on every page.
  const HomeScene::Links links{
      .lableInfo = MakeLableInfo(homePage, {.at = {-312, -200}, .size = {390, 100}, .anchor = anchor::kTop}),
      .healthTopUI = MakeHealthTopUI(topBar, InTopRow(-32, 310)),
      .coinTopUI = MakeCoinTopUI(topBar, InTopRow(-365, 270)),
      .settingBtn = skin::SquareButton(
          topBar, "settingBtn", {.at = {468, kTopRowY}, .size = 104, .anchor = anchor::kTop, .icon = "icon/gear"}),
  };
  home.homeScene = root.Add<HomeScene>(links, itemView);
  home.storyHomeController = MakeStoryHome({scene, hammerCounter, places.storyButton, overlay});
  home.suggetPopupHomeController = root.Add<SuggetPopupHomeController>(blocker);

  // The build panel needs the whole screen, so all the widgets make way.
  const std::vector<Ref<IconMoveAnim>> icons{widgets.Add<IconMoveAnim>(widgets.Add<CanvasGroup>())};
  // The list holds a single entry, for the whole `widgets` group. One fade therefore takes the
  // pages, the tab bar and the top bar along, while the story's scene and overlay, which are
  // siblings, stay visible.
  home.homeIconController = root.Add<HomeIconController>(icons, panelBlack);
}

// Constructed during static initialisation. It passes BuildScene on as a function, so no node is
// made at this point.
const RegisteredScene kScene(SceneName::HOME_SCENE, BuildScene);

}  // namespace
}  // namespace pelmora
