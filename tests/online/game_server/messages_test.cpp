/*
 * Checks how game server messages are written and read: the name, route and log mark that a
 * request takes from its class, the envelope around it, and the replies and errors that come back.
 * It needs no connection, as replies are built from literal JSON.
 */
#include "online/game_server/messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/game_server/json_dot_net_encoder.h"

namespace pelmora {
namespace {

// A request made from a named one, without a name of its own.
struct PlainLoginRequest : MobileLoginRequest {
  PlainLoginRequest() : MobileLoginRequest(nullptr) {}
};

TEST(Messages, TakeTheirNameAndRouteFromTheirOwnClassOnly) {
  const BuyEnergyRequest energy = BuyEnergyRequest::CreateBuyByGemRequest();
  EXPECT_EQ(energy.Name, "BUY");
  EXPECT_EQ(energy.Route, "energy");
  EXPECT_TRUE(energy.Log);
  EXPECT_EQ(energy.Type, 2);

  // The base class has a name, but a derived class does not inherit it and gets the defaults: no
  // name, route "msg" and no logging.
  const PlainLoginRequest plain;
  EXPECT_EQ(plain.Name, "");
  EXPECT_EQ(plain.Route, "msg");
  EXPECT_FALSE(plain.Log);

  // The envelope's own mark stays off; the request inside keeps its own.
  const Json envelope = ToJson(MessageData::From(energy));
  EXPECT_EQ(envelope, *Json::Parse(R"({"Body":{"Type":2,"Name":"BUY","Log":true,"Route":"energy"},)"
                                   R"("Name":"BUY","Log":false,"Route":"energy"})"));

  const UpdateCloudDataRequest text("coins", std::string("12"));
  // Without a type given, an update overrides, which is written as the number 2.
  EXPECT_EQ(text.UpdateType, AggregateType::OVERRIDE);
  EXPECT_EQ(ToJson(text)["UpdateType"], Json(2));
  EXPECT_EQ(UpdateCloudDataRequest("coins", Json(5), AggregateType::ADDED).UpdateType, AggregateType::ADDED);
}

TEST(Messages, ReadRepliesAndOnlyStatusOneSucceeds) {
  for (const auto& [status, succeeds] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}) {
    const auto reply = ReadReply(SocketArgs{Json::Object({{"Status", status}})});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->IsSuccess(), succeeds) << status;
  }
  const auto failed = ReadReply(SocketArgs{*Json::Parse(
      R"({"Status":0,"Error":{"Error":1002,"ErrorMessage":"closed","ClearData":true,"ErrorDetails":null}})")});
  ASSERT_TRUE(failed && failed->Error);
  EXPECT_EQ(failed->ErrorOrEmpty().Error, VErrorCode::AccountBanned);
  EXPECT_TRUE(failed->ErrorOrEmpty().ClearData);
  // No arguments, an empty string and null are all no reply, which differs from a reply that
  // reports failure.
  for (const SocketArgs& nothing : {SocketArgs{}, SocketArgs{Json("")}, SocketArgs{Json()}}) {
    EXPECT_FALSE(ReadReply(nothing));
  }
  // A null error reads as the Success code even with status 0, so the code alone does not tell
  // whether a request succeeded.
  EXPECT_EQ(ReadReply(SocketArgs{Json::Object({{"Status", 0}, {"Error", nullptr}})})->ErrorOrEmpty().Error,
            VErrorCode::Success);
}

TEST(Messages, ErrorsNameTheirCodeAndDetails) {
  VError error(VErrorCode::CheckInternet, "x");
  EXPECT_EQ(error.ToString(), "TornelError(CheckInternet, x)");
  error.ErrorDetails = *Json::Parse(R"({"a":["b","c"],"d":["e"]})");
  // ToString puts " | " after each key's list, the last one too, while the report gives each
  // detail a line of its own: "a" with two entries makes two lines.
  EXPECT_EQ(error.ToString(), "TornelError(CheckInternet, x - Details: a: b, c | d: e | )");
  EXPECT_EQ(error.GenerateErrorReport(), "x\na: b\na: c\nd: e");
  // A code without a name is shown as its number.
  EXPECT_EQ(VError(static_cast<VErrorCode>(77), "y").ToString(), "TornelError(77, y)");
  EXPECT_STREQ(VException(error).what(), "x");
  EXPECT_EQ(VException(error).ErrorCode(), VErrorCode::CheckInternet);
}

}  // namespace
}  // namespace pelmora
