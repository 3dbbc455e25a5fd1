#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/data/enum_names.h"
#include "engine/data/record.h"

namespace pelmora {

// Reading a field from a cell's text, and writing it back, for the types that have a text form: text, whole numbers,
// numbers, truth values and named enumerations (by name or number).
namespace csv_fields {

bool Parse(std::string_view text, std::string& field);
bool Parse(std::string_view text, bool& field);
bool Parse(std::string_view text, int& field);
bool Parse(std::string_view text, int64_t& field);
bool Parse(std::string_view text, float& field);
bool Parse(std::string_view text, double& field);
template <NamedEnum E>
bool Parse(std::string_view text, E& field) {
  if (const std::optional<E> named = ParseEnum<E>(text)) {
    field = *named;
    return true;
  }
  int value = 0;
  if (!Parse(text, value)) return false;
  field = static_cast<E>(value);
  return true;
}

std::string Text(const std::string& field);
std::string Text(bool field);
std::string Text(int field);
std::string Text(int64_t field);
std::string Text(float field);
std::string Text(double field);
template <NamedEnum E>
std::string Text(E field) {
  return EnumName(field);
}

template <class T>
concept Readable = requires(std::string_view text, T& field) {
  Parse(text, field);
  Text(field);
};

void LogType(const std::type_info& type);
void LogFault(const std::type_info& type, std::string_view name, std::string_view text);
void LogExtendData(std::string_view text);

// Calls `use(field)` on the field named `name`, when the record has a readable one by that name.
template <class T, class Use>
bool WithField(T& object, std::string_view wanted, Use&& use) {
  bool isFound = false;
  object.VisitFields([&](std::string_view names, auto&... fields) {
    const auto visit = [&](std::string_view name, auto& field) {
      if constexpr (Readable<std::remove_cvref_t<decltype(field)>>) {
        if (!isFound && name == wanted) {
          isFound = true;
          use(field);
        }
      }
    };
    (visit(record_detail::TakeName(names), fields), ...);
  });
  return isFound;
}

}  // namespace csv_fields

// Reads comma-separated tables, from text or from a hosted spreadsheet's export, into rows by column name.
class CSVOnlineReader {
 public:
  using Row = std::map<std::string, std::string>;

  static constexpr std::string_view TRIM_CHARS = "\"\r";
  // How long a spreadsheet may take to answer, in seconds.
  static constexpr double kTimeOut = 15;

  // The rows of sheet `gid` of the spreadsheet `sheet`, from the address in the setting "spreadsheets.base"; none,
  // after a log line, when the request fails. It waits for the answer.
  static std::vector<Row> ReadGSheet(std::string_view sheet, std::string_view gid);
  // The rows after the header line, with quoted fields; fields beyond the header's last column are dropped.
  static std::vector<Row> ReadNew(std::string_view data);
  // Split at commas and line ends, without quotes; an empty list for a missing or one-line text.
  static std::vector<Row> Read(std::optional<std::string_view> text);
  static void SetOrAdd(Row& table, const std::string& key, std::string value) { table[key] = std::move(value); }

  // Fills each field of the record whose name is a column of the row from its cell. A cell that does not read as its
  // field's type is logged and leaves the field as it was; fields of other types are left alone.
  template <class T>
  static T& Populate(T& object, const Row& row);
  template <class T>
  static T Create(const Row& row) {
    T object{};
    Populate(object, row);
    return object;
  }
  // By name; a missing field, or text that does not read as its type, sets nothing and gives false.
  template <class T>
  static bool SetFieldValue(T& object, std::string_view name, std::string_view value);
  template <class T>
  static std::optional<std::string> GetFieldValue(const T& object, std::string_view name);
  // A record's properties are the named members of its table, so these are the same look-up as the two above.
  template <class T>
  static bool SetPropertyValue(T& object, std::string_view name, std::string_view value) {
    return SetFieldValue(object, name, value);
  }
  template <class T>
  static std::optional<std::string> GetPropertyValue(const T& object, std::string_view name) {
    return GetFieldValue(object, name);
  }
  // Nothing is read this way: `Populate` is what fills a record from a row.
  template <class T>
  static void ApplyRowToObject(T& /*object*/, const Row& /*row*/) {}
};

template <class T>
T& CSVOnlineReader::Populate(T& object, const Row& row) {
  csv_fields::LogType(typeid(T));
  object.VisitFields([&](std::string_view names, auto&... fields) {
    const auto fill = [&](std::string_view name, auto& field) {
      if constexpr (csv_fields::Readable<std::remove_cvref_t<decltype(field)>>) {
        const auto cell = row.find(std::string(name));
        if (cell == row.end()) return;
        auto value = field;
        if (csv_fields::Parse(cell->second, value)) {
          field = std::move(value);
        } else {
          csv_fields::LogFault(typeid(T), name, cell->second);
        }
      }
    };
    (fill(record_detail::TakeName(names), fields), ...);
  });
  if (const auto extend = row.find("extend_data"); extend != row.end() && !extend->second.empty()) {
    csv_fields::LogExtendData(extend->second);
  }
  return object;
}

template <class T>
bool CSVOnlineReader::SetFieldValue(T& object, std::string_view name, std::string_view value) {
  bool isSet = false;
  csv_fields::WithField(object, name, [&](auto& field) {
    auto read = field;
    if (csv_fields::Parse(value, read)) {
      field = std::move(read);
      isSet = true;
    }
  });
  return isSet;
}

template <class T>
std::optional<std::string> CSVOnlineReader::GetFieldValue(const T& object, std::string_view name) {
  std::optional<std::string> text;
  csv_fields::WithField(object, name, [&](const auto& field) { text = csv_fields::Text(field); });
  return text;
}

// Which campaign levels bring each obstacle, as a spreadsheet lists them.
struct ScanLevel {
  int boomLevel = 0;
  int CageLevel = 0;
  int Sleep = 0;
  int Egg = 0;
  int LockStandLevel = 0;

  // Reads the columns in order; the first missing or unreadable one leaves it and the later ones at 0.
  static ScanLevel FromRow(const CSVOnlineReader::Row& row);
};

struct LevelType {
  std::vector<int> boomLevel, cageLevel, sleepLevel, eggLevel, lockStandLevel;
};

class GetTypeLevel {
 public:
  void LoadData(std::string_view dataID);
  void Soft();

  // The spreadsheet's document, as the tool scene gives it; the sheet is loaded by the id that a button passes.
  std::string docID;
  int sheetID = 0;
  std::vector<ScanLevel> lsScanLevels;
  LevelType lsLevelType;
};

}  // namespace pelmora
