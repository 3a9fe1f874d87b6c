#pragma once
#include <string>

#include "core/EventEnvelope.h"

// The Tambola requests to the game server: the ticket offers, marks, claims and deleted tickets,
// and the private rooms.
// Each builder returns a new envelope whose "data" keys stand in the order the server reads
// them; the caller sends it through SocketHandler::SendData. Main thread only.
class TambolaRequests {
 public:
  static EventEnvelope SEND_GAT_DATA();
  static EventEnvelope SEND_FTAJT_DATA(int ticketNumber, int ticketFee, const std::string& mode);
  static EventEnvelope SEND_UCN_DATA(int number, bool state);
  static EventEnvelope SEND_CLAIM_DATA(int chips, const std::string& winCombination, int ticketNo);
  static EventEnvelope SEND_DLT_DATA(int ticketNo);
  static EventEnvelope SEND_CPTT_DATA(int ticketValue, int maxSeat, const std::string& rn,
                                      const std::string& PartyName);
  static EventEnvelope SEND_JFPTT_DATA(int ticketValue, const std::string& rn);
  static EventEnvelope SEND_PLAY_DATA();
  static EventEnvelope SEND_JPT_DATA(const std::string& tb_id, int bv);
  static EventEnvelope SEND_ATR_DATA(const std::string& re_ID, const std::string& s_id, const std::string& tb_id,
                                     int bv);
};
