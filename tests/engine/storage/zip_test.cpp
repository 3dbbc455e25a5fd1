#include "engine/storage/zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <map>

#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

std::string Pack(const std::map<std::string, std::string>& entries) {
  const TempFolder folder;
  zip_t* archive = zip_open((folder / "a.zip").c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    const zip_int64_t index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  return Files::Read(folder / "a.zip").value();
}

TEST(Zip, UnpacksFilesButNoneThatClimbOut) {
  const TempFolder folder;
  EXPECT_TRUE(Zip::FromBytes(Pack({{"Static/", ""}, {"Static/story", "once"}}))->ExtractTo(folder / "data"));
  EXPECT_EQ(Files::Read(folder / "data/Static/story"), "once");
  EXPECT_FALSE(Zip::FromBytes(Pack({{"../escaped", "x"}, {folder / "escaped", "x"}}))->ExtractTo(folder / "data"));
  EXPECT_FALSE(Files::Exists(folder / "escaped"));
}

TEST(Zip, RefusesDamage) {
  std::string bytes = Pack({{"story", "once upon a time"}});
  EXPECT_FALSE(Zip::FromBytes(bytes.substr(0, bytes.size() / 2)));
  bytes[bytes.find("upon")] = 'U';
  EXPECT_FALSE(Zip::FromBytes(bytes)->Read("story"));
}

}  // namespace
}  // namespace pelmora
