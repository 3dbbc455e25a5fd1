#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/record.h"

namespace pelmora {

// The records that travel between the game and its game server. Each is written to JSON member by member, by the
// names it has here.

// A request's message name, whether the server should log it, and the event it travels on.
struct MessageAttribute {
  const char* Name;
  const char* Route;
  bool Log;
};

// The root of every message. Its name, log mark and route come from the attribute of its own class, if it has one.
struct MessageBase {
  static constexpr const char* kDefaultRoute = "msg";

  std::string Name;
  bool Log = false;
  std::string Route = kDefaultRoute;

 protected:
  MessageBase() = default;
  explicit MessageBase(const MessageAttribute* own) {
    if (own == nullptr) return;
    Name = own->Name;
    Log = own->Log;
    Route = own->Route;
  }
};

struct MessageRequest : MessageBase {
 protected:
  using MessageBase::MessageBase;
};

// The envelope around a request: the request itself goes in its body.
struct MessageData : MessageBase {
  Json Body;

  MessageData() = default;
  template <class Request>
  static MessageData From(const Request& request) {
    MessageData envelope;
    envelope.Body = ToJson(request);
    envelope.Name = request.Name;
    envelope.Route = request.Route;
    return envelope;
  }

  PELMORA_RECORD(Body, Name, Log, Route)
};

enum class VErrorCode {
  Unknown = 1,
  Success = 0,
  UnknownSource = 2,
  InvalidBuild = 1001,
  AccountBanned = 1002,
  MultiDeviceOnline = 1003,
  ServerDown = -1,
  FACEBOOK_ALREADY_LINK = 1004,
  CheckInternet = 1005,
  Logining = 1006,
  NotLogin = 1007,
  UpdateRequire = 1008,
};

// An error of the game server, or one that the client reports in the same form.
struct VError {
  VErrorCode Error = VErrorCode::Success;
  std::string ErrorMessage;
  // The server asks the client to delete its local data.
  bool ClearData = false;
  // From text to a list of texts, in the order the server gave them.
  Json ErrorDetails;
  Json CustomData;

  VError() = default;
  VError(VErrorCode code, std::string message) : Error(code), ErrorMessage(std::move(message)) {}

  // "TornelError(Name, message)", with the details when there are any.
  std::string ToString() const;
  // The message, and a line for each detail.
  std::string GenerateErrorReport() const;

  PELMORA_RECORD(Error, ErrorMessage, ClearData, ErrorDetails, CustomData)
};

// The name of a code, or its number when it has none.
std::string ErrorCodeName(VErrorCode code);

class VException : public std::runtime_error {
 public:
  explicit VException(VError error) : std::runtime_error(error.ErrorMessage), error(std::move(error)) {}

  const VError& Error() const { return error; }
  VErrorCode ErrorCode() const { return error.Error; }

 private:
  VError error;
};

// The server's answer to a request, and the form of its pushes.
struct MessageResponse : MessageBase {
  int Status = 0;
  std::string Msg;
  Json Body;
  std::optional<VError> Error;

  MessageResponse() = default;
  virtual ~MessageResponse() = default;
  MessageResponse(const MessageResponse&) = default;
  MessageResponse& operator=(const MessageResponse&) = default;

  bool IsSuccess() const { return Status == kSuccess; }
  // A failure whose error is missing reads as an error with no values.
  VError ErrorOrEmpty() const { return Error.value_or(VError{}); }
  virtual void Execute() {}

  static constexpr int kSuccess = 1;

  PELMORA_RECORD(Status, Msg, Body, Error, Name, Log, Route)
};

struct DataField {
  std::string Key;
  Json Val;

