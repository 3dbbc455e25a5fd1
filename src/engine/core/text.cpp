/*
 * Works on UTF-8 text by scanning it directly, leaving only the change of case to GLib. Counting
 * and slicing by character rest on telling lead bytes from continuation bytes, while splitting,
 * joining and replacing compare plain bytes. The number parsers share one template, which pattern
 * filling also uses to read the index between braces.
 */
#include "engine/core/text.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace pelmora {
namespace {

using GlibText = std::unique_ptr<gchar, decltype(&g_free)>;

// A continuation byte has the form 10xxxxxx, so masking with 0xC0 gives 0x80. "é" is C3 A9: the
// first byte counts, the second does not.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The counter goes down only at the start of a character, so the cut never falls inside one. "aéb"
// without its first 2 gives "b"; a text with no more characters than that gives an empty view.
std::string_view WithoutFirst(std::string_view text, size_t characters) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (StartsCharacter(text[at]) && characters-- == 0) return text.substr(at);
  }
  return {};
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// GLib needs valid UTF-8, so broken bytes are replaced first. Both calls return buffers that the
// caller must free, and the result is copied into a string before its buffer goes.
std::string ChangeCase(std::string_view text, gchar* (*change)(const gchar*, gssize)) {
  const GlibText valid(g_utf8_make_valid(std::string(text).c_str(), -1), &g_free);
  return GlibText(change(valid.get(), -1), &g_free).get();
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // `from_chars` takes no leading plus. "+5" becomes "5", but "+-5" keeps its plus and so fails
  // below instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // Stopping early is a failure, as with "12px". The last test refuses "inf" and "nan", which
  // `from_chars` accepts for floating types.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

size_t Utf8Length(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

// The slice is the tail less whatever follows its first `count` characters. For "héllo", 1, 3 the
// tail "éllo" has 5 bytes and the rest "o" has 1, which leaves the 4 bytes of "éll".
std::string Utf8Substr(std::string_view text, size_t first, size_t count) {
  const std::string_view tail = WithoutFirst(text, first);
  return std::string(tail.substr(0, tail.size() - WithoutFirst(tail, count).size()));
}

std::string ToUpper(std::string_view text) { return ChangeCase(text, g_utf8_strup); }

std::string ToLower(std::string_view text) { return ChangeCase(text, g_utf8_strdown); }

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last separator is a piece even when empty: "a," gives "a" and "", and an
  // empty text gives one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever, hence the guard. Text already replaced is not
  // searched again, so "a" to "aa" ends.
  for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string WithThousands(int64_t number, std::string_view separator) {
  constexpr size_t kGroup = 3;
  std::string text = std::to_string(number);
  const size_t sign = number < 0 ? 1 : 0;
  // Working from the right keeps the earlier positions valid. -1234567 becomes "-1234,567", then
  // "-1,234,567"; counting the sign keeps "-123" from becoming "-,123".
  for (size_t end = text.size(); end > sign + kGroup; end -= kGroup) text.insert(end - kGroup, separator);
  return text;
}

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  while (!pattern.empty()) {
    const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    const std::optional<size_t> index =
        close == std::string_view::npos ? std::nullopt : ParseNumber<size_t>(pattern.substr(1, close - 1));
    if (index && *index < values.size()) {
      text += values[*index];
      pattern.remove_prefix(close + 1);
    } else {
      // Only one character is passed over, so a brace further in still gets its chance: "{{0}}"
      // with the value "a" gives "{a}".
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace pelmora
