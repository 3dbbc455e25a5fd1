/*
 * Runs the game's login, cloud sync and account linking against a backend file that a second
 * client shares, so that a test can plant a record before the game reads it and look at what the
 * game stored afterwards. Callbacks leave one-character marks in a shared string, whose order and
 * number show who was answered and how often. Scripted delays, errors and silences of the
 * backend's services play the part of a bad network. A record has to be planted before the login
 * that is to meet it, because the login reads it and settles it against the local data.
 */
#include "engine/system/settings.h"
#include "foundation/profile/use_profile.h"
#include "online/facebook_and_play_fab_manager.h"
#include "online/login_controller.h"
#include "online/player_data.h"
#include "online/sugget_login_pvp_box.h"
#include "online/v_connection.h"
#include "online/v_utils.h"
#include "platform/backend/local/backend_database.h"
#include "support/game_test.h"
#include "support/json_leaves.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

constexpr const char* kKey = VConnection::kPlayerDataKey;

// The game, and a second client of the same backend through which a test plants and reads records.
struct Account : GameTest {
  void SetUp() override { Play("start\n until scene GamePlay\n wait 3"); }

  static LoginController& Logins() { return LoginController::Get(); }

  // Logs in with the custom id to learn its player id, which the data calls take. The record is
  // stored as given, so broken text can be planted too.
  std::string Plant(const std::string& customId, const std::string& record) {
    const std::string playerId = server.LogIn(customId).playerId;
    server.SetData(playerId, kKey, record, false);
    return playerId;
  }
  Json RecordOf(const std::string& customId) {
    // Text that does not parse gives an empty value, so lookups in it fall back to their defaults.
    return Json::Parse(server.GetData(server.LogIn(customId).playerId, true)[kKey]).value_or(Json());
  }
  // "+" for each success and "-" for each failure.
  std::string LogIn(double seconds = 0.5) {
    // Only marks that come within `seconds` are returned, so an empty string means no answer yet.
    // They also stay in `outcomes`, where later callbacks add to them: a login and then a save
    // read "+!".
    outcomes.clear();
    Logins().LoginPlayFab(Note('+'), Note('-'));
    Pass(seconds);
    return outcomes;
  }
  Action Note(char mark) {
    return {Owner::Forever(), [this, mark] { outcomes += mark; }};
  }
  // Up to the question of whose data to keep.
  void LinkToAnotherAccount() {
    // The coin counts tell the two sides apart later: 4000 belongs to the linked account, while
    // 777 is local and set only after the login.
    server.Link(Plant("other", R"({"linkedId": "other", "version": 9, "currentLevel": 40, "coin": 4000})"), "1001");
    ASSERT_EQ(LogIn(), "+");
    UseProfile::SetCoin(777);
    Logins().LoginFBHandle();
    Play("tap SocialSheet/continueBtn\n until visible ConfirmBox");
  }

  // Opened on the file that the settings name, so that setting has to be in place before the
  // fixture's members are built.
  BackendDatabase server{Settings::Text("backend.file")};
  std::string outcomes;
};

TEST_F(Account, CallersShareOneLoginWhichStoresAPrivateRecordAndLogsNoId) {
  const LogCapture log;
  Logins().LoginPlayFab(Note('a'));
  // Asked before the first call is answered, yet both callers hear one success, in the order of
  // asking.
  Logins().LoginPlayFab(Note('b'));
  Pass(0.4);
  EXPECT_EQ(outcomes, "ab");
  EXPECT_EQ(LogIn(), "+");
  EXPECT_THAT(UseProfile::NamePlayer(), testing::MatchesRegex("Bird#[0-8]....."));

  const Json record = RecordOf(VUtils::GetDeviceId());
  EXPECT_EQ(record.Size(), 66);
  EXPECT_EQ(record["isClaimIAPRoyalPass"].Size(), 31);
  EXPECT_EQ(record["lastTimeOnline"].AsInt64(), UseProfile::LastTimeOnline().ToBinary());
  // Asked with `false`, the backend shows nothing, while RecordOf, which passes `true`, finds the
  // record: that is the check of its privacy.
  EXPECT_THAT(server.GetData(UseProfile::PlayFabId(), false), testing::IsEmpty());
  EXPECT_FALSE(log.Has(VUtils::GetDeviceId()));
}

