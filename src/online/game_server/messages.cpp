#include "online/game_server/messages.h"

#include <fmt/format.h>

namespace pelmora {
namespace {

// The texts of one detail entry, joined as the error's text shows them.
std::string JoinTexts(const Json& texts) {
  std::string joined;
  for (const Json& text : texts.Items()) {
    if (!joined.empty()) joined += ", ";
    joined += text.AsString();
  }
  return joined;
}

}  // namespace

std::string ErrorCodeName(VErrorCode code) {
  switch (code) {
    case VErrorCode::Unknown: return "Unknown";
    case VErrorCode::Success: return "Success";
    case VErrorCode::UnknownSource: return "UnknownSource";
    case VErrorCode::InvalidBuild: return "InvalidBuild";
    case VErrorCode::AccountBanned: return "AccountBanned";
    case VErrorCode::MultiDeviceOnline: return "MultiDeviceOnline";
    case VErrorCode::ServerDown: return "ServerDown";
    case VErrorCode::FACEBOOK_ALREADY_LINK: return "FACEBOOK_ALREADY_LINK";
    case VErrorCode::CheckInternet: return "CheckInternet";
    case VErrorCode::Logining: return "Logining";
    case VErrorCode::NotLogin: return "NotLogin";
    case VErrorCode::UpdateRequire: return "UpdateRequire";
  }
  return std::to_string(static_cast<int>(code));
}

std::string VError::ToString() const {
  std::string details;
  for (const Json::Member& entry : ErrorDetails.Members()) {
    details += entry.name + ": " + JoinTexts(entry.value) + " | ";
  }
  std::string text = fmt::format("TornelError({}, {}", ErrorCodeName(Error), ErrorMessage);
  if (!details.empty()) text += " - Details: " + details;
  return text + ")";
}

std::string VError::GenerateErrorReport() const {
  std::string report = ErrorMessage;
  for (const Json::Member& entry : ErrorDetails.Members()) {
    for (const Json& text : entry.value.Items()) report += "\n" + entry.name + ": " + text.AsString();
  }
  return report;
}

}  // namespace pelmora
