#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "engine/system/run_records.h"
#include "events/challenges/data_challenge.h"
#include "events/race/race_space_sync_data.h"
#include "home/story/data_user_story.h"
#include "platform/backend/backend.h"

namespace pelmora {

// A record that is kept in the cloud.
struct BaseData {
  virtual ~BaseData() = default;

  // Collects every field from the saves.
  virtual void InitData() = 0;
  // Writes this record into the saves.
  virtual void SetLocalData() = 0;
  // Writes a record's text into the saves. False, with nothing written, when it is not such a record.
  virtual bool SetData(std::string_view text) = 0;
  virtual void SaveToCloud(Action onSuccess, Backend::OnError onFail, float timeout, bool isForce) = 0;
  virtual std::string ToJson() const = 0;

  // It has been reconciled with the cloud's copy in this run.
  bool isSyncData = false;
};

// Everything that moves with a player between installs. Its members and their order are the stored format.
struct PlayerData final : BaseData {
  static constexpr int kRoyalPassSteps = 31;

  PlayerData() { InitData(); }

  // This run's record, which the composition root makes as the game starts.
  static PlayerData& Live();
  struct Run {
    std::shared_ptr<PlayerData> live;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
  // Members that the text lacks take their local values. None, with a line saying why, when the text is not a JSON
  // object, a member is of the wrong kind, or a number is one that no play leads to: a record is applied whole or not
  // at all.
  static std::optional<PlayerData> Parse(std::string_view text);
  // What makes the record unfit to apply, if anything.
  std::optional<std::string> FindFault() const;

  void InitData() override;
  std::string ToJson() const override { return ToJsonText(*this); }
  bool IsLocalDataNew(const PlayerData& record) const;

  // These three leave the data version at the record's own, and switch version counting on.
  void SetLocalData() override { SetDataSync(*this); }
  bool SetData(std::string_view text) override;
  void SetDataSync(PlayerData record);

  // In the background. Fails at once while offline or before the first login.
  void SaveData(Action onSuccess = {}, Action onFail = {}, bool isFromDisk = true, bool isForce = false);
  // Behind the waiting overlay.
  void SaveToCloud(Action onSuccess, Backend::OnError onFail, float timeout, bool isForce) override;

  bool isLogin = false;
  int64_t version = 0;
  std::string namePlayer;
  std::string linkAvatar;
  std::string flagLink;
  int idAvatarLocal = 0;
  DateTime lastTimeOnline;
  DateTime lastTimePlayFab;
  // All that a login needs: never log it.
  std::string linkedId;
  int dayPlayed = 0;
  int currentLevel = 0;
  int currentLevelPlay = 0;
  bool isRemoveAds = false;

  DateTime lastTimeClaimReward_DailyLogin;
  int currentReward_DailyLogin = 0;
  int currentWeekReward_DailyLogin = 0;
  bool isClaimRewardToDay_DailyLogin = false;

  int coin = 0;
  int returnItem = 0;
  int mangetItem = 0;
  int fanItem = 0;
  int iceItem = 0;
  int addSlotItem = 0;
  int lightElectricItem = 0;
  int addTimeItem = 0;
  DateTime timeEndUlimited_ReturnItem;
  DateTime timeEndUlimited_MangetItem;
  DateTime timeEndUlimited_FanItem;
  DateTime timeEndUlimited_IceItem;
  DateTime timeEndUlimited_AddSlotItem;
  DateTime timeEndUlimited_LightElectricItem;
  DateTime timeEndUlimited_AddTimeItem;
  DateTime timeEndUlimited_X2WeeklyChallenge;

  int Health = 0;
  DateTime TimeLastOverHealth;
  bool IsRefillHealth = false;
  DateTime TimeEndUnlimitedHealth;
  int CurrentStar_StarChest = 0;
  int CurrentLevelChest_LevelChest = 0;
  int IQScore = 0;

  int isTutItem_lightingStom = 0;
  int isTutItem_AddTime = 0;
  int isTutItem_Manget = 0;
  int isTutItem_Return = 0;
  int isTutItem_Fan = 0;
  int isTutItem_Ice = 0;
  int isTutItem_AddSlot = 0;
  int isTutWeeklyChallenge = 0;
  int numberLoseLevelInDay = 0;
  int currentSkillUser = 0;

  DataChallenge weeklyChallenge;
  DataChallenge royalPass;
  DataChallenge coinChallenge;
  DataChallenge diamodChallenge;
  DataChallenge raceSpaceChallengeData;

  bool isCanShowRate = false;
  int levelShowedRate = 0;
  int numberInterShowed = 0;
  int numberRewardShowed = 0;

  bool isActiveRoyalPack = false;
  std::vector<bool> isClaimFreeRoyalPass;
  std::vector<bool> isClaimIAPRoyalPass;

  RaceSpaceSyncData raceSpaceData;
  DataUserStory dataUserStory;
  int isTutPlayStory = 0;
  int isTutBuildStory = 0;

  PELMORA_RECORD(isLogin, version, namePlayer, linkAvatar, flagLink, idAvatarLocal, lastTimeOnline, lastTimePlayFab,
                 linkedId, dayPlayed, currentLevel, currentLevelPlay, isRemoveAds, lastTimeClaimReward_DailyLogin,
                 currentReward_DailyLogin, currentWeekReward_DailyLogin, isClaimRewardToDay_DailyLogin, coin,
                 returnItem, mangetItem, fanItem, iceItem, addSlotItem, lightElectricItem, addTimeItem,
                 timeEndUlimited_ReturnItem, timeEndUlimited_MangetItem, timeEndUlimited_FanItem,
                 timeEndUlimited_IceItem, timeEndUlimited_AddSlotItem, timeEndUlimited_LightElectricItem,
                 timeEndUlimited_AddTimeItem, timeEndUlimited_X2WeeklyChallenge, Health, TimeLastOverHealth,
                 IsRefillHealth, TimeEndUnlimitedHealth, CurrentStar_StarChest, CurrentLevelChest_LevelChest, IQScore,
                 isTutItem_lightingStom, isTutItem_AddTime, isTutItem_Manget, isTutItem_Return, isTutItem_Fan,
                 isTutItem_Ice, isTutItem_AddSlot, isTutWeeklyChallenge, numberLoseLevelInDay, currentSkillUser,
                 weeklyChallenge, royalPass, coinChallenge, diamodChallenge, raceSpaceChallengeData, isCanShowRate,
                 levelShowedRate, numberInterShowed, numberRewardShowed, isActiveRoyalPack, isClaimFreeRoyalPass,
                 isClaimIAPRoyalPass, raceSpaceData, dataUserStory, isTutPlayStory, isTutBuildStory)

 private:
  enum class Direction { Collect, Apply };

  void Exchange(Direction direction);
};

}  // namespace pelmora
