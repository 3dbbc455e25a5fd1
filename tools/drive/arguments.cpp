/*
 * Cuts a command line into words from the front: `Word` takes one off `rest`, and the typed
 * readers parse what it returns, failing with the word quoted in the message.
 */
#include "drive/arguments.h"

#include "engine/core/text.h"

namespace pelmora::drive {

Arguments::Arguments(std::string_view line) : rest(Trim(line)) {}

// Reads from a copy, so nothing is taken. The check for emptiness comes first because `Word`
// throws on an empty line.
bool Arguments::StartsWithNumber() const { return !IsEmpty() && ParseDouble(Arguments(*this).Word()); }

std::string Arguments::Word() {
  if (IsEmpty()) Fail("an argument is missing");
  const size_t quote = rest.front() == '"' ? 1 : 0;
  // For `"a b" 3`, `quote` is 1 and `end` is 4: the word is `a b`, and five characters go. Without
  // a closing quote, the word runs to the end.
  const size_t end = std::min(rest.find_first_of(quote ? "\"" : " \t", quote), rest.size());
  std::string word = rest.substr(quote, end - quote);
  rest = Trim(rest.erase(0, end + quote));
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  const std::optional<double> number = ParseDouble(word.starts_with('+') ? word.substr(1) : word);
  if (!number) Fail("\"{}\" is not a number", word);
  return *number;
}

int Arguments::Integer() {
  const std::string word = Word();
  const std::optional<int> number = ParseInt(word);
  if (!number) Fail("\"{}\" is not a whole number", word);
  return *number;
}

int64_t Arguments::LongInteger() {
  const std::string word = Word();
  const std::optional<int64_t> number = ParseInt64(word);
  if (!number) Fail("\"{}\" is not a whole number of 64 bits", word);
  return *number;
}

bool Arguments::Switch() {
  const std::string word = Word();
  if (word != "on" && word != "off") Fail("\"{}\" is neither on nor off", word);
  return word == "on";
}

std::string Arguments::Rest() {
  const std::string text = std::exchange(rest, {});
  // The quotes go only if the second one is the last character, so `"a" "b"` stays whole.
  const bool isQuoted = text.starts_with('"') && text.find('"', 1) == text.size() - 1;
  return isQuoted ? text.substr(1, text.size() - 2) : text;
}

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) Fail("\"{}\" is too much", rest);
}

}  // namespace pelmora::drive