TEST_F(Account, WhatIsWrittenWhileAnUploadIsOnItsWayIsKept) {
  LogIn();
  Play("service backend.write delay 2");
  // The upload takes 2 s and the coins change meanwhile. Its answer is in after 3 s and must not
  // put back the coins as they were when the save began.
  PlayerData::Live().SaveData(Note('!'));
  UseProfile::SetCoin(999);
  Pass(3);
  EXPECT_EQ(outcomes, "+!");
  EXPECT_EQ(UseProfile::Coin(), 999);
}

TEST_F(Account, ALateAnswerIsNoSuccessAndAFailedUploadUndoesItsChange) {
  LogIn();
  Play("service backend.write delay 6");
  const int coins = UseProfile::Coin();
  VConnection::UpdateDataTable(VDataTable::PlayerData, {Owner::Forever(), [] { UseProfile::SetCoin(1); }},
                               {.onSuccess = Note('!'), .onFail = {Owner::Forever(), Note('?')}});
  // The write's answer is due after 6 s, inside these 8 s, so a late success that still counted
  // would add a '!' to the marks.
  Pass(8);
  EXPECT_EQ(outcomes, "+?");
  EXPECT_EQ(UseProfile::Coin(), coins);
  Play("expect hidden WaitingBox");
}

// `level` is expected both in the game and in the cloud after the login: 30 is the planted level,
// 1 the untouched local one.
struct MergeCase {
  const char* name;
  const char* cloud;
  bool isReinstall;
  const char* outcome;
  int level;
};

struct Merge : Account, testing::WithParamInterface<MergeCase> {};

TEST_P(Merge, KeepsTheRightSide) {
  UseProfile::SetCoin(555);
  UseProfile::SetIsReInstallSyncData(GetParam().isReinstall);
  Plant(VUtils::GetDeviceId(), GetParam().cloud);
  EXPECT_EQ(LogIn(), GetParam().outcome);
  EXPECT_EQ(UseProfile::CurrentLevel(), GetParam().level);
  EXPECT_EQ(UseProfile::Coin(), 555) << "a member that the record lacks keeps its local value";
  // The broken record reads as empty here, so it is the default of 1 that meets its expected
  // level.
  EXPECT_EQ(RecordOf(VUtils::GetDeviceId())["currentLevel"].AsInt(1), GetParam().level);
}

// A higher version wins. At equal versions the cloud wins after a reinstall; otherwise the local
// side does, and its level 1 replaces the planted 30.
INSTANTIATE_TEST_SUITE_P(
    Cloud, Merge,
    testing::Values(MergeCase{"Newer", R"({"version": 4, "currentLevel": 30, "linkedId": ""})", false, "+", 30},
                    MergeCase{"TieAfterReinstall", R"({"version": 0, "currentLevel": 30})", true, "+", 30},
                    MergeCase{"AnyOtherTie", R"({"version": 0, "currentLevel": 30})", false, "+", 1},
                    MergeCase{"Unreadable", "{broken", true, "-", 1}),
    [](const auto& test) { return test.param.name; });

TEST_F(Account, AnUnreadableRecordIsNotOverwritten) {
  const std::string playerId = Plant(VUtils::GetDeviceId(), "{broken");
  LogIn();
  EXPECT_EQ(server.GetData(playerId, true)[kKey], "{broken");
}

