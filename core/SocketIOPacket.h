#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/PayloadJson.h"

// The Socket.IO wire format over Engine.IO 4: one packet per text frame.
namespace SocketIO {

using Json = nlohmann::ordered_json;

enum class EnginePacketType { UNKNOWN = -1, OPEN = 0, CLOSE = 1, PING = 2, PONG = 3, MESSAGE = 4, UPGRADE = 5, NOOP = 6 };

enum class SocketPacketType {
  UNKNOWN = -1,
  CONNECT = 0,
  DISCONNECT = 1,
  EVENT = 2,
  ACK = 3,
  ERROR = 4,
  BINARY_EVENT = 5,
  BINARY_ACK = 6,
  CONTROL = 7
};

const char* ToString(EnginePacketType type);
const char* ToString(SocketPacketType type);

class SocketIOException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Packet {
  Packet() = default;
  explicit Packet(EnginePacketType engine) : enginePacketType(engine) {}
  Packet(EnginePacketType engine, SocketPacketType socket, Json payload)
      : enginePacketType(engine), socketPacketType(socket), json(std::move(payload)) {}

  EnginePacketType enginePacketType = EnginePacketType::UNKNOWN;
  SocketPacketType socketPacketType = SocketPacketType::UNKNOWN;
  int attachments = -1;
  std::string nsp = "/";
  int id = -1;
  std::optional<Json> json;

  std::string ToString() const;
};

// An event by name, with its payload when the server sent one.
struct SocketIOEvent {
  SocketIOEvent() = default;
  SocketIOEvent(std::string eventName, std::optional<Json> payload)
      : name(std::move(eventName)), data(std::move(payload)) {}
  SocketIOEvent(const SocketIOEvent&) = default;
  SocketIOEvent(SocketIOEvent&&) noexcept = default;
  SocketIOEvent& operator=(const SocketIOEvent&) = default;
  SocketIOEvent& operator=(SocketIOEvent&&) noexcept = default;
  // The payload's storage goes back to the decoder for a later frame.
  ~SocketIOEvent();

  std::string name;
  std::optional<Json> data;

  std::string ToString() const;
};

class Encoder {
 public:
  // Throws SocketIOException for a packet that has no wire form.
  std::string Encode(const Packet& packet) const;
};

class Decoder {
 public:
  // Deepest JSON nesting accepted from the server; deeper payloads count as unparsable.
  static constexpr int kMaxJsonDepth = PayloadJson::kMaxDepth;

  // Throws SocketIOException "Packet decoding failed: " + frame for a frame with no packet form.
  // A payload that is not JSON is logged and left out.
  Packet Decode(std::string_view frame) const;
};

class Parser {
 public:
  // An EVENT packet's ["name"] or ["name",{object}]; anything else throws SocketIOException.
  // The payload is moved out of the packet.
  SocketIOEvent ToEvent(Packet packet) const;
};

}  // namespace SocketIO
