#pragma once

#include <set>
#include <string>
#include <vector>

#include "events/ranking/iq_table_item.h"

namespace pelmora {

class RecyclingList;
struct PlayFabLeaderboardMember;

// The hundred best IQ scores, and the player's own place. Opening it uploads the player's score, logging in if need be.
class IQLeaderboard : public Component {
 public:
  static constexpr int MAX_RESULTS_COUNT = 100;

  struct Links {
    Link<RecyclingList> scroller;
    Link<IQTableItem> playerInfo;
    Link<Node> loadingObj;
  };

  explicit IQLeaderboard(const Links& ui) : ui(ui) {}

  // Backend ids.
  static inline std::set<std::string> VipPlayer;

  void Init();
  // At every opening. The rows load once in a visit home, unless that fails.
  void InitState();

 private:
  void FetchVipInfo();
  void LoadLeaderBoard();
  void GetLeaderBroadSuccess(const std::vector<PlayFabLeaderboardMember>& rows);
  void Reload() const;

  Links ui;
  std::vector<RankingItemDataIQ> lsSmartList;
  bool isRequesting = false;
  bool isGetLeaderBroadDone = false;
};

}  // namespace pelmora
