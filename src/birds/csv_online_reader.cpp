/*
 * Turns comma-separated text into rows that map a column name to its cell, and converts cells to
 * and from typed values. ReadGSheet downloads a sheet's export and hands the body to ReadNew,
 * which understands quotes; Read is a plainer splitter. GetTypeLevel takes one scan from each
 * downloaded row, then regroups the scans by obstacle. The functions in csv_fields serve the
 * record templates of the header, and a Parse that returns false leaves the field as it was.
 */
#include "birds/csv_online_reader.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/net/web_request.h"
#include "engine/storage/assets.h"
#include "engine/system/settings.h"

namespace pelmora {
namespace {

// Strips quotes and carriage returns from both ends but keeps spaces. Text made up of those two
// characters alone gives an empty string.
std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(CSVOnlineReader::TRIM_CHARS);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(CSVOnlineReader::TRIM_CHARS);
  return std::string(text.substr(first, last - first + 1));
}

// Everything but letters, digits and "-._~" is sent as %XX, so that no argument can change the address.
std::string PercentEncoded(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += fmt::format("%{:02X}", byte);
    }
  }
  return out;
}

// The parts are views into the text, which must outlive them. The loop runs one step past the last
// character to close the final part: "a,,b" gives three parts, and an empty text gives one empty
// part.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == at) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

std::vector<CSVOnlineReader::Row> CSVOnlineReader::ReadGSheet(std::string_view sheet, std::string_view gid) {
  const std::string url =
      Settings::Text("spreadsheets.base") +
      fmt::format("spreadsheets/d/{0}/export?format=csv&id={0}&gid={1}", PercentEncoded(sheet), PercentEncoded(gid));
  Log::Debug("Load:\n{}", url);
  const WebResponse response = WebRequest::GetNow(url, {.timeout = kTimeOut, .httpOnly = true});
  if (!response.Succeeded()) {
    Log::Error("The spreadsheet {} could not be read: {}", sheet, response.error);
    return {};
  }
  return ReadNew(response.body);
}

std::vector<CSVOnlineReader::Row> CSVOnlineReader::ReadNew(std::string_view data) {
  // The added line end closes a last record that has none of its own.
  const std::string text = std::string(data) + "\n";
  std::vector<Row> rows;
  std::vector<std::string> header;
  Row row;
  std::string field;
  size_t column = 0;
  int line = 0;
  bool isQuoted = false;
  // The first record names the columns, and later cells go by position. Where two columns share a
  // name the first keeps the key, unlike in Read, where the later one overwrites it.
  const auto endField = [&] {
    if (line == 0) {
      header.push_back(Trimmed(field));
    } else if (column < header.size() && !row.contains(header[column])) {
      row[header[column]] = Trimmed(field);
    }
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Inside quotes a comma or line end falls through to the last branch and joins the cell, so
    // `line` counts records, not lines of text.
    if ((c == ',' || c == '\n') && !isQuoted) {
      endField();
      field.clear();
      isQuoted = false;
      if (c == '\n') {
        if (line != 0) rows.push_back(std::move(row));
        // A moved-from map has unspecified content, and endField skips names that the row already
        // contains, so the next row must start empty.
        row = {};
        column = 0;
        ++line;
      } else {
        ++column;
      }
    } else if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
      // A doubled quote stands for one literal quote and is tested before the single one, which
      // would toggle twice and lose it: "say ""hi"" now" reads say "hi" now.
      field += '"';
      ++i;
    } else if (c == '"' && i + 1 < text.size()) {
      isQuoted = !isQuoted;
    } else {
      field += c;
    }
  }
  return rows;
}

std::vector<CSVOnlineReader::Row> CSVOnlineReader::Read(std::optional<std::string_view> text) {
  if (!text) {
    Log::Error("[ReadData] Read data null");
    return {};
  }
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text->size(); ++i) {
    // Either character ends a line, so a CR LF pair leaves an empty line between two real ones;
    // the test of the first cell below skips it, along with rows whose first cell is empty.
    if (i == text->size() || (*text)[i] == '\n' || (*text)[i] == '\r') {
      lines.push_back(text->substr(start, i - start));
      start = i + 1;
    }
  }
  if (lines.size() < 2) return {};
  const std::vector<std::string_view> header = Split(lines[0], ',');
  std::vector<Row> rows;
  for (size_t l = 1; l < lines.size(); ++l) {
    const std::vector<std::string_view> cells = Split(lines[l], ',');
    if (cells.empty() || cells[0].empty()) continue;
    Row row;
    for (size_t j = 0; j < header.size() && j < cells.size(); ++j) row[Trimmed(header[j])] = std::string(cells[j]);
    rows.push_back(std::move(row));
  }
  return rows;
}

