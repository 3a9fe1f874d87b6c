/*
 * Turns text frames into packets and packets back into text, and unpacks an event's name and data
 * from a decoded packet. Decode reads a frame strictly left to right, so type digits, namespace,
 * id and payload must come in that order, and Encode writes them in the same order. ToEvent then
 * takes the payload array apart by moving. Malformed framing throws SocketIOException, while an
 * unparsable payload only leaves the packet without json.
 */
#include "core/SocketIOPacket.h"

#include <charconv>

#include "core/PayloadJson.h"
#include "engine/platform/Log.h"

namespace SocketIO {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Needs a character already checked by isDigit. '7' to '9' give UNKNOWN rather than an exception,
// so Decode returns such a packet normally.
EnginePacketType engineTypeOf(char digit) {
  int v = digit - '0';
  return v <= static_cast<int>(EnginePacketType::NOOP) ? static_cast<EnginePacketType>(v) : EnginePacketType::UNKNOWN;
}

SocketPacketType socketTypeOf(char digit) {
  int v = digit - '0';
  return v <= static_cast<int>(SocketPacketType::CONTROL) ? static_cast<SocketPacketType>(v) : SocketPacketType::UNKNOWN;
}

[[noreturn]] void decodingFailed(std::string_view frame) {
  throw SocketIOException("Packet decoding failed: " + std::string(frame));
}

// Only the size is logged, not the text. The caller sees the same empty result as for a frame
// without payload, which ToEvent later rejects with a count of 0.
std::optional<Json> parsePayload(std::string_view text) {
  if (auto parsed = PayloadJson::Parse(text)) return parsed;
  eng::LogError("Packet payload is not JSON (" + std::to_string(text.size()) + " bytes)");
  return std::nullopt;
}

}  // namespace

const char* ToString(EnginePacketType type) {
  switch (type) {
    case EnginePacketType::UNKNOWN: return "UNKNOWN";
    case EnginePacketType::OPEN: return "OPEN";
    case EnginePacketType::CLOSE: return "CLOSE";
    case EnginePacketType::PING: return "PING";
    case EnginePacketType::PONG: return "PONG";
    case EnginePacketType::MESSAGE: return "MESSAGE";
    case EnginePacketType::UPGRADE: return "UPGRADE";
    case EnginePacketType::NOOP: return "NOOP";
  }
  return "UNKNOWN";
}

const char* ToString(SocketPacketType type) {
  switch (type) {
    case SocketPacketType::UNKNOWN: return "UNKNOWN";
    case SocketPacketType::CONNECT: return "CONNECT";
    case SocketPacketType::DISCONNECT: return "DISCONNECT";
    case SocketPacketType::EVENT: return "EVENT";
    case SocketPacketType::ACK: return "ACK";
    case SocketPacketType::ERROR: return "ERROR";
    case SocketPacketType::BINARY_EVENT: return "BINARY_EVENT";
    case SocketPacketType::BINARY_ACK: return "BINARY_ACK";
    case SocketPacketType::CONTROL: return "CONTROL";
  }
  return "UNKNOWN";
}

std::string Packet::ToString() const {
  // The qualified name is needed: inside this member, plain ToString would find only the member.
  return std::string("[Packet: enginePacketType=") + SocketIO::ToString(enginePacketType) +
         ", socketPacketType=" + SocketIO::ToString(socketPacketType) + ", attachments=" + std::to_string(attachments) +
         ", nsp=" + nsp + ", id=" + std::to_string(id) + ", json=" + (json ? json->dump() : "") + "]";
}

// A moved-from event still has an engaged `data` holding a null Json, so Recycle is called for
// that too.
SocketIOEvent::~SocketIOEvent() {
  if (data) PayloadJson::Recycle(std::move(*data));
}

std::string SocketIOEvent::ToString() const {
  return "[SocketIOEvent: name=" + name + ", data=" + (data ? data->dump() : "") + "]";
}

