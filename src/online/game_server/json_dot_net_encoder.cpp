#include "online/game_server/json_dot_net_encoder.h"

namespace pelmora {

std::string JsonDotNetEncoder::Encode(const SocketArgs& values) const {
  Json array = Json::Array();
  for (const Json& value : values) array.Add(value);
  return array.Dump();
}

std::optional<SocketArgs> JsonDotNetEncoder::Decode(std::string_view json) const {
  const std::optional<Json> array = Json::Parse(json);
  if (!array || !array->IsArray()) return std::nullopt;
  return array->Items();
}

const JsonDotNetEncoder& JsonDotNetEncoder::Shared() {
  static const JsonDotNetEncoder encoder;
  return encoder;
}

}  // namespace pelmora
