#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/system/run_records.h"

namespace pelmora {

class AdmobAds;
class AnalyticsController;
class ChallengeController;
class DataContain;
class FXController;
class IapController;
class LoginController;
class MoneyEffectController;
class MusicManager;
class NotificationController;
class PackController;
class PoolController;
class SaleVideoController;
class SegmentController;
class SkillUserController;
class StartLoading;
class StoryController;
class UseProfile;
struct PlayerData;

enum class SceneType { StartLoading, MainHome, GamePlay };
enum class ModeGame { Campaign, PvP1 };

// The root of the app: it outlives every scene, owns the long-lived controllers and starts them in order.
class GameController : public Component {
 public:
  static constexpr int kFrameRate = 60;

  static Ref<GameController> Instance() { return ThisRun().instance; }

  // Every scene change after the first: a fade through black. A request during a fade is dropped.
  void LoadScene(std::string_view sceneName);
  // Whether something waits at home, so that a won level leads there and not to the next.
  bool CheckHomeIsHasReward() const;

  // Counts this visit and tells analytics. Once a run, when the remote services start.
  static void SetUserProperties();

  // What the root holds for one run: itself, the long-lived controllers, which the loading scene's view fills, and
  // where the run is.
  struct Run {
    Ref<GameController> instance;
    Ref<UseProfile> useProfile;
    Ref<DataContain> dataContain;
    Ref<MusicManager> musicManager;
    Ref<AdmobAds> admobAds;
    Ref<AnalyticsController> analyticsController;
    Ref<IapController> iapController;
    Ref<SegmentController> segmentController;
    Ref<PackController> packController;
    Ref<SaleVideoController> videoPackController;
    Ref<MoneyEffectController> moneyEffectController;
    Ref<LoginController> loginController;
    Ref<PoolController> poolController;
    Ref<FXController> fXController;
    Ref<ChallengeController> challengeController;
    Ref<NotificationController> notificationController;
    Ref<SkillUserController> skillUserController;
    Ref<StoryController> storyController;
    Ref<StartLoading> startLoading;

    std::shared_ptr<PlayerData> playerData;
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
