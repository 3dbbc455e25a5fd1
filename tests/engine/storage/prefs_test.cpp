/*
 * Puts the saved preferences through restarts, kills, full disks and damaged or foreign files, and
 * checks what survives. Values live in the SQLite file saves.db with its write-ahead journal, and
 * saves.good.db is the copy to fall back on. Most tests close Prefs, alter the folder, open it
 * again and compare the values, the log and the files set aside. EndFrame marks the point up to
 * which changes survive a kill, and opening again stands for the next run of the game.
 */
#include "engine/storage/prefs.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/save_file.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The folder is opened before the test body runs, so a test that alters its files must close Prefs
// first. TearDown closes again, so Close must bear being called when nothing is open.
class PrefsTest : public testing::Test {
 protected:
  void SetUp() override { Open(); }
  void TearDown() override { Prefs::Close(); }
  void Open() const { Prefs::Open(folder.Path()); }

  // Runs a game of its own on the folder, and kills it that long after it calls `ready`.
  template <class Game>
  void PlayAndKill(int microseconds, Game game) const {
    // An SQLite connection must not be carried across a fork, and the child needs the folder for
    // itself.
    Prefs::Close();
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
      game(/*ready=*/[&] { close(ends[1]); });
      // Holds a game that has returned here until the kill, so the child never goes on into the
      // test runner.
      pause();
    }
    // With the parent's own write end closed, the read below returns 0 as soon as the child closes
    // its end, and blocks until then.
    close(ends[1]);
    char none = 0;
    EXPECT_EQ(read(ends[0], &none, 1), 0);
    close(ends[0]);
    usleep(microseconds);
    kill(child, SIGKILL);
    // Waits until the child is truly gone, so that it no longer holds the folder when the test
    // opens it.
    waitpid(child, nullptr, 0);
  }

  TempFolder folder;
  LogCapture log;
};

TEST_F(PrefsTest, KeepsEachKindOfValueAcrossRuns) {
  // The length is given because the text holds a zero byte, at which it would otherwise be cut to
  // "12".
  const std::string bytes("12\0\xFF", 4);
  Prefs::SetInt("forgotten", 1);
  Prefs::EndFrame();
  Prefs::DeleteAll();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("whole", 2);
  Prefs::SetFloat("float", 0.1f);
  Prefs::SetString("Int", "12");
  Prefs::SetString("bytes", bytes);
  Prefs::SetString("empty", "");
  // No EndFrame comes before this: an orderly reopening keeps the changes of the running frame
  // too.
  Open();
  EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("Int", "bytes", "empty", "float", "int", "whole"));
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("whole"), 2);
  EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
  EXPECT_EQ(Prefs::GetString("bytes"), bytes);
  EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
  // The text "12" is not turned into a number, and "Int" is a different key from "int".
  EXPECT_EQ(Prefs::GetInt("Int", 5), 5);
}

TEST_F(PrefsTest, AKillKeepsFinishedFramesAndNothingOfTheRunningOne) {
  PlayAndKill(0, [&](auto ready) {
    Open();
    Prefs::SetInt("coins", 100);
    Prefs::EndFrame();
    // This frame is never ended, so the 0 must be lost and the 100 before it kept.
    Prefs::SetInt("coins", 0);
    ready();
  });
  Open();
  EXPECT_EQ(Prefs::GetInt("coins"), 100);
}

