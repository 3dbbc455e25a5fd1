/*
 * Copies the player's record to or from the saves, field by field, in one pass whose direction is
 * chosen by the caller. Collect, used by InitData and so by the constructor, fills the members
 * from the getters; Apply, used by SetDataSync, hands the members to the setters. The helpers at
 * the top wrap one basic step, tie, for item counts, end times, tutorial flags, challenges and
 * claim lists. A new member needs a line here as well as its place in PELMORA_RECORD, or it is
 * neither collected nor applied.
 */
#include "events/royal_pass/royal_pass_challenge.h"
#include "foundation/profile/use_profile.h"
#include "foundation/profile/v_prefs.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "online/player_data.h"
#include "online/v_utils.h"
#include "services/skill/skill_user_controller.h"
#include "store/daily_login/daily_login_controller.h"

namespace pelmora {

// Where each field lives in the saves, said once for both directions, in the order in which a record is applied.
void PlayerData::Exchange(Direction direction) {
  // The basic step: exactly one of get and set runs, and at once. That is why the helpers below
  // may pass lambdas that refer to their own locals.
  const auto tie = [direction](auto& field, auto get, auto set) {
    if (direction == Direction::Apply) {
      set(field);
    } else {
      // On Collect the old value is overwritten without being looked at, so a change made only to
      // a member is lost at the next InitData.
      field = get();
    }
  };
  // The count lives under its item type, so the type passed here decides which item a field
  // belongs to.
  const auto tieCount = [&](int& field, GiftType type) {
    tie(field, [=] { return UseProfile::GetNumItem(type); }, [=](int count) { UseProfile::SetItem(type, count); });
  };
  // The getter gives a DateTime while the setter takes the binary form, hence the conversion on
  // the way in only.
  const auto tieUnlimited = [&](DateTime& field, GiftType type) {
    tie(
        field, [=] { return UseProfile::GetTimeEndUnlimitedItem(type); },
        [=](DateTime end) { UseProfile::SetTimeEndUnlimitedItem(type, end.ToBinary()); });
  };
  const auto tieTutorial = [&](int& field, const std::string& step) {
    // The flag's key is the prefix joined directly to the step: "tut_play_story" is kept under
    // "IS_DONE_TUTtut_play_story". Both parts are stored format; changing either would lose the
    // flags that players already have.
    const std::string key = "IS_DONE_TUT" + step;
    tie(field, [&] { return VPrefs::GetInt(key); }, [&](int isDone) { VPrefs::SetInt(key, isDone); });
  };
  // A challenge moves as one whole value, so applying a record hands over all of its data for that
  // type together.
  const auto tieChallenge = [&](DataChallenge& field, ChallengeType type) {
    tie(
        field, [=] { return DataChallenge::GetData(type); },
        [=](const DataChallenge& data) { DataChallenge::SetData(type, data); });
  };
  const auto tieClaims = [&](std::vector<bool>& claims, bool side) {
    // Collect always yields 31 entries. Apply cuts a longer list to 31, so no step outside the
    // pass is written, but leaves a shorter one alone: a list of 10 sets steps 0 to 9 and the
    // saves keep their own values for steps 10 to 30.
    if (direction == Direction::Collect || claims.size() > kRoyalPassSteps) claims.resize(kRoyalPassSteps);
    for (int step = 0; step < std::ssize(claims); ++step) {
      // The elements of a vector of bool are proxies that cannot bind to the reference tie takes,
      // so each goes through a plain bool. Writing it back matters on Collect; on Apply it changes
      // nothing.
      bool claim = claims[step];
      tie(
          claim, [=] { return RoyalPassChallenge::IsClaimedReward(step, side); },
          [=](bool isClaimed) { RoyalPassChallenge::SetClaimedReward(step, side, isClaimed); });
      claims[step] = claim;
    }
  };

  // On Apply this stores the record's own version. The setters that follow must not raise it,
  // which SetDataSync ensures by switching version counting off around the whole pass.
  tie(version, UseProfile::VersionData, UseProfile::SetVersionData);
  tie(isLogin, UseProfile::IsLoggedIn, UseProfile::SetIsLoggedIn);
  tie(namePlayer, UseProfile::NamePlayer, UseProfile::SetNamePlayer);
  tie(linkAvatar, UseProfile::AvatarLink, UseProfile::SetAvatarLink);
  tie(flagLink, UseProfile::FlagLink, UseProfile::SetFlagLink);
  // Collected but never applied: a record from the cloud leaves the local avatar id in the saves
  // as it was.
  if (direction == Direction::Collect) idAvatarLocal = UseProfile::AvatarIDLocal();
  tie(lastTimeOnline, UseProfile::LastTimeOnline, UseProfile::SetLastTimeOnline);
  tie(lastTimePlayFab, UseProfile::LastTimePlayFab, UseProfile::SetLastTimePlayFab);
  // The two directions use different places: the member is filled with the id that VUtils gives
  // for this device, while applying a record stores its id as the linked one. Merge compares that
  // same pair to see whether a record points to another account.
  tie(linkedId, VUtils::GetDeviceId, UseProfile::SetLinkedId);
  tie(dayPlayed, UseProfile::DaysPlayed, UseProfile::SetDaysPlayed);
  tie(currentLevel, UseProfile::CurrentLevel, UseProfile::SetCurrentLevel);
  tie(currentLevelPlay, UseProfile::CurrentLevelPlay, UseProfile::SetCurrentLevelPlay);
  tie(isRemoveAds, UseProfile::IsRemoveAds, UseProfile::SetIsRemoveAds);

  using Daily = DailyLoginController;
  tie(lastTimeClaimReward_DailyLogin, Daily::LastTimeClaimReward, Daily::SetLastTimeClaimReward);
  tie(currentReward_DailyLogin, Daily::CurrentReward, Daily::SetCurrentReward);
  tie(currentWeekReward_DailyLogin, Daily::CurrentWeekReward, Daily::SetCurrentWeekReward);
  tie(isClaimRewardToDay_DailyLogin, Daily::IsClaimRewardToDay, Daily::SetIsClaimRewardToDay);

  tie(coin, UseProfile::Coin, UseProfile::SetCoinSync);
  // The counts and the end times of unlimited use are saved apart, so each of these items has a
  // line here and another among the end times below.
  tieCount(returnItem, GiftType::ReturnItem);
  tieCount(mangetItem, GiftType::MangetItem);
  tieCount(fanItem, GiftType::FanItem);
  tieCount(iceItem, GiftType::IceItem);
  tieCount(addSlotItem, GiftType::AddSlotItem);
  tieCount(lightElectricItem, GiftType::LightElectricItem);
  tieCount(addTimeItem, GiftType::AddTimeItem);
  tieUnlimited(timeEndUlimited_ReturnItem, GiftType::ReturnItem);
  tieUnlimited(timeEndUlimited_MangetItem, GiftType::MangetItem);
  tieUnlimited(timeEndUlimited_FanItem, GiftType::FanItem);
  tieUnlimited(timeEndUlimited_IceItem, GiftType::IceItem);
  tieUnlimited(timeEndUlimited_AddSlotItem, GiftType::AddSlotItem);
  tieUnlimited(timeEndUlimited_LightElectricItem, GiftType::LightElectricItem);
  tieUnlimited(timeEndUlimited_AddTimeItem, GiftType::AddTimeItem);
  // This one has an end time but no count in the record.
  tieUnlimited(timeEndUlimited_X2WeeklyChallenge, GiftType::X2WeeklyChallgeneItem);

  // Health travels with the time it was last full, the refill flag and the end of unlimited
  // health. All four must come from the same record to describe one state.
  tie(Health, UseProfile::StoredHealth, UseProfile::SetHealth);
  tie(TimeLastOverHealth, UseProfile::TimeLastOverHealth, UseProfile::SetTimeLastOverHealth);
  tie(IsRefillHealth, UseProfile::IsRefillHealth, UseProfile::SetIsRefillHealth);
  tie(TimeEndUnlimitedHealth, UseProfile::TimeEndUnlimitedHealth, UseProfile::SetTimeEndUnlimitedHealth);
  tie(CurrentStar_StarChest, StartChestController::CurrentStar, StartChestController::SetCurrentStar);
  tie(CurrentLevelChest_LevelChest, LevelChestController::CurrentLevelChest,
      LevelChestController::SetCurrentLevelChest);
  tie(IQScore, UseProfile::IQScore, UseProfile::SetIQScore);

  // The step names are part of the saved keys, so their spelling must stay as it is, even where it
  // differs from the member's name.
  tieTutorial(isTutItem_lightingStom, "tut_item_campainLightElectricItem");
  tieTutorial(isTutItem_AddTime, "tut_item_campainAddTimeItem");
  tieTutorial(isTutItem_Manget, "tut_item_uiMangetItem");
  tieTutorial(isTutItem_Return, "tut_item_uiReturnItem");
  tieTutorial(isTutItem_Fan, "tut_item_uiFanItem");
  tieTutorial(isTutItem_Ice, "tut_item_uiIceItem");
  tieTutorial(isTutItem_AddSlot, "tut_item_uiAddSlotItem");
  // Although it is not an item's tutorial, this flag is kept in the same way, under the same
  // prefix.
  tieTutorial(isTutWeeklyChallenge, "tut_weekly_item_1");
  tie(numberLoseLevelInDay, UseProfile::NumberLoseLevelInDay, UseProfile::SetNumberLoseLevelInDay);
  tie(currentSkillUser, SkillUserController::CurrentSkill, SkillUserController::SetCurrentSkill);

  // The type must match the field on each line. All five fields have the same C++ type, so the
  // compiler would not notice two of them being swapped.
  tieChallenge(weeklyChallenge, ChallengeType::WeeklyChallenge);
  tieChallenge(royalPass, ChallengeType::RoyalPass);
  tieChallenge(coinChallenge, ChallengeType::CoinChallenge);
  tieChallenge(diamodChallenge, ChallengeType::DiamodChallenge);
  // The race is held in two parts: its challenge data here, and its own state in raceSpaceData
  // further down.
  tieChallenge(raceSpaceChallengeData, ChallengeType::RaceSpaceChallenge);

  tie(isCanShowRate, UseProfile::CanShowRate, UseProfile::SetCanShowRate);
  tie(levelShowedRate, UseProfile::LevelShowedRate, UseProfile::SetLevelShowedRate);
  tie(numberInterShowed, UseProfile::NumberInterShowed, UseProfile::SetNumberInterShowed);
  tie(numberRewardShowed, UseProfile::NumberRewardShowed, UseProfile::SetNumberRewardShowed);

  tie(isActiveRoyalPack, UseProfile::IsActiveRoyalPack, UseProfile::SetIsActiveRoyalPack);
  // The free and the paid rewards are two separate lists over the same steps, told apart only by
  // the side passed here.
  tieClaims(isClaimFreeRoyalPass, RoyalPassChallenge::kFreeSide);
  tieClaims(isClaimIAPRoyalPass, RoyalPassChallenge::kPaidSide);

  tie(raceSpaceData, RaceSpaceSyncData::GetData, RaceSpaceSyncData::SetData);
  tie(dataUserStory, DataUserStory::GetData, DataUserStory::SetData);
  // The story tutorials use the same key prefix as the item ones, so their step names must not
  // clash with those above.
  tieTutorial(isTutPlayStory, "tut_play_story");
  tieTutorial(isTutBuildStory, "tut_build_element_story");
}

}  // namespace pelmora
