/*
 * Checks the way from spreadsheet text to game data. CSV text becomes rows that map a column's
 * heading to its cell, and a row then fills either a ScanLevel or the fields of a record, found by
 * name. The last test joins the steps: it points the spreadsheet address at a loopback server,
 * loads a sheet through it and looks at both the request that arrived and the lists of levels that
 * came out.
 */
#include <gtest/gtest.h>

#include "birds/csv_online_reader.h"
#include "engine/system/settings.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace pelmora {
namespace {

using Row = CSVOnlineReader::Row;

TEST(CsvReader, QuotedFieldsKeepTheirCommasAndOneOfTwoQuotes) {
  // The third cell of the second row has no heading and is dropped, as is the carriage return
  // inside the quoted 3. The last row needs no line end.
  const std::vector<Row> rows = CSVOnlineReader::ReadNew(
      "a,b\n"
      "1,\"x, y\"\n"
      "2,\"say \"\"hi\"\", then\",extra\n"
      "\"3\r\",last");
  EXPECT_EQ(rows,
            (std::vector<Row>{
                {{"a", "1"}, {"b", "x, y"}}, {{"a", "2"}, {"b", "say \"hi\", then"}}, {{"a", "3"}, {"b", "last"}}}));
  EXPECT_TRUE(CSVOnlineReader::ReadNew("a,b").empty());
}

TEST(CsvReader, PlainTablesReadTheSameWithEitherLineEnd) {
  const std::vector<Row> expected{{{"Boom", "8"}, {"CageLevel", "12"}}, {{"Boom", "11"}, {"CageLevel", ""}}};
  // The row ",99" starts with an empty cell and is skipped whole, while the empty last cell of
  // "11," is kept as an empty string.
  EXPECT_EQ(CSVOnlineReader::Read("Boom,CageLevel\n8,12\n11,\n,99"), expected);
  EXPECT_EQ(CSVOnlineReader::Read("Boom,CageLevel\r\n8,12\r\n11,\r\n"), expected);
  EXPECT_TRUE(CSVOnlineReader::Read("Boom,CageLevel").empty());
  LogCapture log;
  EXPECT_TRUE(CSVOnlineReader::Read(std::nullopt).empty());
  EXPECT_EQ(log.Count("[ReadData] Read data null"), 1);
}

TEST(CsvReader, ARowStopsAtItsFirstUnreadableColumn) {
  // Boom is read, then the empty CageLevel ends the reading, so 3, 4 and 5 are not taken although
  // they are good numbers.
  const ScanLevel scan = ScanLevel::FromRow(
      {{"Boom", "8"}, {"CageLevel", ""}, {"Sleep Level", "3"}, {"Egg Level", "4"}, {"LockStandLevel", "5"}});
  EXPECT_EQ(scan.boomLevel, 8);
  EXPECT_EQ(scan.CageLevel + scan.Sleep + scan.Egg + scan.LockStandLevel, 0);
  // A number must fill its whole cell: 2x does not read as 2.
  EXPECT_EQ(ScanLevel::FromRow({{"Boom", "2x"}}).boomLevel, 0);
}

// The spreadsheet's export over a real connection: its arguments are encoded, its rows become lists of levels, and a
// failed request logs and gives nothing.
PELMORA_ENUM(Mood, Calm, Cross);

// A record as a designer's sheet fills it: one column per field, by the field's name.
struct SheetBird {
  std::string name = "none";
  int level = -1;
  float speed = 1;
  bool isShy = false;
  Mood mood = Mood::Calm;
  std::vector<int> perches{7};
  PELMORA_RECORD(name, level, speed, isShy, mood, perches)
};

TEST(CsvReader, RowsFillRecordsByFieldName) {
  const LogCapture log;
  // Spaces around a number and the case of a boolean do not matter, and a column that matches no
  // field is passed over.
  const SheetBird bird = CSVOnlineReader::Create<SheetBird>({{"name", "robin"},
                                                             {"level", " 12 "},
                                                             {"speed", "2.5"},
                                                             {"isShy", "TRUE"},
                                                             {"mood", "Cross"},
                                                             {"perches", "3"},
                                                             {"unknown", "x"},
                                                             {"extend_data", "from the spring sheet"}});
  EXPECT_EQ(bird.name, "robin");
  EXPECT_EQ(bird.level, 12);
  EXPECT_EQ(bird.speed, 2.5f);
  EXPECT_TRUE(bird.isShy);
  EXPECT_EQ(bird.mood, Mood::Cross);
  // A list has no text form: it is left alone.
  EXPECT_EQ(bird.perches, std::vector<int>{7});
  EXPECT_TRUE(log.Has("SheetBird"));
  EXPECT_TRUE(log.Has("from the spring sheet"));

  // A cell that does not read as its field's type leaves the field and says which.
  SheetBird partly;
  // A bad cell does not end the row here, unlike in ScanLevel: name and mood are still filled, and
  // mood takes 1 as the number of Cross.
  CSVOnlineReader::Populate(partly,
                            {{"name", "wren"}, {"level", "12a"}, {"speed", ""}, {"isShy", "yes"}, {"mood", "1"}});
  EXPECT_EQ(partly.name, "wren");
  EXPECT_EQ(partly.level, -1);
  EXPECT_EQ(partly.speed, 1);
  EXPECT_FALSE(partly.isShy);
  EXPECT_EQ(partly.mood, Mood::Cross);
  EXPECT_TRUE(log.Has("SheetBird.level cannot take \"12a\""));
  EXPECT_TRUE(log.Has("SheetBird.isShy cannot take \"yes\""));

  EXPECT_TRUE(CSVOnlineReader::SetFieldValue(partly, "speed", "-0.5"));
  EXPECT_EQ(partly.speed, -0.5f);
  EXPECT_FALSE(CSVOnlineReader::SetFieldValue(partly, "speed", "fast"));
  EXPECT_FALSE(CSVOnlineReader::SetFieldValue(partly, "wings", "2"));
  EXPECT_EQ(CSVOnlineReader::GetFieldValue(partly, "mood"), "Cross");
  EXPECT_EQ(CSVOnlineReader::GetFieldValue(partly, "speed"), "-0.5");
  // An empty result means either a field without a text form or a name that is no field.
  EXPECT_EQ(CSVOnlineReader::GetFieldValue(partly, "perches"), std::nullopt);
  EXPECT_EQ(CSVOnlineReader::GetFieldValue(partly, "wings"), std::nullopt);

  // Properties go through the same table; a row applied to a record changes nothing.
  EXPECT_TRUE(CSVOnlineReader::SetPropertyValue(partly, "level", "30"));
  EXPECT_EQ(partly.level, 30);
  EXPECT_FALSE(CSVOnlineReader::SetPropertyValue(partly, "level", "high"));
  EXPECT_FALSE(CSVOnlineReader::SetPropertyValue(partly, "wings", "2"));
  EXPECT_EQ(CSVOnlineReader::GetPropertyValue(partly, "isShy"), "false");
  EXPECT_EQ(CSVOnlineReader::GetPropertyValue(partly, "wings"), std::nullopt);
  CSVOnlineReader::ApplyRowToObject(partly, {{"name", "finch"}, {"level", "2"}});
  EXPECT_EQ(partly.name, "wren");
  EXPECT_EQ(partly.level, 30);
}

TEST(CsvReader, TheSpreadsheetIsReadOverTheNetwork) {
  LoopbackServer server;
  std::string asked;
  server.Routes().Get("/spreadsheets/d/(.*)/export", [&asked](const httplib::Request& request, httplib::Response& out) {
    asked = request.target;
    // Sheet 404 is the test's own sign for a failed request.
    if (request.get_param_value("gid") == "404") {
      out.status = 404;
      return;
    }
    out.set_content("Boom,CageLevel,Sleep Level,Egg Level,LockStandLevel\n8,12,20,26,32\n11,14,,,\n", "text/csv");
  });
  // The base has to be set before the load for the request to reach this server.
  Settings::Set("spreadsheets.base", server.Url("/"));

  GetTypeLevel levels;
  levels.sheetID = 7;
  // The id carries a space and its own &gid=9; unencoded, it would add a second gid to the query.
  levels.LoadData("doc id&gid=9");
  EXPECT_EQ(asked, "/spreadsheets/d/doc%20id%26gid%3D9/export?format=csv&id=doc%20id%26gid%3D9&gid=7");
  // The export's own last line end leaves one empty row, which reads as zeros.
  EXPECT_EQ(levels.lsLevelType.boomLevel, (std::vector<int>{8, 11, 0}));
  EXPECT_EQ(levels.lsLevelType.cageLevel, (std::vector<int>{12, 14, 0}));
  // The row 11,14,,, has an empty third cell, so its sleep level is 0.
  EXPECT_EQ(levels.lsLevelType.sleepLevel, (std::vector<int>{20, 0, 0}));

  LogCapture log;
  EXPECT_TRUE(CSVOnlineReader::ReadGSheet("doc", "404").empty());
  EXPECT_EQ(log.Count("could not be read"), 1);
}

}  // namespace
}  // namespace pelmora
