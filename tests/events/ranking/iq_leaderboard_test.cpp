/*
 * Puts a leader with markup and a placeholder in the name on the local backend, then opens the
 * ranking tab, where the name must appear unformatted.
 */
#include "engine/system/settings.h"
#include "online/v_connection.h"
#include "platform/backend/local/backend_database.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using IQLeaderboardTest = GameTest;

TEST_F(IQLeaderboardTest, OpensOnTheLeaderWhoseNameIsShownAsItCame) {
  BackendDatabase server(Settings::Text("backend.file"));
  const std::string leader = server.LogIn("leader").playerId;
  server.SetName(leader, "<b>{0}</b>");
  server.SetStatistic(leader, VConnection::kIQStatistic, 99999);

  // The preferences mark the introductions as done, so that none stands between the home screen
  // and the tab.
  Play(R"(pref CURRENT_LEVEL int 6
          pref IS_DONE_TUTtut_play_story int 1
          pref IS_DONE_TUTtut_build_element_story int 1
          pref IS_DONE_TUTtut_build_element_not_enough_story int 1
          pref is_conversion_start_story int 1
          start
          until scene HomeScene
          wait 3
          tap rankingTab
          until text scroller/top1Item/nameNornmalText <b>{0}</b>)");
}

}  // namespace
}  // namespace pelmora
