#include "engine/graphics/text/phrases.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

constexpr std::string_view kWordJoiner = "\u2060";

// The pieces between which a line may break: the text cut wherever no joiner holds two characters together.
std::vector<std::string> Pieces(std::string_view text, bool isJapanese, std::string_view wordsKeptWhole = {}) {
  const std::string joined = JoinPhrases(text, isJapanese, wordsKeptWhole);
  std::vector<std::string> pieces(1);
  for (size_t at = 0; at < joined.size();) {
    if (joined.compare(at, kWordJoiner.size(), kWordJoiner) == 0) {
      at += kWordJoiner.size();
      continue;
    }
    size_t length = 1;
    while (at + length < joined.size() && (static_cast<unsigned char>(joined[at + length]) & 0xC0) == 0x80) ++length;
    const bool isJoined =
        at >= kWordJoiner.size() && joined.compare(at - kWordJoiner.size(), kWordJoiner.size(), kWordJoiner) == 0;
    // Between two Latin letters or digits the shaper decides, as it always has.
    const bool isLatin =
        length == 1 && !pieces.back().empty() && static_cast<unsigned char>(pieces.back().back()) < 0x80;
    if (!pieces.back().empty() && !isJoined && !isLatin) pieces.emplace_back();
    pieces.back() += joined.substr(at, length);
    at += length;
  }
  return pieces;
}

TEST(PhrasesTest, JapaneseBreaksOnlyBetweenPhrases) {
  EXPECT_THAT(Pieces("短い動画を見ると、ぜんぶもらえます！", true),
              testing::ElementsAre("短い", "動画を", "見ると、", "ぜんぶもらえます！"));
  // A number keeps its counter, and a closing mark never starts a line.
  EXPECT_THAT(Pieces("レベル25で15分（ボーナス）", true), testing::ElementsAre("レベル25で", "15分", "（ボーナス）"));
  // A word that starts in kana stays whole too.
  EXPECT_THAT(Pieces("お金がたりません", true), testing::ElementsAre("お金がたりません"));
}

TEST(PhrasesTest, ChineseBreaksBetweenWordsAndKeepsMarksAndNumbersWithTheirNeighbours) {
  EXPECT_THAT(Pieces("观看视频，获得3个！", false), testing::ElementsAre("观看", "视频，", "获得", "3个！"));
  EXPECT_THAT(Pieces("生命已满，明天再来领取奖励", false),
              testing::ElementsAre("生命", "已", "满，", "明天", "再来", "领取", "奖励"));
}

TEST(PhrasesTest, TheGamesOwnWordsStayWholeWhereverTheyStand) {
  // The dictionary does not know "方块" (tile) nor the name "皮普".
  EXPECT_THAT(Pieces("点击方块，皮普", false), testing::Contains("方").Times(1));
  EXPECT_THAT(Pieces("点击方块，皮普", false, "方块 皮普"), testing::ElementsAre("点", "击", "方块，", "皮普"));
  EXPECT_THAT(Pieces("方块和方块", false, "方块"), testing::ElementsAre("方块", "和", "方块"));
}

TEST(PhrasesTest, OtherTextAndBrokenBytesPassUnchanged) {
  for (const std::string_view text : {"Level 25", "Уровень 25", "ด่าน 27", "", "a\xff\xfe"}) {
    EXPECT_EQ(JoinPhrases(text, true), text);
  }
  // Between a Latin word and Japanese the shaper decides, as between two Latin words.
  EXPECT_THAT(Pieces("IQがアップ", true), testing::ElementsAre("IQ", "が", "アップ"));
}

}  // namespace
}  // namespace pelmora
