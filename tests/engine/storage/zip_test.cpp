#include "engine/storage/zip.h"

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "support/pack.h"

namespace pelmora {
namespace {

TEST(Zip, UnpacksFilesButNoneThatClimbOut) {
  const TempFolder folder;
  EXPECT_TRUE(Zip::FromBytes(Pack({{"Static/", ""}, {"Static/story", "once"}}))->ExtractTo(folder / "data"));
  EXPECT_EQ(Files::Read(folder / "data/Static/story"), "once");
  EXPECT_FALSE(Zip::FromBytes(Pack({{"../escaped", "x"}, {folder / "escaped", "x"}}))->ExtractTo(folder / "data"));
  EXPECT_FALSE(Files::Exists(folder / "escaped"));
}

TEST(Zip, UnpacksItsOwnFolderOnlyAndOnlyIntoItsOwn) {
  const TempFolder folder;
  const std::optional<Zip> archive = Zip::FromBytes(
      Pack({{"Static/story", "once"}, {"Static/../saves.db", "x"}, {"saves.db", "x"}, {"Statics", "x"}}));
  EXPECT_FALSE(archive->ExtractTo(folder / "data/Static", "Static/"));
  EXPECT_EQ(Files::Read(folder / "data/Static/story"), "once");
  EXPECT_FALSE(Files::Exists(folder / "data/saves.db"));
  EXPECT_EQ(Files::List(folder / "data/Static").size(), 1);
}

TEST(Zip, RefusesDamage) {
  std::string bytes = Pack({{"story", "once upon a time"}});
  EXPECT_FALSE(Zip::FromBytes(bytes.substr(0, bytes.size() / 2)));
  bytes[bytes.find("upon")] = 'U';
  EXPECT_FALSE(Zip::FromBytes(bytes)->Read("story"));
}

}  // namespace
}  // namespace pelmora
