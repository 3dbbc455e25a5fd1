/*
 * Checks the system language, the id kept for each data folder, and which addresses may be opened.
 */
#include "engine/system/device.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/temp_folder.h"

namespace pelmora {
namespace {

TEST(Device, ReadsTheLanguageFromTheLocale) {
  // These take precedence over LANG, so one left set would hide the values tried below.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
  for (const auto& [locale, language] :
       {std::pair{"de_AT.UTF-8", "German"}, {"zh", "Chinese"}, {"nl_NL", "Unknown"}, {"C.UTF-8", "Unknown"}}) {
    setenv("LANG", locale, 1);
    EXPECT_EQ(Device::SystemLanguage(), language);
  }
}

TEST(Device, EachDataFolderKeepsAnIdOfItsOwn) {
  const TempFolder folder;
  const auto idOf = [&](const char* install) {
    Device::SetDataFolder(folder / install);
    return Device::Id();
  };
  const std::string first = idOf("one");
  EXPECT_NE(idOf("two"), first);
  // Going back to the first folder must bring back its id, so the id belongs to the folder and is
  // not made anew at each switch.
  EXPECT_EQ(idOf("one"), first);
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
  // A local file, a text that looks like a program option and an empty one must all be dropped.
  for (const char* url : {"file:///bin/sh", "--help", "https://example.com/", ""}) Device::OpenUrl(url);
  EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre("https://example.com/"));
}

}  // namespace
}  // namespace pelmora
