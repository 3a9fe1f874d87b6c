// libFuzzer target for the Socket.IO packet decoder and the event reader behind it. Built and
// run by tools/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/LogMask.h"
#include "core/SocketIOPacket.h"
#include "engine/platform/Log.h"

using namespace SocketIO;

namespace {

bool roundTrips(const Packet& packet) {
  // Numbers and strings can run into the id digits; binary types carry attachments the
  // decoder does not read. Everything else must come back as it was.
  if (!packet.json || !(packet.json->is_array() || packet.json->is_object())) return true;
  if (packet.socketPacketType == SocketPacketType::BINARY_EVENT || packet.socketPacketType == SocketPacketType::BINARY_ACK)
    return true;
  std::string frame;
  try {
    frame = Encoder().Encode(packet);
  } catch (const SocketIOException&) {
    return true;  // no wire form (unknown types)
  }
  Packet again = Decoder().Decode(frame);
  return again.enginePacketType == packet.enginePacketType && again.socketPacketType == packet.socketPacketType &&
         again.nsp == (packet.nsp.empty() ? "/" : packet.nsp) && again.id == packet.id && again.json == packet.json;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view frame(reinterpret_cast<const char*>(data), size);
  Packet packet;
  try {
    packet = Decoder().Decode(frame);
  } catch (const SocketIOException&) {
    return 0;
  }
  (void)packet.ToString();
  if (!roundTrips(packet)) std::abort();
  if (packet.enginePacketType == EnginePacketType::MESSAGE && packet.socketPacketType == SocketPacketType::EVENT &&
      packet.json) {
    try {
      SocketIOEvent event = Parser().ToEvent(packet);
      (void)event.ToString();
      if (event.data) (void)LogMask::Text(*event.data);
    } catch (const SocketIOException&) {
    }
  }
  return 0;
}
