/*
 * Holds each supported language's text table against the English one, and the English one against
 * the keys that the sources name. A table is read from its CSV files into a map from key to text.
 * The needed keys come from scanning src and assets for string literals and expanding those that
 * stand for several keys. Both tests take keys out of a map as they match them, so whatever
 * remains is surplus and fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/data/csv.h"
#include "engine/storage/files.h"
#include "events/iq/combo_data.h"
#include "foundation/localisation/localize_service.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

// A notification picks one of its texts by a number from 1 to this.
constexpr int kNotificationVariants = 3;

fs::path SourcePath(const char* name) { return fs::path(PELMORA_SOURCE_DIR) / name; }

// Reads the source files, because the built tables no longer show a key that was defined twice.
Texts ReadTexts(SystemLanguage language) {
  Texts texts;
  for (const fs::path& file : Files::List(SourcePath("assets/text") / EnumName(language))) {
    for (const std::vector<std::string>& row : ParseCsv(Files::Read(file).value_or(""))) {
      // A text with commas arrives as several cells, so those after the key are joined again:
      // key,a,b gives the text "a,b".
      const std::string text = Join({row.begin() + 1, row.end()}, ",");
      EXPECT_NE(Trim(text), "") << file << " has no text for " << row[0];
      // One map takes all files of the language, so a key repeated in another file is caught too;
      // the first text stays.
      EXPECT_TRUE(texts.emplace(row[0], text).second) << file << " defines " << row[0] << " again";
    }
  }
  return texts;
}

// The first group of every match.
std::set<std::string> FindAll(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// Every "s_..." literal, and any other literal that is handed straight to a lookup.
std::set<std::string> KeysWrittenIn(const fs::path& folder) {
  // The lookahead keeps s_ inside the captured group. After a lookup any name counts, so
  // Localize("Play") gives Play.
  const std::regex literal(R"re((?:"(?=s_)|(?:\.key = |Localize\(|TextTable::Get\()")([\w{}]+)")re");
  const std::set<fs::path> extensions = {".h", ".cpp", ".json"};
  std::set<std::string> keys;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (!extensions.contains(file.extension())) continue;
    for (const std::string& line : Split(Files::Read(file).value_or(""), '\n')) {
      // The pattern is too slow to try on every line.
      const auto holds = [&line](const char* part) { return line.find(part) != std::string::npos; };
      // Each alternative of the pattern needs its own test here, or its keys go unseen.
      if (holds("\"s_") || holds(".key") || holds("Localize(") || holds("TextTable"))
        keys.merge(FindAll(line, literal));
    }
  }
  return keys;
}

std::set<std::string> KeysInUse() {
  std::set<std::string> written = KeysWrittenIn(SourcePath("src"));
  written.merge(KeysWrittenIn(SourcePath("assets")));

  std::set<std::string> keys;
  for (const std::string& key : written) {
    if (key == "s_combo_") {
      for (const TypeCombo combo : EnumValues<TypeCombo>()) keys.insert(key + ToLower(EnumName(combo)));
    } else if (key == "s_own_name_") {
      for (const SystemLanguage language : LocalizeService::SupportedLanguage()) keys.insert(key + EnumName(language));
    } else if (key.ends_with("{0}")) {
      // "s_x_{0}" becomes s_x_1, s_x_2 and s_x_3.
      for (int variant = 1; variant <= kNotificationVariants; ++variant) keys.insert(Format(key, variant));
    } else {
      keys.insert(key);
    }
  }
  // The languages' names are keys themselves, whether or not a literal spells them.
  for (const SystemLanguage language : LocalizeService::SupportedLanguage()) keys.insert(EnumName(language));
  return keys;
}

TEST(TextTables, EveryLanguageHasTheKeysAndPlaceholdersOfEnglish) {
  // Matches whole placeholders, but also an opening brace that is never closed and a stray closing
  // one, so a damaged {0} differs from English.
  const std::regex placeholder(R"((\{[^}]*\}?|\}))");
  const Texts english = ReadTexts(SystemLanguage::English);
  for (const SystemLanguage language : LocalizeService::SupportedLanguage()) {
    SCOPED_TRACE(EnumName(language));
    Texts texts = ReadTexts(language);
    std::vector<std::string> missing;
    for (const auto& [key, englishText] : english) {
      if (const auto row = texts.extract(key)) {
        // The sets ignore order and repeats, so a translation may move a placeholder.
        EXPECT_EQ(FindAll(row.mapped(), placeholder), FindAll(englishText, placeholder)) << key;
      } else {
        missing.push_back(key);
      }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(texts, testing::IsEmpty()) << "English lacks these";
  }
}

TEST(TextTables, EnglishHasExactlyTheKeysThatTheGameAsksFor) {
  Texts english = ReadTexts(SystemLanguage::English);
  for (const std::string& key : KeysInUse()) EXPECT_TRUE(english.erase(key)) << "English lacks " << key;
  EXPECT_THAT(english, testing::IsEmpty()) << "nothing asks for these";
}

}  // namespace
}  // namespace pelmora