// A number that no play leads to, or a member of the wrong kind, makes a record as unfit as broken text: nothing of it
// is applied, or overwritten, and the log says why.
TEST_F(Account, ARecordWithAnImpossibleNumberIsRefusedWhole) {
  // After a reinstall the cloud wins even a tie, so a refusal below cannot be put down to equal
  // versions.
  UseProfile::SetIsReInstallSyncData(true);
  for (const std::string record :
       {R"({"version": 4, "currentLevel": 30, "coin": -5})", R"({"version": 4, "currentLevel": 30, "fanItem": -3})",
        R"({"version": 4, "currentLevel": 99999})", R"({"version": 4, "dataUserStory": {"currentHammerSync": -1}})",
        R"({"version": 4, "currentLevel": "abc", "coin": 900})", R"({"version": 4, "currentLevel": 30, "coin": null})",
        R"({"version": 4, "coin": 900, "dataUserStory": {"progessDataSync": {"dataProgessBuild": [{"id": "1"}]}}})",
        R"({"version": 4, "currentLevel": 30, "lastTimeOnline": "yesterday"})", R"({"version": 4, "IQScore": -1})",
        R"({"version": 1e12, "currentLevel": 30})", R"({"version": 4, "currentLevel": 30, "coin": 2.5})",
        "not a record at all"}) {
    SCOPED_TRACE(record);
    const LogCapture log;
    UseProfile::SetCoin(555);
    const int64_t version = UseProfile::VersionData();
    // A refused login leaves the device id alone, so each round overwrites the last round's record
    // and logs in anew.
    const std::string playerId = Plant(VUtils::GetDeviceId(), record);
    EXPECT_EQ(LogIn(), "-");
    EXPECT_EQ(UseProfile::CurrentLevel(), 1);
    EXPECT_EQ(UseProfile::Coin(), 555);
    EXPECT_EQ(UseProfile::VersionData(), version);
    EXPECT_EQ(server.GetData(playerId, true)[kKey], record);
    EXPECT_TRUE(log.Has("A cloud record is refused")) << testing::PrintToString(log.Lines());
  }
}

// Walked from the record's own fields: -1 is no count and no date. The table above has a version beyond any count.
TEST_F(Account, EveryWholeNumberOfARecordIsHeldToItsRange) {
  const Json own = Json::Parse(PlayerData::Live().ToJson()).value();
  int walked = 0;
  for (const JsonLeaf& leaf : LeavesOf(own)) {
    if (!leaf.written.IsInteger()) continue;
    const LogCapture log;
    // One number at a time becomes -1 while the rest stays as the game wrote it, so the refusal
    // must come from that member. The space after the place in the expected line keeps a name from
    // matching a longer one that begins with it.
    EXPECT_FALSE(PlayerData::Parse(Replaced(own, leaf.steps, -1).Dump())) << leaf.place;
    EXPECT_TRUE(log.Has(fmt::format("A cloud record is refused: {} ", leaf.place)))
        << testing::PrintToString(log.Lines());
    ++walked;
  }
  // Without this, a walk that found no numbers would pass.
  EXPECT_GT(walked, 60);
}

TEST_F(Account, TheGamesOwnRecordIsOfEveryKindItNeeds) {
  const PlayerData& record = PlayerData::Live();
  EXPECT_EQ(FindMisfit(Json::Parse(record.ToJson()).value(), record), std::nullopt);
  EXPECT_EQ(record.FindFault(), std::nullopt);
  // A misfit is told by its dotted path: here `true` stands where a whole number belongs.
  EXPECT_EQ(FindMisfit(Json::Parse(R"({"dataUserStory": {"currentHammerSync": true}})").value(), record),
            "dataUserStory.currentHammerSync");
}

TEST_F(Account, ARedirectIsFollowedButNotInACircle) {
  // Read first, because following a redirect changes what GetDeviceId returns.
  const std::string own = VUtils::GetDeviceId();
  Plant(own, R"({"linkedId": "second"})");
  Plant("second", fmt::format(R"({{"linkedId": "{}"}})", own));
  EXPECT_EQ(LogIn(), "-");
  // A record that names its own id ends the chain, so the login now goes from the device's id to
  // "second" and stops there.
  Plant("second", R"({"linkedId": "second", "version": 3, "coin": 12})");
  EXPECT_EQ(LogIn(), "+");
  EXPECT_EQ(UseProfile::Coin(), 12);
  EXPECT_EQ(VUtils::GetDeviceId(), "second");
}

TEST_F(Account, ALoginCanRunAgainAfterAFailedFetchOrSilenceAndNeedsNoTitleConfiguration) {
  Plant(VUtils::GetDeviceId(), "{}");
  // The three read results are used up one per login: the error fails within 0.5 s, the silence
  // within 31 s, and the third read is answered. The catalogue's error is not lifted, and the last
  // login succeeds all the same.
  Play("service catalogue error\n service backend.read error silence ok");
  EXPECT_EQ(LogIn(), "-");
  EXPECT_EQ(LogIn(31), "-");
  EXPECT_EQ(LogIn(), "+");
}

