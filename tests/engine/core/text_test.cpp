/*
 * Checks text handling by character, strict number parsing and tolerant formatting.
 */
#include "engine/core/text.h"

#include <gmock/gmock.h>

namespace pelmora {
namespace {

TEST(Text, WorksInCharacters) {
  EXPECT_EQ(Utf8Length("Việt日🍎"), 6u);
  EXPECT_EQ(Utf8Substr("Việt日🍎", 2, 3), "ệt日");
  EXPECT_EQ(Utf8Substr("Việt", 9), "");
  EXPECT_EQ(ToUpper("größe việt"), "GRÖSSE VIỆT");
  // A byte that is not valid UTF-8 becomes the replacement character.
  EXPECT_EQ(ToLower("УРОВЕНЬ\xFF"), "уровень\uFFFD");
  EXPECT_THAT(Split(",a,", ','), testing::ElementsAre("", "a", ""));
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseInt64("-8583850116854775807"), -8583850116854775807);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150);
  // The last text is one more than an int can hold.
  for (const char* text : {"", " ", "+", "+-1", "12a", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Text, FormatsWhateverATranslatorWrote) {
  // Inserted text is not searched again, so the "{0}" passed as an argument stays as it is.
  EXPECT_EQ(Format("{1} of {0}, {1}", 3, "{0}"), "{0} of 3, {0}");
  EXPECT_EQ(Format("{2} {} {-1} {x} { {0} {0", 7), "{2} {} {-1} {x} { 7 {0");
  // The sign does not count as a digit, so no separator follows it.
  EXPECT_EQ(WithThousands(-123), "-123");
  EXPECT_EQ(WithThousands(-1234567, "."), "-1.234.567");
}

}  // namespace
}  // namespace pelmora