  PELMORA_RECORD(Key, Val)
};

enum class AggregateType { ADDED = 1, OVERRIDE = 2 };
enum class LinkFBType { FirstLink = 0, LinkNewDevice = 1, ReLogin = 2 };

// Declares a request's own attribute and the two constructors that every request has: the public one applies the
// attribute, and the protected one lets a derived request apply its own, or none.
#define PELMORA_REQUEST(Type, name, route)                            \
  static constexpr MessageAttribute kAttribute{name, route, true};    \
  Type() : Type(&kAttribute) {}                                       \
                                                                      \
 protected:                                                           \
  explicit Type(const MessageAttribute* own) : MessageRequest(own) {} \
                                                                      \
 public:

struct MobileLoginRequest : MessageRequest {
  PELMORA_REQUEST(MobileLoginRequest, "MOBILE_LOGIN_REQUEST", "msg")
  std::string DeviceId;
  int AppVersion = 0;
  std::string OS;
  std::string DeviceModel;
  int Platform = 0;
  std::string AppsflyerId;
  std::string AdvertisingId;
  bool FirstOpen = false;
  std::string AccessToken;
  std::string PackageName;
  int DataVersion = 0;

  PELMORA_RECORD(DeviceId, AppVersion, OS, DeviceModel, Platform, AppsflyerId, AdvertisingId, FirstOpen, AccessToken,
                 PackageName, DataVersion, Name, Log, Route)
};

struct FBLinkRequest : MessageRequest {
  PELMORA_REQUEST(FBLinkRequest, "FB_LINK_REQUEST_V2", "msg")
  std::string AccessToken;
  std::string DeviceId;
  std::string OS;
  std::string DeviceModel;
  int Platform = 0;
  int DataVersion = 0;
  std::string Signature;

  PELMORA_RECORD(AccessToken, DeviceId, OS, DeviceModel, Platform, DataVersion, Signature, Name, Log, Route)
};

struct DeviceDataRequest : MessageRequest {
  PELMORA_REQUEST(DeviceDataRequest, "DEVICE_UPLOAD_REQUEST", "msg")
  int DataVersion = 0;
  std::map<std::string, DataField> Data;

  PELMORA_RECORD(DataVersion, Data, Name, Log, Route)
};

struct SetNameRequest : MessageRequest {
  PELMORA_REQUEST(SetNameRequest, "SET_NAME", "msg")
  std::string DisplayName;

  PELMORA_RECORD(DisplayName, Name, Log, Route)
};

struct ConversionRequest : MessageRequest {
  PELMORA_REQUEST(ConversionRequest, "CONVERSION_REQUEST", "msg")
  std::string Af_status;
  std::string Media_source;
  std::string Campaign;
  int Cost_cents_USD = 0;

  PELMORA_RECORD(Af_status, Media_source, Campaign, Cost_cents_USD, Name, Log, Route)
};

struct LogDongbo : MessageRequest {
  PELMORA_REQUEST(LogDongbo, "LOG_DONG_BO", "msg")
  std::string Reason;
  std::string Action;
  std::string Note;

  PELMORA_RECORD(Reason, Action, Note, Name, Log, Route)
};

struct UpdateCloudDataRequest : MessageRequest {
  PELMORA_REQUEST(UpdateCloudDataRequest, "UPDATE_CLOUD_DATA_REQUEST", "msg")
  std::string Key;
  Json Value;
  AggregateType UpdateType = AggregateType::ADDED;

  UpdateCloudDataRequest(std::string key, Json value, AggregateType type) : UpdateCloudDataRequest() {
    Key = std::move(key);
    Value = std::move(value);
    UpdateType = type;
  }
  // A text always replaces what the server holds.
  UpdateCloudDataRequest(std::string key, const std::string& value)
      : UpdateCloudDataRequest(std::move(key), Json(value), AggregateType::OVERRIDE) {}

  PELMORA_RECORD(Key, Value, UpdateType, Name, Log, Route)
};

struct GoogleLoginRequest : MessageRequest {
  PELMORA_REQUEST(GoogleLoginRequest, "GOOGLE_LOGIN_REQUEST", "msg")
  std::string GoogleId;
  std::string DisplayName;
  std::string AvatarUrl;
  int DataVersion = 0;

  PELMORA_RECORD(GoogleId, DisplayName, AvatarUrl, DataVersion, Name, Log, Route)
};

struct GameCenterLoginRequest : MessageRequest {
  PELMORA_REQUEST(GameCenterLoginRequest, "GAMECENTER_LOGIN_REQUEST", "msg")
  std::string GameCenterId;
  std::string DisplayName;
  int DataVersion = 0;