TEST_F(PrefsTest, AKillAtAnyMomentNeverPartsAPriceFromItsGoods) {
  int bought = 0;
  for (int round = 0; round < 40; ++round) {
    // The delay grows from 0 to 19.5 ms. Even rounds start the clock before Open, so a kill can
    // hit the opening itself, while odd rounds start it once a frame is finished.
    PlayAndKill(round * 500, [&](auto ready) {
      const bool killsDuringOpen = round % 2 == 0;
      if (killsDuringOpen) ready();
      Open();
      for (int frame = 0;; ++frame) {
        Prefs::SetInt("coins", Prefs::GetInt("coins") - 10);
        Prefs::SetInt("goods", Prefs::GetInt("goods") + 1);
        Prefs::EndFrame();
        if (frame == 0 && !killsDuringOpen) ready();
        // Commits now and then, at frames 19, 39 and so on, so that kills can land within one as
        // well.
        if (frame % 20 == 19) Prefs::Commit();
      }
    });
    Open();
    ASSERT_EQ(Prefs::GetInt("coins"), -10 * Prefs::GetInt("goods"));
    // An odd round finished at least one frame before its kill: after 12 goods it must show 13 or
    // more. An even round may have added none, but must lose none.
    ASSERT_GE(Prefs::GetInt("goods"), bought + round % 2);
    bought = Prefs::GetInt("goods");
  }
  EXPECT_FALSE(log.Has("damaged"));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  // Enough values to fill the file well past the 12,288 bytes that the last kind of damage below
  // reaches.
  for (int i = 0; i < 300; ++i) Prefs::SetString(std::to_string(i), std::string(50, 'x'));
  Prefs::Close();
  const std::string good = Files::Read(folder / "saves.db").value();
  int count = 0;
  for (const std::string& damaged :
       {std::string(), std::string("not a database"), good.substr(0, 100), good.substr(0, 8192),
        good.substr(0, good.size() - 1), std::string(good).replace(8192, 4096, 4096, 'z')}) {
    Files::Write(folder / "saves.db", damaged);
    Open();
    EXPECT_EQ(Prefs::Keys().size(), 300u) << count;
    // Files set aside earlier stay in place, so the number rises with each kind of damage, and the
    // damaged bytes are kept exactly.
    EXPECT_TRUE(Files::Read(folder / fmt::format("saves.db.damaged-{}", ++count)) == damaged) << count;
    Prefs::Close();
  }
}

TEST_F(PrefsTest, StartsAfreshWhenTheCopyIsDamagedToo) {
  Prefs::Close();
  Files::Write(folder / "saves.db", std::string(4096, 'a'));
  Files::Write(folder / "saves.good.db", std::string(4096, 'b'));
  Open();
  Prefs::SetInt("level", 1);
  Open();
  EXPECT_EQ(Prefs::GetInt("level"), 1);
  // One line for each of the two files. The second opening finds a sound file and adds none.
  EXPECT_EQ(log.Count("damaged;"), 2);
}

TEST_F(PrefsTest, AFullDiskIsReportedOnceAndLosesNothing) {
  Prefs::SetInt("level", 4);
  Prefs::Close();
  {
    const FullDisk full;
    Open();
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    EXPECT_TRUE(log.Has("the disk takes no more"));
  }
  // Opened with room on the disk, so that this time it fills up in the middle of play.
  Open();
  {
    const FullDisk full;
    Prefs::SetInt("coins", 9);
    Prefs::EndFrame();
    EXPECT_FALSE(Prefs::Commit());
    EXPECT_EQ(Prefs::Trouble(), SaveTrouble::DiskFull);
  }
  EXPECT_EQ(log.Count("cannot save the game, and will keep trying: the disk is full"), 1);
  // Nothing is set again: the value that could not be written was held and goes out once there is
  // room.
  EXPECT_TRUE(Prefs::Commit());
  EXPECT_EQ(Prefs::Trouble(), SaveTrouble::None);
  Open();
  EXPECT_EQ(Prefs::GetInt("level"), 4);
  EXPECT_EQ(Prefs::GetInt("coins"), 9);
  EXPECT_FALSE(log.Has("damaged"));
}

