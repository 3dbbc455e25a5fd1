#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// Length and slices in characters, not bytes.
size_t Utf8Length(std::string_view text);
std::string Utf8Substr(std::string_view text, size_t first, size_t count = std::string_view::npos);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string Trim(std::string_view text);
// Keeps empty pieces: there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// None unless the whole text, blanks around it apart, is a finite decimal number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// 1234567 as "1,234,567".
std::string WithThousands(int64_t number, std::string_view separator = ",");

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& values);
// Fills "{0} of {1}" in a pattern known only at run time, such as a translation. Braces that name no value stay as
// they are, so a faulty pattern never throws.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FillPattern(pattern, {fmt::format("{}", args)...});
}

}  // namespace pelmora
