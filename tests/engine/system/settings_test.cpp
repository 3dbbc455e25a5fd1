/*
 * Lays one settings file over another in a temporary asset folder and reads the merged result by
 * dotted paths.
 */
#include "engine/system/settings.h"

#include <gmock/gmock.h>

#include "engine/net/web_request.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

class SettingsTest : public testing::Test {
 protected:
  SettingsTest() {
    Assets::SetRoot(folder / "my game #1 100%");
    Files::Write(Assets::PathOf("data/settings.json"), R"({"links":{"key":"","flag":"file://{assets}/flag"}})");
  }

  void Overlay(const std::string& text) const {
    Files::Write(folder / "mine.json", text);
    Settings::Overlay(folder / "mine.json");
  }

  TempFolder folder;
};

TEST_F(SettingsTest, AFileChangesOnlyWhatItNamesAndShippedAddressesWorkInAnyFolder) {
  Overlay(R"({"links":{"key":"abc"}})");
  EXPECT_EQ(Settings::Text("links.key"), "abc");
  // links.key is a text, so a path that goes on below it gives an empty text and does not throw.
  EXPECT_EQ(Settings::Text("links.key.deeper"), "");
  Files::Write(Assets::PathOf("flag"), "stripes");
  // The overlay named only links.key, so its neighbour in the same object keeps the shipped value.
  EXPECT_EQ(WebRequest::GetNow(Settings::Text("links.flag")).body, "stripes");
}

TEST_F(SettingsTest, ABadFileGetsOneClearLine) {
  const auto says = [](const char* text) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
  };
  EXPECT_THAT([&] { Settings::Overlay(folder / "absent.json"); }, says("cannot read"));
  EXPECT_THAT([&] { Overlay("{"); }, says("mine.json is not a JSON object"));
  EXPECT_THAT([&] { Overlay(R"({"links":{"key":5}})"); }, says("links.key must be a text"));
}

}  // namespace
}  // namespace pelmora
