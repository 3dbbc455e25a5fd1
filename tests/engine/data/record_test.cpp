/*
 * Round-trips structs through JSON text by the field lists that PELMORA_RECORD declares, and enums
 * through their declared names. Text is read in two ways: FromJsonText keeps the default of a
 * field that does not fit, while ReadWhole refuses the whole text and says where the misfit is.
 * Many checks compare a record by writing it out again, so they also rest on ToJsonText.
 */
#include "engine/data/record.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

#include "engine/core/text.h"
#include "engine/data/enum_names.h"

namespace pelmora {
namespace {

// Apple is 0, Plum is 6 and Damson is the same 6, which gives the tests a negative value, a gap
// and a duplicate.
PELMORA_ENUM(Fruit, None = -1, Apple, Pear = 5, Plum, Damson = Plum, );

struct Basket {
  PELMORA_NESTED_ENUM(Size, Small, Large);

  Fruit fruit = Fruit::None;
  int count = 3;

  PELMORA_RECORD(fruit, count)
};

struct Stall {
  std::string name = "stall";
  // The key in the JSON is "default", without the underscore that keeps the field's name from
  // being a C++ keyword.
  bool default_ = false;
  float price = 0.1f;
  int64_t takings = 0;
  DateTime opened;
  Vec2 place;
  Color paint;
  Basket best;
  std::vector<Basket> baskets;
  std::vector<bool> days;
  std::array<int, 2> hours{9, 17};
  std::map<Fruit, int> stock;
  std::map<std::string, Json> notes;
  std::optional<int> rent = 4;
  std::shared_ptr<Basket> spare;

  PELMORA_RECORD(name, default_, price, takings, opened, place, paint, best, baskets, days, hours, stock, notes, rent,
                 spare)
};

TEST(Record, ReadsAndWritesEveryKindOfFieldExactlyAndInOrder) {
  // Compared character for character at the end, so keys must stand in declared order. The takings
  // are 2^53 + 1, which a double would round to 9007199254740992.
  const std::string text =
      R"({"name":"Bà \"Tư\"","default":true,"price":0.3,"takings":9007199254740993,"opened":-8583850116854775807,)"
      R"("place":{"x":1.5,"y":-2.0},"paint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"best":{"fruit":5,"count":1},)"
      R"("baskets":[{"fruit":6,"count":2}],"days":[true,false],"hours":[8,12],"stock":{"-1":0,"5":7},)"
      R"("notes":{"12":[null]},"rent":null,"spare":{"fruit":0,"count":9}})";
  const Stall stall = FromJsonText<Stall>(text).value();
  EXPECT_EQ(stall.stock.at(Fruit::Pear), 7);
  EXPECT_EQ(stall.opened.Kind(), DateTimeKind::Local);
  EXPECT_EQ(ToJsonText(stall), text);
}

TEST(Record, KeepsDefaultsForWhatIsMissingOrOfTheWrongType) {
  const std::string defaults = ToJsonText(Stall());
  // A count of 4294967296 is 2^32: cut down to an int it would be 0, but it must leave the 3. Keys
  // are case-sensitive, and an enum key is its number, so "pear" adds no stock.
  for (const char* text : {"{}", R"({"unknown":1,"Name":"x"})", R"({"best":{"count":4294967296},"price":1e300})",
                           R"({"name":1,"default":"yes","price":"1","takings":1e30,"opened":"soon","place":3,)"
                           R"("best":[],"baskets":{},"hours":null,"stock":{"pear":1},"rent":"4","spare":5})"}) {
    EXPECT_EQ(ToJsonText(FromJsonText<Stall>(text).value()), defaults) << text;
  }
  for (const char* text : {"", "null", "[]", "{\"name\":"}) EXPECT_FALSE(FromJsonText<Stall>(text)) << text;
}

// A record from outside is taken whole or not at all, so each of these makes it a misfit, named by its place, and
// leaves it as it was.
TEST(Record, AValueThatWouldReadAsAnotherIsOfTheWrongKind) {
  // A vector or color is named as one value, "place" and not "place.x". In the hours, the 8 fits
  // and only 1e12 does not, yet the default 9 must survive too.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"best":{"count":2.5}})", "best.count"},
      {R"({"hours":[8,1e12]})", "hours[1]"},
      {R"({"takings":0.5})", "takings"},
      {R"({"price":1e40})", "price"},
      {R"({"place":{"x":"left"}})", "place"},
      {R"({"place":{"x":1,"y":null}})", "place"},
      {R"({"paint":{"a":true}})", "paint"},
      {R"({"opened":-1})", "opened"},
      {R"({"baskets":[{"fruit":1.5}]})", "baskets[0].fruit"},
  };
  for (const auto& [text, place] : cases) {
    Stall stall;
    EXPECT_EQ(ReadWhole(text, stall), std::string(place) + " is not of its kind") << text;
    EXPECT_EQ(ToJsonText(stall), ToJsonText(Stall())) << text;
  }
  Stall stall;
  // A number written 2.0 is whole and fits an int, and a vector may leave out a component, which
  // then keeps its default.
  EXPECT_EQ(ReadWhole(R"({"best":{"count":2.0},"price":2,"place":{"y":1}})", stall), std::nullopt);
  EXPECT_EQ(stall.best.count, 2);
  EXPECT_EQ(stall.place, Vec2(0, 1));
  EXPECT_EQ(ReadWhole(R"({"name":)", stall), "the text is not JSON");
  EXPECT_EQ(ReadWhole("[]", stall), "the JSON is of another type");
}

TEST(Record, WholeNumbersAreVisitedWithTheirPlaces) {
  const Stall stall{.takings = 7, .baskets = {{}, {.count = 5}}, .spare = std::make_shared<Basket>()};
  std::vector<std::string> visited;
  // Takes the value as auto because both int and int64_t fields are visited. Enums, floats and
  // times are passed over, though enums are written as numbers.
  VisitWholeNumbers(stall, [&visited](const std::string& place, auto value) {
    visited.push_back(fmt::format("{}={}", place, value));
  });
  EXPECT_THAT(visited, testing::ElementsAre("takings=7", "best.count=3", "baskets[0].count=3", "baskets[1].count=5",
                                            "hours[0]=9", "hours[1]=17", "rent=4", "spare.count=3"));
}

TEST(EnumNames, FollowTheDeclaration) {
  // A value with two names prints the one declared first, and a value with none prints as its
  // number.
  EXPECT_EQ(Format("{0} {1} {2} {3}", Fruit::Apple, Fruit::Damson, Fruit{42}, Basket::Size::Large),
            "Apple Plum 42 Large");
  EXPECT_EQ(ParseEnum<Fruit>("Damson"), Fruit::Plum);
  EXPECT_EQ(ParseEnum<Fruit>("plum"), std::nullopt);
  // There is one entry for each declared name, so the value 6 comes twice.
  EXPECT_THAT(EnumValues<Fruit>(),
              testing::ElementsAre(Fruit::None, Fruit::Apple, Fruit::Pear, Fruit::Plum, Fruit::Plum));
}

}  // namespace
}  // namespace pelmora
