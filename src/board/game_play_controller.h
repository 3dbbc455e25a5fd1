#pragma once

#include <vector>

#include "board/state_game.h"
#include "engine/core/callback.h"
#include "foundation/profile/reward_random.h"
#include "foundation/util/singleton.h"

namespace pelmora {

class GameLevelManager;
class GameScene;
class ItemController;
class ItemShowFarmeController;
class LevelClock;
class LevelInPlay;
class PlayerContain;
class TutorialFunController;

// The root of the gameplay scene: it starts the level, holds its state and leads to all of its controllers.
class GamePlayController : public Singleton<GamePlayController> {
 public:
  GamePlayController() { m_DontDestroyOnLoad = false; }

  // A part that a row above the board put on the scene's root, such as its score or its offers; none outside the
  // scene.
  template <class T>
  static Ref<T> Part() {
    const Ref<GamePlayController> play = Instance();
    return play ? play->GetNode().Get<T>() : nullptr;
  }

  StateGame State() const { return state; }
  bool IsPlaying() const { return state == StateGame::Playing; }
  // For the level itself. A popup uses the two below, so that it can never undo a win or a loss.
  void SetState(StateGame value) { state = value; }
  // Only from `Playing`.
  void PauseForPopup();
  // Only from `Pause`; true when play goes on. The star timer is left as it is.
  bool ResumeAfterPopup();
  void InitLevel() { state = StateGame::Loading; }

  // After a win: runs `actionEnd` at once, or once a rating request or a purchase suggestion has closed.
  void OnSuggetEndLevel(const Action& actionEnd);
  static bool IsShowRate();

  // Lifts the bar above a tutorial's shade, and puts it back.
  void SetTutSlotLayer();
  void SetDefaultSlotLayer();

  // Hooks for a scene to bind; the level itself calls none of them.
  static void CheckShowFeatureBox();
  void InitState() {}
  void PlayAnimFly() {}
  void PlayAnimFlyOut() {}

  // The level in play, be it tiles or birds, as the popups over it see it.
  void PauseLevel(bool isPause);
  void Revive();
  int HammerReward() const;
  // The coins that a win of this level pays; a bird level pays none.
  int CoinReward() const;
  int IdHardMode() const;
  int StarWin() const;
  std::vector<RewardRandom> GetItemYouMiss() const;

  // The scene's assembly fills these.
  Ref<PlayerContain> playerContain;
  Ref<GameScene> gameScene;
  Ref<GameLevelManager> currentLevel;
  Ref<ItemController> itemController;
  Ref<ItemShowFarmeController> itemShowFarmeController;

  Ref<TutorialFunController> tutCoreGameController;
  Ref<TutorialFunController> tutItemsController;
  Ref<TutorialFunController> tutExtralController;
  Ref<TutorialFunController> tutWeeklyChallengeController;
  Ref<TutorialFunController> tutorialCoinController;
  Ref<TutorialFunController> tutRoyalPassController;
  Ref<TutorialFunController> tutDiamodChallengeController;

  // The tile board, or with the bird line on, the bird level.
  Ref<LevelInPlay> levelInPlay;
  // The bird level's clock, which stands by while tiles are played.
  Ref<LevelClock> levelClock;

  // What the rows above the board put into the scene, each started in `Init` in the order given: those before the
  // level is built, and those after the board's own parts.
  std::vector<Callback<>> startsBeforeLevel;
  std::vector<Callback<>> startsAfterLevel;
  // The advert banner beneath the level, shown anew as the level starts.
  Action showBanner;
  // After a win that is due no rating request: true when the store has opened an offer, which posts
  // `EventID::CLOSE_POPUP` as it closes.
  bool (*offerAfterWin)() = nullptr;

 private:
  void OnCreated() override;
  void OnFirstFrame() override { Init(); }

  void Init();
  void InitLevelPlay();

  StateGame state = StateGame::Loading;
  int levelInd = 1;
};

}  // namespace pelmora
