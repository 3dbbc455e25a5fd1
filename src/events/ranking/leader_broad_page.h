#pragma once

#include "engine/graphics/sprite.h"
#include "home/pages/page_base.h"

namespace pelmora {

class Button;
class Image;
class IQLeaderboard;

// The ranking: the world's best players, and a tab for a local list that is yet to come.
class LeaderBroadPage : public PageBase {
 public:
  struct Links {
    Link<Button> worldBtn;
    Link<Button> localBtn;
    Link<Node> scrollContent;
    Link<Node> comingSoonText;
    Link<Image> worldTabIcon;
    Link<Image> localTabIcon;
    Sprite activateTabIcon;
    Sprite deactivateTabIcon;
    Link<IQLeaderboard> leaderBoard;
    Link<Node> noInternetObj;
  };

  explicit LeaderBroadPage(Links ui) : PageBase(PageName::Ranking), ui(std::move(ui)) {}

  void Init(PageController& pager) override;
  void OnChoicePage() override;
  void ShowWorld() const;
  void ShowLocal() const;

 private:
  Links ui;
};

}  // namespace pelmora