ScanLevel ScanLevel::FromRow(const CSVOnlineReader::Row& row) {
  ScanLevel scan;
  const std::pair<std::string_view, int*> columns[] = {{"Boom", &scan.boomLevel},
                                                       {"CageLevel", &scan.CageLevel},
                                                       {"Sleep Level", &scan.Sleep},
                                                       {"Egg Level", &scan.Egg},
                                                       {"LockStandLevel", &scan.LockStandLevel}};
  for (const auto& [name, value] : columns) {
    const auto found = row.find(std::string(name));
    if (found == row.end()) break;
    const std::string& cell = found->second;
    int read = 0;
    // The whole cell must be a number: "12x" reads 12 but stops at the x, so the end is compared
    // too. The local keeps such a partial value out of the scan.
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), read);
    if (error != std::errc() || end != cell.data() + cell.size()) break;
    *value = read;
  }
  return scan;
}

void GetTypeLevel::LoadData(std::string_view dataID) {
  lsScanLevels.clear();
  for (const CSVOnlineReader::Row& row : CSVOnlineReader::ReadGSheet(dataID, std::to_string(sheetID))) {
    lsScanLevels.push_back(ScanLevel::FromRow(row));
  }
  Soft();
}

// Turns rows into columns: each scan adds one number to all five lists, so an index means the same
// scan in each of them.
void GetTypeLevel::Soft() {
  for (const ScanLevel& scan : lsScanLevels) {
    lsLevelType.boomLevel.push_back(scan.boomLevel);
    lsLevelType.cageLevel.push_back(scan.CageLevel);
    lsLevelType.sleepLevel.push_back(scan.Sleep);
    lsLevelType.eggLevel.push_back(scan.Egg);
    lsLevelType.lockStandLevel.push_back(scan.LockStandLevel);
  }
}

}  // namespace pelmora

namespace pelmora::csv_fields {
namespace {

// A cell's text without the spaces around it.
std::string_view Bare(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

template <class Number>
bool ParseNumber(std::string_view text, Number& field) {
  text = Bare(text);
  // from_chars accepts no plus sign, so one is dropped first: " +7 " reads 7. For a whole number
  // "7.5" stops at the point and fails, as does a value beyond the type's range.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  field = value;
  return true;
}

}  // namespace

bool Parse(std::string_view text, std::string& field) {
  field = std::string(text);
  return true;
}

bool Parse(std::string_view text, bool& field) {
  std::string lower(Bare(text));
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower != "true" && lower != "false") return false;
  field = lower == "true";
  return true;
}

bool Parse(std::string_view text, int& field) { return ParseNumber(text, field); }
bool Parse(std::string_view text, int64_t& field) { return ParseNumber(text, field); }
bool Parse(std::string_view text, float& field) { return ParseNumber(text, field); }
bool Parse(std::string_view text, double& field) { return ParseNumber(text, field); }

std::string Text(const std::string& field) { return field; }
std::string Text(bool field) { return field ? "true" : "false"; }
std::string Text(int field) { return std::to_string(field); }
std::string Text(int64_t field) { return std::to_string(field); }
// Gives the shortest digits that read back as the same value, 0.1 where std::to_string would give
// 0.100000.
std::string Text(float field) { return fmt::format("{}", field); }
std::string Text(double field) { return fmt::format("{}", field); }

void LogType(const std::type_info& type) { Log::Info("{}", TypeName(type)); }

void LogFault(const std::type_info& type, std::string_view name, std::string_view text) {
  Log::Warning("{}.{} cannot take \"{}\"", TypeName(type), name, text);
}

void LogExtendData(std::string_view text) { Log::Info("extend_data: {}", text); }

}  // namespace pelmora::csv_fields
