/*
 * Reads the text in one pass by eating it from the front: the helpers shorten the view they are
 * given, and the main loop ends when nothing is left.
 */
#include "engine/data/csv.h"

#include <algorithm>

namespace pelmora {
namespace {

bool Skip(std::string_view& text, std::string_view expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(expected.size());
  return true;
}

// With no stop left, it takes the whole rest.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

std::string TakeCell(std::string_view& text) {
  std::string cell;
  if (Skip(text, "\"")) {
    cell = TakeUntil(text, "\"");
    while (Skip(text, "\"\"")) cell.append("\"").append(TakeUntil(text, "\""));
    Skip(text, "\"");
    // A CRLF inside quotes becomes a plain line feed.
    std::erase(cell, '\r');
  }
  // Takes an unquoted cell, or whatever stands between a closing quote and the next comma or line
  // end.
  return cell.append(TakeUntil(text, ",\r\n"));
}

}  // namespace

std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  Skip(text, kByteOrderMark);
  std::vector<std::vector<std::string>> rows;
  while (!text.empty()) {
    if (static_cast<unsigned char>(text.front()) < ' ') {
      text.remove_prefix(1);
      continue;
    }
    std::vector<std::string>& row = rows.emplace_back();
    row.push_back(TakeCell(text));
    while (Skip(text, ",")) row.push_back(TakeCell(text));
  }
  return rows;
}

}  // namespace pelmora
