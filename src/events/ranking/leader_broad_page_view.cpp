/*
 * Builds the ranking page's widgets under a given node and hands their references to the
 * LeaderBroadPage component added to it. The two tabs sit above one shared area, where the list
 * and two notices each start inactive, so the area stays blank until something activates one of
 * them. The page gets both tab sprites as well, to swap them on the tab images.
 */
#include "events/ranking/leader_broad_page_view.h"

#include "events/ranking/iq_leaderboard.h"
#include "events/ranking/iq_leaderboard_view.h"
#include "events/ranking/leader_broad_page.h"
#include "home/home_scene_view.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

constexpr Vec2 kTabSize{400, 104};

// Returns the button along with its coloured strip, because the strip is the image whose sprite
// tells the tabs apart. The label is a child of that strip.
std::pair<Button&, Image&> MakeListTab(Node& parent, std::string name, float x, std::string key) {
  Button& button =
      skin::PlainButton(parent, std::move(name), {.at = {x, -250}, .size = kTabSize, .anchor = anchor::kTop});
  Image& ground = skin::Strip(skin::FaceOf(button), "ground", {.sprite = "ui/button_blue"});
  skin::Heading(ground.GetNode(), "label",
                {.at = {0, 6}, .size = kTabSize * 0.8f, .key = std::move(key), .on = skin::On::Dark, .fontSize = 50});
  return {button, ground};
}

Node& MakeNotice(Node& parent, std::string name, std::string icon, std::string key) {
  Node& notice = parent.AddChild(std::move(name)).SetActive(false);
  skin::Icon(notice, "icon", {.at = {0, 110}, .size = 260, .sprite = std::move(icon)}).GetNode().Add<skin::Bob>();
  skin::Heading(notice, "text", {.at = {0, -110}, .key = std::move(key), .on = skin::On::Dark});
  return notice;
}

}  // namespace

// The tabs stand 430 apart and are 400 wide, which leaves a gap of 30. The pairs hold references,
// so the const bindings still reach mutable widgets. MakeIQLeaderboard builds inside the list
// node, so hiding that node hides the leaderboard too.
PageBase& MakeLeaderBroadPage(Node& page) {
  skin::Backdrop(page, "backdrop", skin::Tone::Purple);
  Node& body = page.AddChild("body").Stretch({.top = kTopBarHeight, .bottom = kTabBarHeight + 40});
  skin::Ribbon(body, "title", {.at = {0, -100}, .size = {720, 158}, .anchor = anchor::kTop, .key = "s_home_ranking"});
  const auto [worldBtn, worldTab] = MakeListTab(body, "worldBtn", -215, "s_home_world");
  const auto [localBtn, localTab] = MakeListTab(body, "localBtn", 215, "s_home_local");
  Node& list = body.AddChild("scrollContent").Stretch({.left = 30, .top = 325, .right = 30}).SetActive(false);

  return page.Add<LeaderBroadPage>(LeaderBroadPage::Links{
      .worldBtn = worldBtn,
      .localBtn = localBtn,
      .scrollContent = list,
      .comingSoonText = MakeNotice(body, "comingSoonText", "icon/trophy", "s_comming_soon"),
      .worldTabIcon = worldTab,
      .localTabIcon = localTab,
      .activateTabIcon = Sprite("ui/button_orange"),
      .deactivateTabIcon = Sprite("ui/button_blue"),
      .leaderBoard = MakeIQLeaderboard(list),
      .noInternetObj = MakeNotice(body, "noInternetObj", "icon/globe", "s_no_internet"),
  });
}

}  // namespace pelmora
