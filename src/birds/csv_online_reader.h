#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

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
  static std::vector<Row> ReadResource(std::string_view resource);
  static void SetOrAdd(Row& table, const std::string& key, std::string value) { table[key] = std::move(value); }
};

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

  int sheetID = 0;
  std::vector<ScanLevel> lsScanLevels;
  LevelType lsLevelType;
};

}  // namespace pelmora