TEST_F(PrefsTest, ADamagedJournalIsReportedAndKeptAndTheFileBeforeItOpens) {
  Prefs::SetInt("level", 4);
  // Brings the level into saves.db itself, so that it does not depend on the journal damaged
  // below.
  Prefs::Commit();
  Prefs::SetInt("coins", 9);
  Prefs::EndFrame();
  Prefs::SetInt("stars", 3);
  Prefs::EndFrame();
  // What a kill would leave, with a byte of the first frame's change turned.
  const TempFolder killed;
  // Copied while the folder is still open, since closing would fold the journal into the file.
  for (const char* name : {"saves.db", "saves.db-wal"}) Files::Write(killed / name, Files::Read(folder / name).value());
  std::string journal = Files::Read(killed / "saves.db-wal").value();
  // SQLite's journal starts with a header of 32 bytes, and each page in it follows a frame header
  // of 24. The byte turned is 32 + 24 + 100 = 156, inside the first page, so its checksum no
  // longer fits.
  constexpr size_t kFirstPage = 32 + 24;
  journal[kFirstPage + 100] ^= 0x55;
  Files::Write(killed / "saves.db-wal", journal);
  Prefs::Open(killed.Path());
  EXPECT_EQ(Prefs::GetInt("level"), 4);
  EXPECT_TRUE(log.Has("the journal of the saves is damaged"));
  EXPECT_EQ(Files::Read(killed / "saves.db-wal.damaged-1"), journal);
  // The folder opened last goes when this test body ends, before TearDown would close it.
  Prefs::Close();
}

TEST_F(PrefsTest, WhatKilledWritesLeftIsRemovedAtTheNextStart) {
  Prefs::Close();
  const std::vector<std::string> leftovers = {"saves.good.db.4242-1.tmp", "Static/story_1.77-3.tmp",
                                              "services/config.json.1-12.tmp"};
  for (const std::string& name : leftovers) Files::Write(folder / name, "half");
  // It ends in .tmp but lacks the two numbers that mark an unfinished write, so it must stay.
  Files::Write(folder / "Static/notes.tmp", "kept");
  Open();
  for (const std::string& name : leftovers) EXPECT_FALSE(Files::Exists(folder / name)) << name;
  EXPECT_TRUE(Files::Exists(folder / "Static/notes.tmp"));
  EXPECT_TRUE(log.Has("removed 3 unfinished files"));
}

