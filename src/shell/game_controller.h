#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"
#include "foundation/profile/gift_type.h"
#include "foundation/profile/reward_random.h"
#include "shell/popups/box_part.h"

namespace pelmora {

class AnalyticsController;
class DataContain;
class FXController;
class MoneyEffectController;
class MusicManager;
class NotificationController;
class SegmentController;
class SkillUserController;
class StartLoading;
class UseProfile;

enum class SceneType { StartLoading, MainHome, GamePlay };
enum class ModeGame { Campaign, PvP1 };

// The root of the app: it outlives every scene, holds the long-lived controllers and starts them at its moments. The
// composition root (app/loading_scene_view.cpp) builds it and names what the rows above do then.
class GameController : public Component {
 public:
  static constexpr int kFrameRate = 60;

  static Ref<GameController> Instance() { return ThisRun().instance; }

  // Every scene change after the first: a fade through black. A request during a fade is dropped.
  void LoadScene(std::string_view sceneName);
  // Whether something waits at home, so that a won level leads there and not to the next.
  bool CheckHomeIsHasReward() const;

  // Every level is a bird level in this run, as the composition root tells; none is before it has built the root.
  static bool PlaysBirdLevels();

  // Counts this visit and tells analytics. Once a run, when the remote services start.
  static void SetUserProperties();

  // The hooks of `Run::Above` and `Run::Level` that the composition root left empty, by name ("above.start"). The root
  // fails on its first frame, naming them, if any is.
  static std::vector<std::string> UnfilledHooks();

  // What the root holds for one run: itself, the long-lived controllers of the rows up to this one, which the
  // composition root fills, and where the run is.
  struct Run {
    Ref<GameController> instance;
    Ref<UseProfile> useProfile;
    Ref<DataContain> dataContain;
    Ref<MusicManager> musicManager;
    Ref<AnalyticsController> analyticsController;
    Ref<SegmentController> segmentController;
    Ref<MoneyEffectController> moneyEffectController;
    Ref<FXController> fXController;
    Ref<NotificationController> notificationController;
    Ref<SkillUserController> skillUserController;
    Ref<StartLoading> startLoading;

    // What the rows above do at the root's moments, which the composition root names as it builds the root.
    struct Above {
      // Makes this run's cloud record and starts the long-lived controllers, in order, on the first frame.
      void (*start)() = nullptr;
      // On the first start of a day, after the root's own counts of the day are cleared.
      void (*newDay)() = nullptr;
      // Asks the player's consent to tracking, if it must, and answers once.
      void (*askConsent)(Callback<bool> onAnswer) = nullptr;
      // Once consent is settled.
      void (*startAdverts)() = nullptr;
      // Whether a reward or a thing to build waits at home.
      bool (*homeHasReward)() = nullptr;
      // The store's adverts: an interstitial, after which `onClosed` runs exactly once; a rewarded video, which ends
      // with `onNotLoaded` or with at most one `onReward`; and the collapsible banner.
      void (*showInterstitial)(std::string_view placement, Action onClosed) = nullptr;
      void (*showVideoReward)(Action onReward, Action onNotLoaded, std::string_view placement) = nullptr;
      void (*showBanner)(bool isShown) = nullptr;
      // The shop, for a player short of coins.
      void (*openShop)() = nullptr;
      void (*restorePurchases)() = nullptr;
      // Asks the store for a review inside the game, which runs `onFailed` if it fails. False when it cannot ask.
      bool (*reviewInGame)(Action onFailed) = nullptr;
      // Every level is a bird level in this run.
      bool (*playsBirdLevels)() = nullptr;
      // The events' parts of the popup before a level: the time left on the double items, and the race's panel.
      BoxPart (*addDoubleItemsTime)(Node& parent, Vec2 at, Vec2 anchor) = nullptr;
      BoxPart (*addRacePanel)(Node& parent) = nullptr;
    };
    Above above;
    // What the shell's level popups and booster buttons ask of the level in play, which the board holds; the
    // composition root names these too. Those that read the level throw when none is open, but `pauseForPopup`.
    struct Level {
      // Pauses a level in play under a popup, and gives what resumes it; nothing when no level is in play.
      Action (*pauseForPopup)() = nullptr;
      void (*revive)() = nullptr;
      // False when the board cannot use the booster now.
      bool (*useBooster)(GiftType type) = nullptr;
      // After a booster is used: the next step of the boosters' lesson.
      void (*nextBoosterLesson)() = nullptr;
      // A booster button was tapped, which the offers to buy boosters hear.
      void (*boosterTapped)(GiftType type) = nullptr;
      // What a won level pays and shows: its coins, hammers, stars, the IQ it scored, its difficulty and the items
      // that the live events collected in it.
      int (*coinsWon)() = nullptr;
      int (*hammersWon)() = nullptr;
      int (*starsWon)() = nullptr;
      int (*iqScored)() = nullptr;
      int (*hardMode)() = nullptr;
      std::vector<RewardRandom> (*itemsCollected)() = nullptr;
      // The events' IQ pass on the win popup: made into its parent, and started with this level's score, which is
      // true when it shows.
      Component& (*addIqScorePass)(Node& parent, const Place& place) = nullptr;
      bool (*startIqScorePass)(Component& pass) = nullptr;
      // The offers that may come at the end of a level, then `goOn`.
      void (*endLevel)(Action goOn) = nullptr;
    };
    Level level;
    SceneType currentScene = SceneType::StartLoading;
    ModeGame modeGame = ModeGame::Campaign;
    bool openFeatureBox = false;
    // The loading bar's fill, from 0 to 1.
    float progessLoading = 0;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Init(); }

  void Init();
  void ResetDay();
  void OnConsentValidated(bool consent);
  void InitLoadScence();
};

}  // namespace pelmora
