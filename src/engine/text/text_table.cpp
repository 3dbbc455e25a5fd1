/*
 * Keeps the texts of a CSV table by key, with one slot per language, and gives out the slot of the
 * current language. `Get` and `Has` load the table through the loader when first needed, and
 * `Select` asks the loader again for a language that has no column yet. The table is shared by the
 * whole process, while the selection lies in a run record, with the stored preference behind it.
 */
#include "engine/text/text_table.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/text.h"
#include "engine/data/csv.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/system/run_records.h"

namespace pelmora {
namespace {

constexpr std::string_view kDefaultLanguage = "English";
constexpr std::string_view kRightToLeft[] = {"Arabic", "Hebrew", "Persian", "Urdu"};

std::string ReadShippedEnglish(const std::string& /*language*/) {
  return Assets::ReadText("text/Localization.csv").value_or("");
}

struct Table {
  // The number of languages when there is no such column.
  size_t ColumnOf(std::string_view language) const {
    return std::ranges::find(languages, language) - languages.begin();
  }

  std::function<std::string(const std::string&)> loader = ReadShippedEnglish;
  std::vector<std::string> languages;
  // The texts of a key stand in the order of `languages`. They can be fewer, since a merge that
  // adds a language lengthens only the rows it touches.
  std::map<std::string, std::vector<std::string>, std::less<>> texts;
  bool isLoaded = false;
};

// The texts stay for the process; the language is chosen again by each run, from its own saves.
struct Selection {
  std::string language;
};

std::string& Selected() { return RunRecords::Of<Selection>().language; }

Table& TheTable() {
  static Table table;
  return table;
}

const Table& LoadedTable() {
  Table& table = TheTable();
  if (!table.isLoaded) TextTable::Load(table.loader(std::string(TextTable::kStoredLanguageFile)), /*merge=*/true);
  return table;
}

}  // namespace

void TextTable::SetLoader(std::function<std::string(const std::string&)> loader) {
  TheTable().loader = std::move(loader);
  TheTable().isLoaded = false;
}

void TextTable::Load(std::string_view csv, bool merge) {
  Table& table = TheTable();
  // Set before parsing, so that an empty or unusable CSV is not asked for again at each lookup.
  table.isLoaded = true;
  const std::vector<std::vector<std::string>> rows = ParseCsv(csv);
  if (rows.empty() || rows.front().size() < 2) return;
  if (!merge) {
    table.languages.clear();
    table.texts.clear();
  }

  std::vector<size_t> columns;
  for (size_t cell = 1; cell < rows.front().size(); ++cell) {
    const std::string language = Trim(rows.front()[cell]);
    // Maps the cells of this CSV to slots of the table: if English and French are held, a header
    // with French and German gives 1 and 2, and German is appended.
    columns.push_back(table.ColumnOf(language));
    if (columns.back() == table.languages.size()) table.languages.push_back(language);
  }
  for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
    if (row->size() < 2 || row->front().empty()) continue;
    std::vector<std::string>& texts = table.texts[ReplaceAll(row->front(), "\\n", "\n")];
    texts.resize(table.languages.size());
    for (size_t i = 0; i < columns.size(); ++i) {
      // A cell that the row lacks becomes an empty text, even over one that the table held before
      // the merge.
      texts[columns[i]] = i + 1 < row->size() ? ReplaceAll((*row)[i + 1], "\\n", "\n") : "";
    }
  }
}

void TextTable::Select(const std::string& language) {
  Table& table = TheTable();
  // Comes before the comparison below, so that selecting the current language again still fetches
  // its missing column.
  if (table.ColumnOf(language) == table.languages.size()) Load(table.loader(language), /*merge=*/true);
  if (Selected() == language) return;
  Selected() = language;
  Prefs::SetString(kLanguageKey, language);
  Changed().Post();
}

std::string TextTable::Language() {
  const std::string& selected = Selected();
  return selected.empty() ? Prefs::GetString(kLanguageKey, kDefaultLanguage) : selected;
}

bool TextTable::ReadsRightToLeft() { return std::ranges::find(kRightToLeft, Language()) != std::end(kRightToLeft); }

Signal<>& TextTable::Changed() {
  static Signal<> changed;
  return changed;
}

std::string TextTable::Get(std::string_view key) {
  const Table& table = LoadedTable();
  const auto found = table.texts.find(key);
  if (found == table.texts.end()) return std::string(key);
  const std::vector<std::string>& texts = found->second;
  const size_t column = table.ColumnOf(Language());
  // `front` exists for any key found, because `Load` takes no rows unless the header names a
  // language.
  return column < texts.size() && !texts[column].empty() ? texts[column] : texts.front();
}

bool TextTable::Has(std::string_view key) { return LoadedTable().texts.contains(key); }

}  // namespace pelmora
