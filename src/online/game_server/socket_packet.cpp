/*
 * Translates both packet layers between text and structs; each layer is one digit for the kind,
 * followed by its payload. Received text goes through ParseConnectionPacket, and the data of a
 * Message packet then through ParseSocketPacket, while the Format functions lead back. The JSON
 * payload is passed along unread.
 */
#include "online/game_server/socket_packet.h"

#include <cctype>
#include <charconv>

namespace pelmora {
namespace {

// The cast matters: isdigit is undefined for negative values, which a plain char may hold for
// non-ASCII bytes.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Takes the leading digits of `text`, if any, as a number.
template <class Number>
std::optional<Number> TakeNumber(std::string_view& text) {
  size_t end = 0;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end == 0) return std::nullopt;
  Number number{};
  const std::string_view digits = text.substr(0, end);
  // A number too large for the type gives none and leaves `text` as it was.
  if (std::from_chars(digits.begin(), digits.end(), number).ec != std::errc()) return std::nullopt;
  text.remove_prefix(end);
  return number;
}

}  // namespace

std::optional<ConnectionPacket> ParseConnectionPacket(std::string_view text) {
  // The range matches the enumerators exactly, which keeps the cast below valid.
  if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
  return ConnectionPacket{.type = static_cast<ConnectionPacketType>(text[0] - '0'),
                          .data = std::string(text.substr(1))};
}

std::string FormatConnectionPacket(ConnectionPacketType type, std::string_view data) {
  std::string text(1, static_cast<char>('0' + static_cast<int>(type)));
  text += data;
  return text;
}

std::optional<SocketPacket> ParseSocketPacket(std::string_view text) {
  if (text.empty() || text[0] < '0' || text[0] > '6') return std::nullopt;
  SocketPacket packet{.type = static_cast<SocketPacketType>(text[0] - '0')};
  text.remove_prefix(1);

  if (packet.type == SocketPacketType::BinaryEvent || packet.type == SocketPacketType::BinaryAck) {
    const std::optional<int> attachments = TakeNumber<int>(text);
    if (!attachments || !text.starts_with('-')) return std::nullopt;
    packet.attachments = *attachments;
    text.remove_prefix(1);
  }
  // For example, 2/chat,7["hi"] gives an Event in "/chat" with id 7 and data ["hi"]. Without a
  // comma, the whole rest is the namespace and the data is empty.
  if (text.starts_with('/')) {
    const size_t comma = text.find(',');
    packet.space = std::string(text.substr(0, comma));
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  }
  if (!text.empty() && IsDigit(text[0])) {
    packet.id = TakeNumber<int64_t>(text);
    // An id that overflows rejects the packet, rather than passing as one without an id.
    if (!packet.id) return std::nullopt;
  }
  packet.data = std::string(text);
  return packet;
}

std::string FormatSocketPacket(const SocketPacket& packet) {
  std::string text(1, static_cast<char>('0' + static_cast<int>(packet.type)));
  if (packet.type == SocketPacketType::BinaryEvent || packet.type == SocketPacketType::BinaryAck) {
    text += std::to_string(packet.attachments) + "-";
  }
  // The default namespace is left out, as the parser assumes it when no slash follows the kind.
  if (packet.space != "/") text += packet.space + ",";
  if (packet.id) text += std::to_string(*packet.id);
  text += packet.data;
  return text;
}

}  // namespace pelmora