std::string Encoder::Encode(const Packet& packet) const {
  bool message = packet.enginePacketType == EnginePacketType::MESSAGE;
  // UNKNOWN is -1 and would be written as '/', the character before '0'.
  if (packet.enginePacketType == EnginePacketType::UNKNOWN ||
      (message && packet.socketPacketType == SocketPacketType::UNKNOWN))
    throw SocketIOException("Packet encoding failed: " + packet.ToString());

  std::string text(1, static_cast<char>('0' + static_cast<int>(packet.enginePacketType)));
  if (message) text += static_cast<char>('0' + static_cast<int>(packet.socketPacketType));
  if (packet.socketPacketType == SocketPacketType::BINARY_EVENT || packet.socketPacketType == SocketPacketType::BINARY_ACK)
    text += std::to_string(packet.attachments) + "-";
  if (!packet.nsp.empty() && packet.nsp != "/") text += packet.nsp + ",";
  // Id 0 is a real id; only negative means none. An EVENT with id 5 and ["hi"] becomes 425["hi"].
  if (packet.id >= 0) text += std::to_string(packet.id);
  if (packet.json && !packet.json->is_null()) text += packet.json->dump();
  return text;
}

Packet Decoder::Decode(std::string_view frame) const {
  if (frame.empty() || !isDigit(frame[0])) decodingFailed(frame);
  Packet packet(engineTypeOf(frame[0]));
  std::size_t i = 1;
  if (packet.enginePacketType == EnginePacketType::MESSAGE) {
    if (frame.size() < 2 || !isDigit(frame[1])) decodingFailed(frame);
    packet.socketPacketType = socketTypeOf(frame[1]);
    i = 2;
  }
  // Past this point at least three characters exist and `i` is at most 2, so frame[i] is in range.
  if (frame.size() <= 2) return packet;

  // In 42/chat,17["hi"] the comma is at index 7: nsp is "/chat", id 17, and the payload starts at
  // 10. Without a comma the whole rest is the namespace.
  if (frame[i] == '/') {
    std::size_t comma = frame.find(',', i);
    std::size_t end = comma == std::string_view::npos ? frame.size() : comma;
    packet.nsp = std::string(frame.substr(i, end - i));
    i = comma == std::string_view::npos ? frame.size() : comma + 1;
  }
  if (i < frame.size() && isDigit(frame[i])) {
    std::size_t start = i;
    while (i < frame.size() && isDigit(frame[i])) ++i;
    auto [end, ec] = std::from_chars(frame.data() + start, frame.data() + i, packet.id);
    // Digits too large for an int end here instead of giving a wrong id.
    if (ec != std::errc() || end != frame.data() + i) decodingFailed(frame);
  }
  if (frame.size() - i >= 2) packet.json = parsePayload(frame.substr(i));
  return packet;
}

SocketIOEvent Parser::ToEvent(Packet packet) const {
  // A missing payload counts as 0. The packet's types are not looked at here.
  if (!packet.json || !packet.json->is_array() || packet.json->empty() || packet.json->size() > 2) {
    std::size_t count = packet.json ? packet.json->size() : 0;
    throw SocketIOException("Invalid number of parameters received: " + std::to_string(count));
  }
  Json& args = *packet.json;
  if (!args[0].is_string())
    throw SocketIOException(std::string("Invalid parameter type. ") + args[0].type_name() +
                            " received while expecting " + Json(Json::value_t::string).type_name());
  SocketIOEvent event{std::move(args[0].get_ref<std::string&>()), std::nullopt};
  if (args.size() == 2) {
    // An explicit null, as in ["tick",null], is rejected too; only leaving the argument out means
    // no data.
    if (!args[1].is_object())
      throw SocketIOException(std::string("Invalid argument type. ") + args[1].type_name() +
                              " received while expecting " + Json(Json::value_t::object).type_name());
    event.data = std::move(args[1]);
  }
  // Must come last: name and data have been moved out by now, and `args` is not read again.
  PayloadJson::Recycle(std::move(args));  // the frame's array, for the next frame's
  return event;
}

}  // namespace SocketIO
