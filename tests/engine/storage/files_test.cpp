/*
 * Checks that file writes either succeed or leave no trace, that names from outside cannot lead
 * out of a folder, and that asset reads log their failures sparingly. The tests work in a
 * temporary folder, which the asset tests set as the asset root, and count log lines through a
 * capture.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>

#include "engine/storage/assets.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

TEST(Files, AFailedWriteLeavesNothingBehind) {
  const TempFolder folder;
  ASSERT_TRUE(Files::Write(folder / "inner/file", std::string(40'000, '\0')));
  // The target is a folder, so the write must fail. List leaves out subfolders, so a half-written
  // file beside "inner" would be the one thing it shows.
  EXPECT_FALSE(Files::Write(folder / "inner", "a folder is in the way"));
  EXPECT_THAT(Files::List(folder.Path()), testing::IsEmpty());
  EXPECT_EQ(Files::Read(folder / "inner/file")->size(), 40'000u);
  EXPECT_FALSE(Files::Read(folder / "inner"));
}

TEST(Files, OutsideNamesStayInsideTheFolder) {
  // "..c" is an ordinary name that merely starts with dots. The refused names below mean the
  // folder itself, climb above it or are absolute.
  EXPECT_EQ(Files::Inside("/data", "a/../b/..c"), "/data/b/..c");
  for (const char* name : {"", ".", "a/..", "..", "../x", "a/../../x", "/etc/x"}) {
    EXPECT_FALSE(Files::Inside("/data", name)) << name;
  }
}

TEST(Assets, AMissingOrBrokenOneIsLoggedOnce) {
  const TempFolder folder;
  const LogCapture log;
  Assets::SetRoot(folder.Path());
  Files::Write(folder / "broken.json", "{");
  // The second round fails in the same way but must add no line.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Assets::ReadText("missing.txt"));
    EXPECT_TRUE(Assets::ReadJson("broken.json").IsNull());
  }
  EXPECT_EQ(log.Count("missing.txt"), 1);
  EXPECT_EQ(log.Count("broken.json"), 1);
}

// A file that may or may not be shipped is no error when absent, but one that is there and cannot be read still is.
TEST(Assets, AnOptionalOneIsLoggedOnlyWhenThereAndUnreadable) {
  const TempFolder folder;
  const LogCapture log;
  Assets::SetRoot(folder.Path());
  Files::Write(folder / "kept.txt", "words");
  std::filesystem::create_directories(folder / "folder.txt");
  EXPECT_FALSE(Assets::ReadTextIfShipped("absent.txt"));
  EXPECT_EQ(Assets::ReadTextIfShipped("kept.txt"), "words");
  EXPECT_FALSE(Assets::ReadTextIfShipped("folder.txt"));
  EXPECT_EQ(log.Count("absent.txt"), 0);
  EXPECT_EQ(log.Count("folder.txt"), 1);
}

}  // namespace
}  // namespace pelmora
