#pragma once
#include <string>

#include "core/EventEnvelope.h"

// The Teen Patti requests to the game server: the table lists and the player's actions at the
// table.
// Each builder returns a new envelope whose "data" keys stand in the order the server reads
// them; the caller sends it through SocketHandler::SendData. Main thread only.
class TeenPattiRequests {
 public:
  static EventEnvelope SEND_BL_DATA();
  static EventEnvelope SEND_BVL_DATA();
  static EventEnvelope SEND_GV_DATA(const std::string& modeName);
  static EventEnvelope SEND_PLAYTP_DATA(int bootValue, const std::string& mode);
  static EventEnvelope SEND_CHAL_DATA(int seatIndex, int chaalValue);
  static EventEnvelope SEND_SEE_CARD_DATA(int seatIndex);
  static EventEnvelope SEND_PACK_DATA(int seatIndex);
  static EventEnvelope SEND_SHOW_DATA();
  static EventEnvelope SEND_SIDE_SHOW_DATA();
  // `eventName` is "accept_req" or "declain_req", used as given.
  static EventEnvelope SEND_AccDeni_DATA(const std::string& sid1, const std::string& sid2,
                                         const std::string& eventName);
};
