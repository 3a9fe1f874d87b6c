#pragma once
#include <string>

#include "core/EventEnvelope.h"

// The Ludo requests to the game server: the lobby's tables and rooms, the turn (dice, moves),
// the chat and emoji of the match screen.
// Each builder returns a new envelope whose "data" keys stand in the order the server reads
// them; the caller sends it through SocketHandler::SendData. Main thread only.
class LudoRequests {
 public:
  static EventEnvelope SEND_GMDS_DATA();
  static EventEnvelope SEND_GWA_DATA(int maxSeat, int bootValue, bool teamUp, bool isAddField, const std::string& m_ID,
                                     bool from_PLUS);
  static EventEnvelope SEND_FTAJ_DATA(int maxSeat, int bootValue, bool teamUp, const std::string& bootChooseId,
                                      const std::string& gameType, const std::string& token);
  static EventEnvelope SEND_CPT_DATA(int bootAmount, int maxSeat, const std::string& rn, const std::string& tokenColor);
  static EventEnvelope SEND_PLAYL_DATA();
  static EventEnvelope SEND_GGML_DATA();
  // "RC": rolls for the partner when it is not the user's turn and the partner has left.
  static EventEnvelope Send_RC();
  // "MUK" for the token numbered `tokenIndex` from 1; `dicenumber` is the current dice value.
  static EventEnvelope SEND_MUK(int PlayerSI, int tokenIndex, bool CanKIll, int MoveMentIndex, int dicenumber);
  // `KillAlldata`: [{"osi": seat, "okukari": token from 0}, ...], sent whole as "kill".
  static EventEnvelope SEND_MUK_WITH_KILL(int PlayerSI, int tokenIndex, bool CanKIll, int OPlayerSI, int OTokenIndex,
                                          const nlohmann::ordered_json& KillAlldata, int dicenumber);
  static EventEnvelope Auto_Turn_UDAR(bool Isenable);
  static EventEnvelope SEND_GACM_DATA();
  static EventEnvelope SEND_SMIT_DATA(const std::string& msg);
  static EventEnvelope SEND_SEMOJI_DATA(const std::string& id);
};
