/*
 * Percent-escapes text byte by byte; the three public functions differ in the punctuation that
 * they let through.
 */
#include "engine/net/address.h"

#include <fmt/core.h>

#include <cctype>

namespace pelmora {
namespace {

std::string EscapeAllBut(std::string_view text, std::string_view punctuation) {
  std::string escaped;
  for (const char c : text) {
    // `std::isalnum` is undefined for a negative `char`, hence the cast. A UTF-8 "é" becomes
    // "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    const bool isPlain = std::isalnum(byte) != 0 || punctuation.find(c) != std::string_view::npos;
    escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace

// With "%" let through, "%20" stays as it is; `EscapeAddressPart` makes it "%2520".
std::string EscapeAddress(std::string_view address) { return EscapeAllBut(address, "-._~:/?#[]@!$&'()*+,;=%"); }

std::string EscapeAddressPart(std::string_view value) { return EscapeAllBut(value, "-._~"); }

std::string EscapeAddressPath(std::string_view path) { return EscapeAllBut(path, "-._~/"); }

}  // namespace pelmora
