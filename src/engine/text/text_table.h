#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace pelmora {

// Every text that the player reads, by key and language. It is loaded from CSV: a header row that names the languages,
// then a key and its texts on each row, where "\n" stands for a line break.
class TextTable {
 public:
  // The preference that keeps the name of the language last selected.
  static constexpr std::string_view kLanguageKey = "Language";
  // What the loader is asked for when a text is needed before anything was loaded: the file of the stored language.
  static constexpr std::string_view kStoredLanguageFile = "Localization";

  // The loader gives the CSV text of a language. Until one is set, the table reads the shipped English texts.
  static void SetLoader(std::function<std::string(const std::string& language)> loader);
  // Merging keeps the keys and languages that the table already holds.
  static void Load(std::string_view csv, bool merge = false);

  // Asks the loader for a language that the table lacks. A change is stored and announced.
  static void Select(const std::string& language);
  static std::string Language();
  // Whether the language is written from right to left, so that rows which have a reading order run the other way.
  static bool ReadsRightToLeft();
  static Signal<>& Changed();

  // The text in the current language; failing that, in the first language; for an unknown key, the key itself.
  static std::string Get(std::string_view key);
  static bool Has(std::string_view key);
};

}  // namespace pelmora
