/*
 * Feeds unusable remote config values to the game before it starts, then plays it to see that it
 * copes. Each parameter is one text, which goes to the plain keys, to the default count of each
 * listed booster, and to every section of the first shipped segment. A numeric text is spread
 * through a section's fields by WithEveryQuantity, so that the section keeps its shape while its
 * numbers go bad.
 */
#include "engine/core/text.h"
#include "engine/storage/assets.h"
#include "foundation/profile/gift_type.h"
#include "foundation/util/keys/remote_config_keys.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using Keys = RemoteConfigKeys;

// These keys receive the text just as it is, unlike the segment sections, which are rewritten
// field by field when the text is a number.
constexpr std::string_view kPlainKeys[] = {Keys::LEVEL_START_SHOW_RATE,
                                           Keys::MAX_LEVEL_SHOW_RATE,
                                           Keys::ENABLE_HARD_LEVEL_SET,
                                           Keys::IS_TEST_LEVEL_HARD,
                                           Keys::ENABLE_ADMOB_BANNER,
                                           Keys::MINIMUM_TIME_SHOW_COLLAPSE,
                                           Keys::COOLDOWN_ADMOB_REFRESH,
                                           Keys::RELOAD_BANNER_COLLAPSE_TIME,
                                           Keys::COOL_DOWN_SHOW_COLLAP_BANNER,
                                           "current_segment",
                                           "on_review_inapp_rate",
                                           "load_avatar_by_id",
                                           "flag_url",
                                           "download_cached_time",
                                           "is_show_collap_policy",
                                           "on_off_cmp_config"};

// Enumerations stay, or the record would only be refused as a whole.
bool IsQuantity(std::string_view name) {
  // A substring test on the field's name: "typePack" is left alone, while "level_unlock" is
  // replaced.
  return name.find("type") == std::string_view::npos && name.find("Type") == std::string_view::npos;
}

Json WithEveryQuantity(const Json& record, const Json& value) {
  if (record.IsNumber()) return value;
  // An array is rebuilt from empty, because its items are added one by one. An object starts as a
  // copy, so its type fields survive and the others are overwritten. With -1, {"level_unlock": 5,
  // "typePack": 1, "rewards": [2, 3]} becomes {"level_unlock": -1, "typePack": 1, "rewards": [-1,
  // -1]}. Strings and booleans come back unchanged.
  Json changed = record.IsArray() ? Json::Array() : record;
  for (const Json& item : record.Items()) changed.Add(WithEveryQuantity(item, value));
  for (const auto& [name, member] : record.Members()) {
    if (IsQuantity(name)) changed.Set(name, WithEveryQuantity(member, value));
  }
  return changed;
}

class BadRemoteValues : public GameTest, public testing::WithParamInterface<const char*> {};

// A number goes into every field of a section; any other text stands for the section as a whole.
TEST_P(BadRemoteValues, LeaveTheGamePlayable) {
  const std::string text = GetParam();
  const auto serve = [this](std::string_view key, const std::string& value) {
    // The value is an argument and not part of the format string, so braces in it are passed on as
    // they are.
    player.Run(fmt::format("config {} {}", key, value));
  };
  for (const std::string_view key : kPlainKeys) serve(key, text);
  using enum GiftType;
  for (const GiftType type : {ReturnItem, MangetItem, FanItem, IceItem, AddSlotItem}) {
    serve(Format(Keys::DEFAULT_NUM_ITEM, type), text);
  }
  // Text that does not parse becomes a default Json, which is not a number, so the raw text is
  // served for the section.
  const Json value = Json::Parse(text).value_or(Json());
  const Json segments = Assets::ReadJson("data/segments.json");
  for (const auto& [key, section] : segments.Items().front().Members()) {
    serve(key, value.IsNumber() ? WithEveryQuantity(section, value).Dump() : text);
  }
  // The values are all served before "start", so the game's set-up meets them too. The test has no
  // expectation of its own here: it fails through the script or the fixture.
  Play(R"(
    include home/_settled_player.play
    clock 2027-03-05T12:00:00
    pref CURRENT_LEVEL int 30
    start
    finish
    monkey 40
    clock +260000
    finish
    monkey 40
    resume)");
}

// The first text mixes format placeholders, an unclosed brace and a byte that is not valid UTF-8.
// The last is the lowest 32-bit integer, whose negation does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(, BadRemoteValues, testing::Values("%s{0}{\xff", "{}", "0", "-1", "999999999", "-2147483648"));

}  // namespace
}  // namespace pelmora
