#include "engine/graphics/text/phrases.h"

#include <glib.h>
#include <unicode/ubrk.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/late_library.h"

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

// The Unicode library is opened at the first Chinese or Japanese text, not at launch.
struct UnicodeLibrary {
  LateLibrary library{"libicuuc.so." PELMORA_LATE_NAME(U_ICU_VERSION_MAJOR_NUM)};
  PELMORA_LATE_FUNCTION(library, u_strFromUTF8);
  PELMORA_LATE_FUNCTION(library, ubrk_open);
  PELMORA_LATE_FUNCTION(library, ubrk_first);
  PELMORA_LATE_FUNCTION(library, ubrk_next);
  PELMORA_LATE_FUNCTION(library, ubrk_close);
};

// None where it cannot be opened.
const UnicodeLibrary* TheUnicodeLibrary() { return LateLibrary::OpenOnce<UnicodeLibrary>(); }

// Where each word of the text starts, by character (not byte), from the Unicode library's dictionary of Chinese and
// Japanese words. Empty when the text cannot be read; then only the rules above decide.
std::vector<bool> WordStarts(std::string_view text, bool isJapanese) {
  const UnicodeLibrary* const unicode = TheUnicodeLibrary();
  if (!unicode) return {};
  UErrorCode status = U_ZERO_ERROR;
  int32_t units = 0;
  unicode->u_strFromUTF8(nullptr, 0, &units, text.data(), static_cast<int32_t>(text.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return {};
  std::u16string wide(static_cast<size_t>(units), u'\0');
  status = U_ZERO_ERROR;
  unicode->u_strFromUTF8(wide.data(), units, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status)) return {};

  UBreakIterator* const words = unicode->ubrk_open(UBRK_WORD, isJapanese ? "ja" : "zh", wide.data(), units, &status);
  if (U_FAILURE(status)) return {};
  std::vector<bool> isStartOfUnit(static_cast<size_t>(units) + 1, false);
  for (int32_t at = unicode->ubrk_first(words); at != UBRK_DONE; at = unicode->ubrk_next(words))
    isStartOfUnit[static_cast<size_t>(at)] = true;
  unicode->ubrk_close(words);

  // From UTF-16 units to characters: a pair of surrogates is one character.
  std::vector<bool> starts;
  for (size_t unit = 0; unit < wide.size(); ++unit) {
    starts.push_back(isStartOfUnit[unit]);
    if (U16_IS_LEAD(wide[unit]) && unit + 1 < wide.size() && U16_IS_TRAIL(wide[unit + 1])) ++unit;
  }
  return starts;
}

// Marks, by character, those that continue one of the given words: the game's own names and terms that the dictionary
// does not know ("方块", "通行证", a character's name).
void KeepWordsWhole(std::string_view text, std::string_view words, std::vector<bool>& starts) {
  std::vector<size_t> characterAt(text.size() + 1, 0);
  size_t count = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    characterAt[at] = count;
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) ++count;
  }
  characterAt[text.size()] = count;
  if (starts.size() < count) return;
  for (size_t from = 0; from < words.size();) {
    const size_t to = std::min(words.find(' ', from), words.size());
    const std::string_view word = words.substr(from, to - from);
    from = to + 1;
    if (word.empty()) continue;
    for (size_t found = text.find(word); found != std::string_view::npos; found = text.find(word, found + 1)) {
      // The character after the word's first starts nothing.
      for (size_t character = characterAt[found] + 1; character < characterAt[found + word.size()]; ++character) {
        starts[character] = false;
      }
    }
  }
}

}  // namespace

std::string JoinPhrases(std::string_view text, bool isJapanese, std::string_view wordsKeptWhole) {
  std::string joined;
  joined.reserve(text.size() * 2);
  const char* const end = text.data() + text.size();
  std::vector<bool> wordStarts = WordStarts(text, isJapanese);
  KeepWordsWhole(text, wordsKeptWhole, wordStarts);
  std::optional<Kind> before;
  size_t index = 0;
  for (const char* at = text.data(); at < end; ++index) {
    const char* const next = g_utf8_find_next_char(at, end);
    const char* const stop = next ? next : end;
    const gunichar character = g_utf8_get_char_validated(at, stop - at);
    const Kind kind = character < 0x110000 ? KindOf(character) : Kind::Other;
    // Inside one word two characters never part; between words the rules above decide.
    const bool isInsideWord =
        index < wordStarts.size() && !wordStarts[index] && IsEastAsian(kind) && before && IsEastAsian(*before);
    if (before && (IsEastAsian(*before) || IsEastAsian(kind)) &&
        (isInsideWord || BelongTogether(*before, kind, isJapanese))) {
      joined += kWordJoiner;
    }
    joined.append(at, stop);
    before = kind;
    at = stop;
  }
  return joined;
}

}  // namespace pelmora