  PELMORA_RECORD(GameCenterId, DisplayName, DataVersion, Name, Log, Route)
};

struct AppleLoginRequest : MessageRequest {
  PELMORA_REQUEST(AppleLoginRequest, "APPLE_LOGIN_REQUEST", "msg")
  std::string AppleId;
  std::string DisplayName;

  PELMORA_RECORD(AppleId, DisplayName, Name, Log, Route)
};

struct BuyEnergyRequest : MessageRequest {
  PELMORA_REQUEST(BuyEnergyRequest, "BUY", "energy")
  // 0 coin, 1 video, 2 gem, 3 in-app purchase.
  int Type = 0;

  static BuyEnergyRequest CreateBuyByCoinRequest() { return Made(0); }
  static BuyEnergyRequest CreateBuyByVideoRequest() { return Made(1); }
  static BuyEnergyRequest CreateBuyByGemRequest() { return Made(2); }
  static BuyEnergyRequest CreateBuyByInappRequest() { return Made(3); }

  PELMORA_RECORD(Type, Name, Log, Route)

 private:
  static BuyEnergyRequest Made(int type) {
    BuyEnergyRequest request;
    request.Type = type;
    return request;
  }
};

#undef PELMORA_REQUEST

// The reply to an account link.
struct LinkResponse : MessageResponse {
  std::string TornelId;
  LinkFBType LinkType = LinkFBType::FirstLink;
  std::string DisplayName;
  std::string AvatarUrl;
  std::string FacebookId;
  std::string GoogleId;
  std::string GameCenterId;
  std::string AppleId;
  std::map<std::string, Json> Data;
  bool UploadAll = false;
  int DataVersion = 0;
  std::vector<std::string> ListKey;

  PELMORA_RECORD(TornelId, LinkType, DisplayName, AvatarUrl, FacebookId, GoogleId, GameCenterId, AppleId, Data,
                 UploadAll, DataVersion, ListKey, Status, Msg, Body, Error, Name, Log, Route)
};

struct RemoteConfigResponse : MessageResponse {
  std::map<std::string, std::string> Data;

  PELMORA_RECORD(Data, Status, Msg, Body, Error, Name, Log, Route)
};

struct AllKeyResponse : MessageResponse {
  std::vector<std::string> ListKey;

  PELMORA_RECORD(ListKey, Status, Msg, Body, Error, Name, Log, Route)
};

struct DataChangedResponse : MessageResponse {
  int DataVersion = 0;
  std::string Message;
  std::map<std::string, Json> Data;
  std::map<std::string, Json> DataProtected;
  std::vector<std::string> ListKey;

  PELMORA_RECORD(DataVersion, Message, Data, DataProtected, ListKey, Status, Msg, Body, Error, Name, Log, Route)
};

struct OnUserLogin : MessageResponse {
  bool FirstLoginToDay = false;

  PELMORA_RECORD(FirstLoginToDay, Status, Msg, Body, Error, Name, Log, Route)
};

// What a device says of itself. Nothing fills or sends it yet.
struct VDeviceInfo {
  std::string DeviceId;
  int AppVersion = 0;
  std::string OS;
  std::string DeviceModel;
  int Platform = 0;
  std::string AppsflyerId;
  std::string AdvertisingId;
  std::string PushToken;

  PELMORA_RECORD(DeviceId, AppVersion, OS, DeviceModel, Platform, AppsflyerId, AdvertisingId, PushToken)
};

// The places of failure that a login-error text names, and why it failed; only the codes that this game uses have
// names.
enum class FunctionCode { TornelIO_OnLoginError = 22, ButtonTeamFunctionInMainHome = 61 };
enum class CantConnectCode {
  NoInternet = 0,
  IAPCantInit = 1,
  TornelIO_NoInternet = 2,
  Photon_Disconect = 3,
  PlayfabError = 4,
  FacebookError = 5
};

}  // namespace pelmora
