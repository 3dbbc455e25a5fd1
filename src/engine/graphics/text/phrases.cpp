#include "engine/graphics/text/phrases.h"

#include <glib.h>

#include <optional>
#include <string_view>

namespace pelmora {
namespace {

constexpr std::string_view kWordJoiner = "\u2060";
constexpr std::u32string_view kClosing = U"、。，．,.！？!?：；:;」』）)】〉》〕]}…‥・%％";
constexpr std::u32string_view kOpening = U"「『（(【〈《〔[{";

enum class Kind { Space, Hiragana, Katakana, Han, Opening, Closing, Digit, Other };

Kind KindOf(gunichar character) {
  constexpr gunichar kLongVowelMark = 0x30FC;
  if (g_unichar_isspace(character)) return Kind::Space;
  if (character == kLongVowelMark) return Kind::Katakana;
  if (kClosing.find(static_cast<char32_t>(character)) != std::u32string_view::npos) return Kind::Closing;
  if (kOpening.find(static_cast<char32_t>(character)) != std::u32string_view::npos) return Kind::Opening;
  if (g_unichar_isdigit(character)) return Kind::Digit;
  switch (g_unichar_get_script(character)) {
    case G_UNICODE_SCRIPT_HIRAGANA: return Kind::Hiragana;
    case G_UNICODE_SCRIPT_KATAKANA: return Kind::Katakana;
    case G_UNICODE_SCRIPT_HAN: return Kind::Han;
    default: return Kind::Other;
  }
}

bool IsEastAsian(Kind kind) { return kind == Kind::Hiragana || kind == Kind::Katakana || kind == Kind::Han; }

// Whether the two neighbours must stay on one line.
bool BelongTogether(Kind before, Kind after, bool isJapanese) {
  if (before == Kind::Space || after == Kind::Space) return false;
  if (after == Kind::Closing || before == Kind::Opening) return true;
  if (before == Kind::Closing || after == Kind::Opening) return false;
  // A number stays with what it counts, and Latin words are the shaper's own business.
  if (after == Kind::Digit) return isJapanese && before != Kind::Hiragana;
  if (before == Kind::Digit) return true;
  if (before == Kind::Other || after == Kind::Other) return false;
  if (!isJapanese) return false;
  // A phrase ends where its kana give way to the next word's kanji or katakana.
  return !(before == Kind::Hiragana && after != Kind::Hiragana);
}

}  // namespace

std::string JoinPhrases(std::string_view text, bool isJapanese) {
  std::string joined;
  joined.reserve(text.size() * 2);
  const char* const end = text.data() + text.size();
  std::optional<Kind> before;
  for (const char* at = text.data(); at < end;) {
    const char* const next = g_utf8_find_next_char(at, end);
    const char* const stop = next ? next : end;
    const gunichar character = g_utf8_get_char_validated(at, stop - at);
    const Kind kind = character < 0x110000 ? KindOf(character) : Kind::Other;
    if (before && (IsEastAsian(*before) || IsEastAsian(kind)) && BelongTogether(*before, kind, isJapanese)) {
      joined += kWordJoiner;
    }
    joined.append(at, stop);
    before = kind;
    at = stop;
  }
  return joined;
}

}  // namespace pelmora
