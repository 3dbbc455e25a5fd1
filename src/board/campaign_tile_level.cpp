/*
 * Loads the campaign level chosen in the profile and either hands it to the board or, when it
 * cannot be played, offers the way home. The other calls are passed on to the board, which keeps
 * the state of the level; only the coins come from the current segment's settings. Start has to
 * come first, since it is what builds the board.
 */
#include "board/campaign_tile_level.h"

#include "board/board_owner.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/level_data_configs.h"
#include "engine/core/log.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/scene_name.h"
#include "services/segments/segment_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/confirm_box.h"

namespace pelmora {

void CampaignTileLevel::Start() {
  const std::string path = LevelPath(UseProfile::CurrentLevelPlay());
  const std::optional<LevelDataConfigs> record = LevelDataConfigs::Load(path);
  const int floors = static_cast<int>(board->gameLevelScene->ListFloors().size());
  const std::optional<std::string> fault =
      record ? record->FindFault(floors, IsShuffledLevel(UseProfile::CurrentLevel())) : "its file cannot be read";
  // No fault means that the level can be played. The return below keeps a faulty or unread record
  // away from Init.
  if (fault) {
    Log::Error("{} cannot be played: {}", path, *fault);
    RefuseLevel();
    return;
  }
  board->Init(*record);
}

void CampaignTileLevel::RefuseLevel() {
  // Init, which normally ends with this call, has not run, so the camera and the bar are fitted
  // here.
  board->gameLevelScene->ConvertSlotGroupPosition();
  ConfirmBox::Setup().AddMessageYes(Localize("s_level_broken_title"), Localize("s_level_broken"),
                                    {this, [] { GameController::Instance()->LoadScene(SceneName::HOME_SCENE); }},
                                    Localize("s_home_home"));
}

void CampaignTileLevel::PauseLevel(bool isPause) { board->PauseLevel(isPause); }
void CampaignTileLevel::Revive() { board->Revive(); }

int CampaignTileLevel::HammerReward() const { return board->HammerReward(); }
int CampaignTileLevel::CoinReward() const { return CurrentSegment().coreGameData.config->levelConfig.coinEndLevel; }
int CampaignTileLevel::IdHardMode() const { return board->IdHardMode(); }
int CampaignTileLevel::StarWin() const { return board->StarWin(); }
std::vector<RewardRandom> CampaignTileLevel::ItemsMissed() const {
  // Takes the stars held now and not StarWin, which stays 0 until the level is won.
  return board->Owner().ItemsMissed(board->HammerReward(), board->Star());
}

}  // namespace pelmora
