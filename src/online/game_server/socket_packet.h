#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// The two layers of the game server's wire: each WebSocket text message is one connection packet, and a connection
// packet of kind Message carries one socket packet.

enum class ConnectionPacketType { Open = 0, Close = 1, Ping = 2, Pong = 3, Message = 4, Upgrade = 5, Noop = 6 };

struct ConnectionPacket {
  ConnectionPacketType type = ConnectionPacketType::Noop;
  std::string data;
};

std::optional<ConnectionPacket> ParseConnectionPacket(std::string_view text);
std::string FormatConnectionPacket(ConnectionPacketType type, std::string_view data = {});

enum class SocketPacketType {
  Connect = 0,
  Disconnect = 1,
  Event = 2,
  Ack = 3,
  ConnectError = 4,
  BinaryEvent = 5,
  BinaryAck = 6
};

struct SocketPacket {
  SocketPacketType type = SocketPacketType::Event;
  std::string space = "/";
  std::optional<int64_t> id;
  // The JSON payload as it travels: an array of arguments for events and acknowledgements, an object or nothing for
  // the others.
  std::string data;
  // How many binary attachments follow, for the binary kinds.
  int attachments = 0;
};

// None for text that is not a socket packet, such as an unknown kind or an unterminated attachment count.
std::optional<SocketPacket> ParseSocketPacket(std::string_view text);
std::string FormatSocketPacket(const SocketPacket& packet);

}  // namespace pelmora