TEST_F(Account, ANameTypedBeforeTheFirstLoginIsTheOneThatStays) {
  UseProfile::SetNamePlayer("Bird#é");
  SuggetLoginPvPBox::Setup().Show();
  Play("tap ipfName\n type Wren\n tap btnConfirm\n until hidden SuggetLoginPvPBox");
  // The statistic puts the player on a ranking, through which the test reads the name that the
  // backend holds.
  server.SetStatistic(UseProfile::PlayFabId(), "names", 1);
  EXPECT_EQ(server.Ranking("names").at(0).displayName, "Wren");
}

TEST_F(Account, TheNameCanBeSentAgainAfterSilenceAndThePopupClosesOnce) {
  LogIn();
  // The later Setup takes the place of this one, so 'x' is not heard. The first name sent meets
  // silence, the second is accepted after the 41 s, and the closing box leaves a single 'c'.
  SuggetLoginPvPBox::Setup(false, Note('x'));
  SuggetLoginPvPBox::Setup(false, Note('c')).Show();
  Play("service backend.name silence ok\n tap ipfName\n type Wren\n tap btnConfirm\n wait 41");
  Play("tap btnConfirm\n until hidden SuggetLoginPvPBox");
  Logins().LoginFBHandle();
  Play("tap SocialSheet/continueBtn\n wait 1");
  EXPECT_EQ(outcomes, "+c");
}

TEST_F(Account, KeepingTheLocalDataKeepsWhatWasPlayedSinceTheLogin) {
  const std::string own = VUtils::GetDeviceId();
  LinkToAnotherAccount();
  Play("tap ConfirmBox/noBtn\n wait 2");
  EXPECT_EQ(UseProfile::Coin(), 777);
  EXPECT_EQ(RecordOf("other")["coin"].AsInt(), 777);
  // The device's old record now redirects to the linked account, so a later login under the old id
  // would be led there.
  EXPECT_EQ(RecordOf(own)["linkedId"].AsString(), "other");
  EXPECT_EQ(VUtils::GetDeviceId(), "other");
}

// The linked account's record lets this device follow it only when it names the account, so an empty one ends the
// choice as a failure, with a line that says why beside the box.
struct EmptyLinkedRecord : Account, testing::WithParamInterface<const char*> {};

TEST_P(EmptyLinkedRecord, FailsTheChoiceWithALine) {
  LinkToAnotherAccount();
  // Planted once the question is up, so the choice has to go by the record as it is now, not as it
  // was when the question came.
  Plant("other", GetParam());
  const LogCapture log;
  Play("tap ConfirmBox/yesBtn\n until text messegerText Sync Data Fail");
  EXPECT_TRUE(log.Has("The linked account's cloud record is refused")) << testing::PrintToString(log.Lines());
  EXPECT_EQ(UseProfile::Coin(), 777);
}

INSTANTIATE_TEST_SUITE_P(EmptyOrNoMembers, EmptyLinkedRecord, testing::Values("", "{}"));

struct FailedChoice : Account, testing::WithParamInterface<const char*> {};

TEST_P(FailedChoice, PutsEverythingBackAndLogsOut) {
  LinkToAnotherAccount();
  // Read before the choice is made, to compare with after the failure.
  const std::string own = VUtils::GetDeviceId();
  const std::string playerId = UseProfile::PlayFabId();
  Play(
      fmt::format("service {}\n tap ConfirmBox/yesBtn\n until text messegerText Sync Data Fail\n wait 15", GetParam()));
  EXPECT_EQ(UseProfile::Coin(), 777);
  EXPECT_EQ(UseProfile::CurrentLevel(), 1);
  EXPECT_EQ(VUtils::GetDeviceId(), own);
  EXPECT_EQ(UseProfile::PlayFabId(), playerId);
  EXPECT_FALSE(Backend::Get().IsLoggedIn());
  EXPECT_EQ(RecordOf("other")["coin"].AsInt(), 4000);
}

// The faults are set after the first login, so they meet only what the choice itself does. "ok
// error" lets its first login through and fails the next.
INSTANTIATE_TEST_SUITE_P(AtEachStep, FailedChoice,
                         testing::Values("backend.social delay 50", "backend.read error", "backend.login silence",
                                         "backend.write error", "backend.login ok error"));

}  // namespace
}  // namespace pelmora
