#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/system/run_records.h"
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

  struct Run {
    // Backend ids of the players marked out in the table, as this run last fetched them.
    std::set<std::string> VipPlayer;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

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
