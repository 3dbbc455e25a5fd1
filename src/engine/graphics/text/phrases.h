#pragma once

#include <string>
#include <string_view>

namespace pelmora {

// A line may break between any two characters of Chinese or Japanese, so the shaper is told where it may not: a word
// joiner (U+2060) goes between two characters that belong together. No word is ever split: the words come from the
// Unicode library's dictionary (in Chinese "视频" is one word, "观看视频" two). Japanese keeps each phrase whole, a run
// of kanji or katakana with the kana that follow it ("動画を", "見ると、", "ぜんぶもらえます！"). Both keep a closing
// mark off the start of a line, an opening mark off its end, and a number with what it counts ("15分"). Other text
// passes unchanged.
// `wordsKeptWhole` lists, split by spaces, further words that must not part.
std::string JoinPhrases(std::string_view text, bool isJapanese, std::string_view wordsKeptWhole = {});

}  // namespace pelmora
