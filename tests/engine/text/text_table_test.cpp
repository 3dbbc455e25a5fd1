/*
 * Loads small tables of keys and languages and checks what a lookup returns, including the
 * fallbacks. The second test puts a loader in place of the text, to see which tables are asked for
 * and when.
 */
#include "engine/text/text_table.h"

#include <gmock/gmock.h>

#include "engine/storage/prefs.h"

namespace pelmora {
namespace {

TEST(TextTable, ReadsQuotesBreaksAndOddRows) {
  // A quoted field may hold commas, doubled quotes and line breaks, and its \r\n is read as \n. A
  // quote inside an unquoted field, as in 5" wide, is an ordinary character.
  TextTable::Load(
      "\xEF\xBB\xBFKey,English,German\r\n"
      "quoted,\"a, \"\"b\"\"\r\nc\",x\r\n"
      "\r\n"
      "\tbreak,one\\ntwo 5\" wide\n"
      "lonely\n"
      ",keyless\n"
      "twice,first,erst\n"
      "twice,second\n"
      "open,\"never closed");
  EXPECT_EQ(TextTable::Get("quoted"), "a, \"b\"\nc");
  EXPECT_EQ(TextTable::Get("break"), "one\ntwo 5\" wide");
  EXPECT_EQ(TextTable::Get("open"), "never closed");
  EXPECT_EQ(TextTable::Get("lonely"), "lonely");
  EXPECT_FALSE(TextTable::Has(""));
  TextTable::Select("German");
  EXPECT_EQ(TextTable::Get("quoted"), "x");
  // The later row for a key replaces the whole earlier one. It has no German text, so its English
  // one answers, not the first row's erst.
  EXPECT_EQ(TextTable::Get("twice"), "second");
}

TEST(TextTable, LoadsTheStoredLanguageLazilyAndOthersWhenSelected) {
  Prefs::SetString("Language", "German");
  std::vector<std::string> asked;
  TextTable::SetLoader([&](const std::string& language) {
    asked.push_back(language);
    return language == "French" ? "Key,English,French\nplay,Play,Jouer"
                                : "Key,English,German\nplay,Play,Los\nshop,Shop,Laden";
  });
  int changes = 0;
  TextTable::Changed().Listen({Owner::Forever(), [&] { ++changes; }});
  EXPECT_EQ(TextTable::Get("play"), "Los");

  TextTable::Select("French");
  TextTable::Select("French");
  EXPECT_EQ(TextTable::Get("play"), "Jouer");
  // The French table lacks this key, so the lookup falls back to the first table's English, not to
  // the German selected before.
  EXPECT_EQ(TextTable::Get("shop"), "Shop");
  EXPECT_EQ(Prefs::GetString("Language"), "French");
  EXPECT_EQ(changes, 1);
  // The first lookup asked for the main table, which already held German. French was not in it and
  // needed a load of its own, and selecting it again neither loaded nor announced anything.
  EXPECT_THAT(asked, testing::ElementsAre("Localization", "French"));
}

}  // namespace
}  // namespace pelmora
