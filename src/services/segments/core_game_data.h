#pragma once

#include <vector>

#include "services/segments/func_online_config.h"
#include "services/segments/segment_section.h"

namespace pelmora {

// The section for levels, lives, boosters, chests, the daily login and the rating request.
struct CoreGameData final : SegmentSection<CoreGameData> {
  struct LoadGameConfig {
    bool isComeHomeWhenEndLevel = false;
    // The first scene, from level 2 on and before it: 0 for the home screen, else the level.
    int typeSenceFirstOnOpenGame = 0;
    int typeSenceFirstOnInstall = 0;

    PELMORA_RECORD(isComeHomeWhenEndLevel, typeSenceFirstOnOpenGame, typeSenceFirstOnInstall)
  };

  struct LevelConfig {
    int bonusIQ1Star = 0;
    int bonusIQ2Star = 0;
    int bonusIQ3Star = 0;
    int coinEndLevel = 0;
    // Below this level a hand points at the play button.
    int levelEndTutPlayHome = 0;

    PELMORA_RECORD(bonusIQ1Star, bonusIQ2Star, bonusIQ3Star, coinEndLevel, levelEndTutPlayHome)
  };

  struct HealthConfig {
    // Seconds until all lives are back.
    int timeReFillHealth = 0;
    int priceCoinReFillHeath = 0;
    bool isAddHealthVideo = false;
    int addHeathVideo = 0;

    PELMORA_RECORD(timeReFillHealth, priceCoinReFillHeath, isAddHealthVideo, addHeathVideo)
  };

  // One booster.
  struct BootsData {
    int unlockLevel = 0;
    // In coins, for `packAmount` of them.
    int price = 0;
    int packAmount = 0;
    std::vector<float> workValue;
    bool isOnVideoBuy = false;
    int numItemAddBuyVideo = 0;
    // So many videos, then a cool-down of so many seconds.
    int cappingWatchVideoBuy = 0;
    int spacingWatchVideoBuy = 0;

    PELMORA_RECORD(unlockLevel, price, packAmount, workValue, isOnVideoBuy, numItemAddBuyVideo, cappingWatchVideoBuy,
                   spacingWatchVideoBuy)
  };

  struct BootsConfig {
    // None for what is not a booster.
    const BootsData* GetBoot(GiftType type) const;

    BootsData manget;
    BootsData undo;
    BootsData fan;
    BootsData ice;
    BootsData lightElectric;
    BootsData addTime;
    BootsData addSlot;

    PELMORA_RECORD(manget, undo, fan, ice, lightElectric, addTime, addSlot)
  };

  struct DailyLoginData {
    int unlockLevel = 0;
    bool is_video_x_reward = false;
    int num_x_reward = 0;

    PELMORA_RECORD(unlockLevel, is_video_x_reward, num_x_reward)
  };

  struct StartChestData {
    using ChestReward = RewardGroup;

    int unlockLevel = 0;
    // The stars that fill it.
    int startRequirement = 0;
    std::vector<ChestReward> rewards;
    bool is_video_x_reward = false;
    int num_x_reward = 0;

    PELMORA_RECORD(unlockLevel, startRequirement, rewards, is_video_x_reward, num_x_reward)
  };

  struct LevelChestData {
    int unlockLevel = 0;
    int levelSpacing = 0;
    std::vector<StartChestData::ChestReward> rewards;
    bool is_video_x_reward = false;
    int num_x_reward = 0;

    PELMORA_RECORD(unlockLevel, levelSpacing, rewards, is_video_x_reward, num_x_reward)
  };

  struct RateConfig {
    bool isActive = false;
    int levelStartShow = 0;
    int levelMaxShow = 0;

    PELMORA_RECORD(isActive, levelStartShow, levelMaxShow)
  };

  struct CoreGameConfig {
    LoadGameConfig loadGameConfig;
    LevelConfig levelConfig;
    HealthConfig healthConfig;
    BootsConfig bootsConfig;
    DailyLoginData dailyLoginConfig;
    StartChestData starChestConfig;
    LevelChestData levelChestConfig;
    RateConfig rateConfig;

    PELMORA_RECORD(loadGameConfig, levelConfig, healthConfig, bootsConfig, dailyLoginConfig, starChestConfig,
                   levelChestConfig, rateConfig)
  };

  static constexpr std::string_view Core_Game_Config = "core_game_config_segment";

  CoreGameData() : SegmentSection(Core_Game_Config) {}

  std::shared_ptr<CoreGameConfig> config = std::make_shared<CoreGameConfig>();
};

}  // namespace pelmora