TEST_F(PrefsTest, ASecondGameOnTheFolderIsRefused) {
  Prefs::Close();
  SaveFile::Values values;
  // Takes the folder within this same process, and that alone must make the second opening fail.
  const SaveFile first(folder.Path(), values);
  EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

// What the folder holds is played, nothing is kept, and the folder is left as it was: as it is, and as tests make it.
TEST_F(PrefsTest, AFolderThatCannotBeWrittenIsReadAndLeftAsItWas) {
  using std::filesystem::perms;
  constexpr uid_t kNobody = 65534;
  Prefs::SetInt("level", 4);
  Prefs::Close();
  const auto playWithoutKeeping = [&](bool isRefused) {
    // The flag has a writable folder treated as refused, so this path can be tested without
    // changing permissions.
    Prefs::Open(folder.Path(), isRefused);
    EXPECT_EQ(Prefs::Trouble(), SaveTrouble::Unwritable);
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    EXPECT_TRUE(log.Has("Permission denied; play goes on, but nothing of it is kept"));
    Prefs::SetInt("level", 5);
    EXPECT_FALSE(Prefs::Commit());
    Prefs::Close();
  };
  playWithoutKeeping(/*isRefused=*/true);
  std::filesystem::permissions(folder.Path(),
                               perms::all & ~(perms::owner_write | perms::group_write | perms::others_write));
  // Permission bits do not hold root back, so a test run as root plays this part as another user.
  // If the switch fails, the part is skipped.
  const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;
  if (geteuid() != 0) playWithoutKeeping(/*isRefused=*/false);
  // Back to root first, since the other user may not restore the folder's permissions.
  if (wasRoot) ASSERT_EQ(seteuid(0), 0);
  prctl(PR_SET_DUMPABLE, 1);  // Changing user switches off what the leak checker needs.
  std::filesystem::permissions(folder.Path(), perms::owner_all);
  Open();
  EXPECT_EQ(Prefs::GetInt("level"), 4);
  EXPECT_EQ(Prefs::Trouble(), SaveTrouble::None);
}

// Such a file can only come from outside the game. Every save would fail against it, or do what its trigger says.
TEST_F(PrefsTest, AFileOfAnotherShapeIsReadKeptAsideAndWrittenAnew) {
  struct Shape {
    const char* table;
    const char* more;
  };
  constexpr const char* kOwnTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
  int number = 0;
  for (const Shape& shape :
       {Shape{"CREATE TABLE prefs (key TEXT PRIMARY KEY, value, note TEXT NOT NULL DEFAULT '')", ""},
        Shape{"CREATE TABLE prefs (key TEXT, value)", ""}, Shape{kOwnTable, "CREATE TABLE other (x)"},
        Shape{kOwnTable, "CREATE TRIGGER never BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END"}}) {
    SCOPED_TRACE(shape.table + std::string(shape.more));
    Prefs::Close();
    // With the good copy gone too, the values read below can only come from the file of the wrong
    // shape.
    for (const char* name : {"saves.db", "saves.good.db"}) std::filesystem::remove(folder / name);
    {
      SQLite::Database made((folder / "saves.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
      made.exec(shape.table);
      made.exec("INSERT INTO prefs (key, value) VALUES ('level', 30), ('name', 'Ada')");
      // Runs after the insert, which the trigger would otherwise refuse.
      made.exec(shape.more);
    }
    Open();
    EXPECT_EQ(Prefs::GetInt("level"), 30);
    Prefs::SetInt("coins", 9);
    EXPECT_TRUE(Prefs::Commit());
    Open();
    EXPECT_EQ(Prefs::GetInt("level"), 30);
    EXPECT_EQ(Prefs::GetString("name"), "Ada");
    EXPECT_EQ(Prefs::GetInt("coins"), 9);
    EXPECT_TRUE(Files::Exists(folder / fmt::format("saves.db.damaged-{}", ++number)));
  }
  EXPECT_EQ(log.Count("is not of the game's own shape"), number);
  EXPECT_FALSE(log.Has("cannot save the game"));
}

TEST_F(PrefsTest, AValueOfAKindThatIsNeverStoredIsDamageAndReadsAsAbsent) {
  Prefs::SetInt("level", 30);
  Prefs::Close();
  {
    SQLite::Database file((folder / "saves.db").string(), SQLite::OPEN_READWRITE);
    // A null, a blob, and a whole number of 2 to the 40th, too large for a 32-bit int.
    file.exec("INSERT INTO prefs VALUES ('nothing', NULL), ('bytes', x'1E00'), ('huge', 1099511627776)");
  }
  Open();
  EXPECT_EQ(Prefs::GetInt("level"), 30);
  for (const char* key : {"nothing", "bytes", "huge"}) {
    EXPECT_FALSE(Prefs::Has(key)) << key;
    EXPECT_TRUE(log.Has(fmt::format("The preference {} is damaged and reads as absent", key))) << key;
  }
  Open();
  EXPECT_EQ(log.Count("is damaged and reads as absent"), 3) << "reported once, as any damaged value";
  EXPECT_EQ(Prefs::GetInt("level"), 30);
}

// Text where a number belongs, or a number where text does, reads as the caller's fallback, with its line.
TEST_F(PrefsTest, AValueOfAnotherKindThanItsKeyIsDamageAndReadsAsTheFallback) {
  Prefs::Close();
  const std::vector<std::string> texts = {"abc", "12abc", "", "3.7", "NaN", "1e400", "12"};
  {
    SQLite::Database file((folder / "saves.db").string(), SQLite::OPEN_READWRITE);
    // The value column has no declared type, so SQLite keeps the bound text as text, even "12".
    SQLite::Statement write(file, "INSERT INTO prefs VALUES (?, ?)");
    for (size_t i = 0; i < texts.size(); ++i) {
      write.bind(1, fmt::format("text {}", i));
      write.bind(2, texts[i]);
      write.exec();
      write.reset();
    }
    file.exec("INSERT INTO prefs VALUES ('whole', 12), ('fraction', 0.5), ('beyond a float', 1e300)");
  }
  Open();
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string key = fmt::format("text {}", i);
    SCOPED_TRACE(texts[i]);
    EXPECT_EQ(Prefs::GetInt(key, 7), 7);
    EXPECT_EQ(Prefs::GetFloat(key, 0.25f), 0.25f);
    EXPECT_EQ(Prefs::GetString(key), texts[i]) << "read as its own kind, it is whole";
    // Both number reads met the wrong kind, yet there is one line for the key.
    EXPECT_EQ(log.Count(fmt::format("The preference {} is damaged and reads as absent", key)), 1);
  }
  // Even the two kinds of number are kept apart: a stored 12 does not read as a float. The failed
  // reads harm nothing, as it still reads as an int below.
  EXPECT_EQ(Prefs::GetFloat("whole", 0.25f), 0.25f);
  EXPECT_EQ(Prefs::GetString("whole", "none"), "none");
  EXPECT_EQ(Prefs::GetInt("fraction", 7), 7);
  EXPECT_EQ(Prefs::GetInt("whole"), 12);
  EXPECT_EQ(Prefs::GetFloat("fraction"), 0.5f);
  // 1e300 is past the largest float, about 3.4e38, so it is absent whichever kind is asked for.
  EXPECT_FALSE(Prefs::Has("beyond a float"));
  for (const char* key : {"whole", "fraction", "beyond a float"}) {
    EXPECT_TRUE(log.Has(fmt::format("The preference {} is damaged and reads as absent", key))) << key;
  }
}

// SQLite would open none of the journals, without the index it would keep nothing that is played, and a file made anew
// or a last good copy could not take its place.
TEST_F(PrefsTest, AFolderWhereTheJournalOrTheIndexBelongsIsMovedAside) {
  Prefs::SetInt("level", 4);
  Prefs::Close();
  const std::vector<std::string> companions = {"saves.db-wal", "saves.db-shm",     "saves.db-journal",
                                               "saves.db.new", "saves.db.new-wal", "saves.db.new-journal",
                                               "saves.good.db"};
  for (const std::string& companion : companions) {
    SCOPED_TRACE(companion);
    Prefs::Close();
    std::filesystem::remove(folder / companion);
    // Something inside the folder keeps a plain remove from clearing it away.
    std::filesystem::create_directories(folder / companion / "debris");
    Open();
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    // The companion's name is the key, so the value read after reopening must come from this
    // round.
    Prefs::SetInt(companion, 1);
    EXPECT_TRUE(Prefs::Commit());
    EXPECT_TRUE(std::filesystem::is_directory(folder / (companion + ".damaged-1")));
    Open();
    EXPECT_EQ(Prefs::GetInt(companion), 1);
    EXPECT_EQ(Prefs::Trouble(), SaveTrouble::None);
  }
  EXPECT_EQ(log.Count("it is moved aside as"), std::ssize(companions));
}

TEST_F(PrefsTest, AFolderWhereAFileIsMadeAnewLetsAFirstStartKeepItsSaves) {
  Prefs::Close();
  const TempFolder fresh;
  std::filesystem::create_directories(fresh / "saves.db.new" / "debris");
  Prefs::Open(fresh.Path());
  Prefs::SetInt("level", 2);
  EXPECT_TRUE(Prefs::Commit());
  EXPECT_EQ(Prefs::Trouble(), SaveTrouble::None);
  Prefs::Open(fresh.Path());
  EXPECT_EQ(Prefs::GetInt("level"), 2);
  // Closed here because the fresh folder goes before TearDown runs.
  Prefs::Close();
}

}  // namespace
}  // namespace pelmora
