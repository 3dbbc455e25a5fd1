/*
 * Checks that archives unpack whole, that entries leading out of the target are refused, and that
 * damage is told apart from a disk that takes no more. Archives are built in memory with Pack, and
 * opened from bytes or from a file. Opening can succeed on an archive whose entries are damaged:
 * that shows when an entry is read or extracted.
 */
#include "engine/storage/zip.h"

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "support/full_disk.h"
#include "support/pack.h"

namespace pelmora {
namespace {

TEST(Zip, UnpacksFilesButNoneThatClimbOut) {
  const TempFolder folder;
  EXPECT_EQ(Zip::FromBytes(Pack({{"Static/", ""}, {"Static/story", "once"}}))->ExtractTo(folder / "data"),
            Zip::Extracted::Whole);
  EXPECT_EQ(Files::Read(folder / "data/Static/story"), "once");
  // From the data folder both names lead to the same place, one by climbing and one as an absolute
  // path, so one check covers them.
  EXPECT_EQ(Zip::FromBytes(Pack({{"../escaped", "x"}, {folder / "escaped", "x"}}))->ExtractTo(folder / "data"),
            Zip::Extracted::Refused);
  EXPECT_FALSE(Files::Exists(folder / "escaped"));
}

TEST(Zip, UnpacksItsOwnFolderOnlyAndOnlyIntoItsOwn) {
  const TempFolder folder;
  // The second name starts with the right prefix but climbs out again, and "Statics" resembles the
  // prefix without its slash. The good entry is still written although the result is a refusal.
  const std::optional<Zip> archive = Zip::FromBytes(
      Pack({{"Static/story", "once"}, {"Static/../saves.db", "x"}, {"saves.db", "x"}, {"Statics", "x"}}));
  EXPECT_EQ(archive->ExtractTo(folder / "data/Static", "Static/"), Zip::Extracted::Refused);
  EXPECT_EQ(Files::Read(folder / "data/Static/story"), "once");
  EXPECT_FALSE(Files::Exists(folder / "data/saves.db"));
  EXPECT_EQ(Files::List(folder / "data/Static").size(), 1);
}

// A full disk says nothing against the archive, and a refusal says more than a file not written.
TEST(Zip, TellsAFileNotWrittenFromDamage) {
  const TempFolder folder;
  const std::optional<Zip> whole = Zip::FromBytes(Pack({{"story", "once"}}));
  const std::optional<Zip> climbing = Zip::FromBytes(Pack({{"story", "once"}, {"../escaped", "x"}}));
  const FullDisk full;
  EXPECT_EQ(whole->ExtractTo(folder / "data"), Zip::Extracted::Unwritten);
  EXPECT_EQ(climbing->ExtractTo(folder / "data"), Zip::Extracted::Refused);
}

TEST(Zip, RefusesDamage) {
  std::string bytes = Pack({{"story", "once upon a time"}});
  // A zip archive keeps its directory at the end, so half of one cannot be opened.
  EXPECT_FALSE(Zip::FromBytes(bytes.substr(0, bytes.size() / 2)));
  // The text is found as it stands because Pack stores it uncompressed. The change leaves the
  // directory intact, so the archive opens and the entry's checksum fails on reading.
  bytes[bytes.find("upon")] = 'U';
  EXPECT_FALSE(Zip::FromBytes(bytes)->Read("story"));
}

// An archive from a file is read as its entries are, and an entry that proves damaged only after some blocks replaces
// nothing and leaves nothing behind.
TEST(Zip, ReadsAFileAsItGoesAndKeepsWhatADamagedEntryWouldReplace) {
  const TempFolder folder;
  const std::string story(100000, 's');
  std::string bytes = Pack({{"Static/cover", "once"}, {"Static/story", story}});
  ASSERT_TRUE(Files::Write(folder / "whole.zip", bytes));
  EXPECT_EQ(Zip::FromFile(folder / "whole.zip")->ExtractTo(folder / "data"), Zip::Extracted::Whole);
  EXPECT_EQ(Files::Read(folder / "data/Static/story"), story);

  // Turns the very last byte of the story, so the damage shows only after the rest has been read.
  bytes[bytes.find(story) + story.size() - 1] = 'S';
  ASSERT_TRUE(Files::Write(folder / "damaged.zip", bytes));
  EXPECT_EQ(Zip::FromFile(folder / "damaged.zip")->ExtractTo(folder / "data"), Zip::Extracted::Refused);
  EXPECT_EQ(Files::Read(folder / "data/Static/story"), story);
  // Just the cover and the old story: a partly written file would be a third.
  EXPECT_EQ(Files::List(folder / "data/Static").size(), 2);

  ASSERT_TRUE(Files::Write(folder / "empty.zip", ""));
  for (const char* file : {"empty.zip", "missing.zip"}) EXPECT_FALSE(Zip::FromFile(folder / file)) << file;
}

}  // namespace
}  // namespace pelmora
