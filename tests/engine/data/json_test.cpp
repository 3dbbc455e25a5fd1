/*
 * Checks that broken text is refused whole, that reading a parsed value gives a fallback instead
 * of failing, and that written text stays valid JSON.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(Json, RefusesBrokenAndEndlesslyNestedText) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text : std::vector<std::string>{"", "{} x", "[1,]", "1e999", "\"\xFF\"", deep}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
  }
}

TEST(Json, ReadingNeverThrows) {
  const Json json = Json::Parse(R"({"list":[1.9,18446744073709551615],"name":"a"})").value();
  EXPECT_EQ(json["list"][0].AsInt(), 1);
  // This number is 2^64 - 1, too large for int64_t, so the caller's fallback 7 comes back.
  EXPECT_EQ(json["list"][1].AsInt64(7), 7);
  EXPECT_EQ(json["name"][3]["deeper"].AsString("none"), "none");
}

TEST(Json, AlwaysWritesTextThatReadsBack) {
  // The byte 0xFF is not UTF-8 and turns into U+FFFD; NaN has no JSON form and turns into null.
  const Json json = Json::Object({{"z", Json::Array({"\xFF\n", std::nan("")})}, {"a", Json::Object()}});
  EXPECT_EQ(json.Dump(true), "{\n  \"z\": [\n    \"\uFFFD\\n\",\n    null\n  ],\n  \"a\": {}\n}");
}

}  // namespace
}  // namespace pelmora
