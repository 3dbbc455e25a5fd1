#pragma once

#include <optional>
#include <string>

#include "online/game_server/messages.h"
#include "online/game_server/socket_manager.h"

namespace pelmora {

// The JSON of every packet's arguments: records go out member by member, and come back as plain JSON values that
// the caller reads again into the record it expects.
class JsonDotNetEncoder final : public SocketEncoder {
 public:
  std::string Encode(const SocketArgs& values) const override;
  std::optional<SocketArgs> Decode(std::string_view json) const override;

  static const JsonDotNetEncoder& Shared();
};

// The first argument of an acknowledgement or a push, read as a reply; none when it holds no reply record.
template <class Reply = MessageResponse>
std::optional<Reply> ReadReply(const SocketArgs& args) {
  if (args.empty() || !args[0].IsObject()) return std::nullopt;
  Reply reply;
  if (!FromJson(args[0], reply)) return std::nullopt;
  return reply;
}

}  // namespace pelmora
