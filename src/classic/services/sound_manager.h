#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora::classic {

// The front end's effects, each played over the others, while its sound switch is on.
class SoundManager : public Component {
 public:
  // This run's, once one is made.
  static Ref<SoundManager> Instance() { return ThisRun().instance; }

  std::string click1 = "click", click2 = "click", click3 = "click";
  std::string block_click = "classic/tap", blockMoveFinish = "tile_land", blockCash = "coin";
  std::string blockClear = "classic/clear";
  std::vector<std::string> voice{"combo"};
  std::string free_block = "unlock", game_over = "lose", gold = "coin";
  std::string horeo = "star_claim", no_more_move = "warning", phaogiay = "chest_open";
  std::string sfx_popup = "classic/popup", sfx_wind = "whoosh", showBoard = "deal";
  std::string win = "classic/win", showView = "whoosh", hideView = "whoosh";
  std::string winstarPop = "star", notification = "pop", reward = "reward";
  std::string spin = "tick";

  void PlaySound_Popup() { Play(sfx_popup); }
  void PlaySound_Cash() { Play(blockCash); }
  void PlaySound_GameOver() { Play(game_over); }
  void PlaySound_Win() { Play(win); }
  void PlaySound_WinStarPop() { Play(winstarPop); }
  void PlaySound_Reward() { Play(reward); }
  void PlaySound_ShowView() { Play(showView); }
  void PlaySound_HideView() { Play(hideView); }
  void PlaySound_PhaoGiay() { Play(phaogiay); }
  void PlaySound_Click() { Play(click2); }
  void PlaySound_BlockClick() { Play(block_click); }
  void PlaySound_BlockMoveFinish() { Play(blockMoveFinish); }
  void PlaySound_Clear() { Play(blockClear); }
  // Counts from 1.
  void PlaySound_Voice(int index);
  void PlaySound_FreeBlock() { Play(free_block); }
  void PlaySound_Gold() { Play(gold); }
  void PlaySound_Horeo() { Play(horeo); }
  void PlaySound_NoMoreMove() { Play(no_more_move); }
  void PlaySound_Wind() { Play(sfx_wind); }
  void PlaySound_ShowBoard() { Play(showBoard); }
  void PlaySound_Notification() { Play(notification); }
  void PlaySound_Spin() { Play(spin); }

  const AudioSource& Source() const { return audioSound; }

 private:
  struct Run {
    Ref<SoundManager> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override { ThisRun().instance = this; }
  void Play(const std::string& clip);

  AudioSource audioSound;
};

// The front end's background music: one clip, drawn at the first play and kept for the run.
class MusicManagers : public Component {
 public:
  // This run's, once one is made.
  static Ref<MusicManagers> Instance() { return ThisRun().instance; }

  explicit MusicManagers(std::vector<std::string> clips) : listBgMusic(std::move(clips)) {}

  void PlayMusicBG();
  void StopMusicBG() { audioMusic.Stop(); }
  AudioSource& Source() { return audioMusic; }

 private:
  struct Run {
    Ref<MusicManagers> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override { ThisRun().instance = this; }

  std::vector<std::string> listBgMusic;
  AudioSource audioMusic;
};

// Plays through the front end's sound manager, when there is one.
void PlayFrontSound(void (SoundManager::*play)());

}  // namespace pelmora::classic
