#pragma once
#include <optional>
#include <string>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"

class GS;

// The catalogue of every request to the game server. Each builder returns a new envelope whose
// "data" keys stand in the order the server reads them; the caller sends it through
// SocketHandler::SendData. Builders check and change nothing, except that the three sign-up
// builders consume the friends-room join code (see SignUp). Main thread only.
//
// Values owned by the screens above this layer (the Ludo dice value, the invitation list's
// type) are passed in by the caller instead of being read from those screens.
class SocketEventManager : public eng::Component {
 public:
  static inline SocketEventManager* Inst = nullptr;

  std::string DVCInfo;  // "dc": device model, a blank, the device type
  std::string OSInfo;   // "os"

  void Awake() override;
  void OnDestroy() override;

  // Sign-in and the shell.
  // "LGN". After building, the join code is cleared and, unless the link is closed or failed,
  // the picture-upload flag too (the same for the two "SP" builders).
  EventEnvelope SignUp(const std::string& username, const std::string& password, const std::string& referCode,
                       const std::string& userId, const std::string& pass, const std::string& type,
                       const std::string& mobileNo, const std::string& mailId, const std::string& loginType,
                       bool from_Upload);
  EventEnvelope FBSignUp(const std::string& username, const std::string& Fbid, const std::string& mailId,
                         const std::string& loginType, bool from_Upload, const std::string& profileUrl,
                         const std::string& type);
  EventEnvelope GoogleSignUp(const std::string& AT, const std::string& googleId, const std::string& mailId,
                             const std::string& loginType, bool from_Upload, const std::string& type,
                             const std::string& UserName, const std::string& pp);
  EventEnvelope SEND_PD_DATA();
  EventEnvelope SEND_MP_DATA();
  // "SETTING" with the one key `Field` ("mu", "su" or "vibrate"), 1 on and 0 off.
  EventEnvelope SendSettingEvent(const std::string& Field, int value);
  EventEnvelope SEND_GAFL_DATA(const std::string& Type, bool fromGame);
  // `listType` is the invitation list's type ("FB" or "GAME").
  EventEnvelope SEND_IFPT_DATA(const std::string& Rid, const std::string& listType);
  // Declining an invitation passes its request id; the room creator's denial passes the joiner's.
  EventEnvelope SEND_RFPT_DATA(const std::string& re_ID);

  // Ludo.
  EventEnvelope SEND_GMDS_DATA();
  EventEnvelope SEND_GWA_DATA(int maxSeat, int bootValue, bool teamUp, bool isAddField, const std::string& m_ID,
                              bool from_PLUS);
  EventEnvelope SEND_FTAJ_DATA(int maxSeat, int bootValue, bool teamUp, const std::string& bootChooseId,
                               const std::string& gameType, const std::string& token);
  EventEnvelope SEND_CPT_DATA(int bootAmount, int maxSeat, const std::string& rn, const std::string& tokenColor);
  EventEnvelope SEND_JFPT_DATA(const std::string& rn, const std::string& tokenColor);
  EventEnvelope SEND_PLAYL_DATA();
  EventEnvelope SEND_LT_DATA();
  EventEnvelope SEND_RJT_DATA(const std::string& ID, const std::string& GameType);
  EventEnvelope SEND_GGML_DATA();
  // "RC": rolls for the partner when it is not the user's turn and the partner has left.
  EventEnvelope Send_RC();
  // "MUK" for the token numbered `tokenIndex` from 1; `dicenumber` is the current dice value.
  EventEnvelope SEND_MUK(int PlayerSI, int tokenIndex, bool CanKIll, int MoveMentIndex, int dicenumber);
  // `KillAlldata`: [{"osi": seat, "okukari": token from 0}, ...], sent whole as "kill".
  EventEnvelope SEND_MUK_WITH_KILL(int PlayerSI, int tokenIndex, bool CanKIll, int OPlayerSI, int OTokenIndex,
                                   const nlohmann::ordered_json& KillAlldata, int dicenumber);
  EventEnvelope Auto_Turn_UDAR(bool Isenable);
  EventEnvelope SEND_GACM_DATA();
  EventEnvelope SEND_SMIT_DATA(const std::string& msg);
  EventEnvelope SEND_SEMOJI_DATA(const std::string& id);

  // Tambola.
  EventEnvelope SEND_GAT_DATA();
  EventEnvelope SEND_FTAJT_DATA(int ticketNumber, int ticketFee, const std::string& mode);
  EventEnvelope SEND_UCN_DATA(int number, bool state);
  EventEnvelope SEND_CLAIM_DATA(int chips, const std::string& winCombination, int ticketNo);
  EventEnvelope SEND_DLT_DATA(int ticketNo);
  EventEnvelope SEND_LTT_DATA();
  EventEnvelope SEND_CPTT_DATA(int ticketValue, int maxSeat, const std::string& rn, const std::string& PartyName);
  EventEnvelope SEND_JFPTT_DATA(int ticketValue, const std::string& rn);
  EventEnvelope SEND_PLAY_DATA();
  EventEnvelope SEND_JPT_DATA(const std::string& tb_id, int bv);
  EventEnvelope SEND_ATR_DATA(const std::string& re_ID, const std::string& s_id, const std::string& tb_id, int bv);

  // Teen Patti.
  EventEnvelope SEND_BL_DATA();
  EventEnvelope SEND_BVL_DATA();
  EventEnvelope SEND_GV_DATA(const std::string& modeName);
  EventEnvelope SEND_PLAYTP_DATA(int bootValue, const std::string& mode);
  EventEnvelope SEND_CHAL_DATA(int seatIndex, int chaalValue);
  EventEnvelope SEND_SEE_CARD_DATA(int seatIndex);
  EventEnvelope SEND_PACK_DATA(int seatIndex);
  EventEnvelope SEND_SHOW_DATA();
  EventEnvelope SEND_SIDE_SHOW_DATA();
  // `eventName` is "accept_req" or "declain_req", used as given.
  EventEnvelope SEND_AccDeni_DATA(const std::string& sid1, const std::string& sid2, const std::string& eventName);

  // Requests of the catalogue that no screen sends.
  EventEnvelope SEND_BUY_DATA(const std::string& planID);
  EventEnvelope SEND_LB_DATA(const std::string& filterType);
  EventEnvelope SEND_FM_DATA(const std::string& feedBack, const std::string& mailId, const std::string& reportTo);
  EventEnvelope SEND_HBR_DATA(int value, const std::string& reqID, const std::string& senderID);
  EventEnvelope SEND_DBC_DATA(const std::string& type);
  EventEnvelope SEND_UPD_DATA(bool update);
  EventEnvelope SEND_LT_DATA(bool LFMM, bool LFTM);
  EventEnvelope Send_PlayAgain();
  EventEnvelope TEST_WIN_EVENT();
  EventEnvelope Send_TCD();
  EventEnvelope Send_COT(const std::string& Msg);
  EventEnvelope PVT_T_R();

 private:
  // What differs between the sign-up requests; the rest comes from the device and the state.
  struct SignUpFields {
    std::optional<std::string> username;  // "LGN" only, where it leads with the password
    std::string password, SerialNumber, un, id, pp, fid, gid, oft, type, ue, mobile_no, ult, rfc;
    bool from_upload = false;
    nlohmann::ordered_json tb_id;
  };
  EventEnvelope BuildSignUp(const std::string& en, const SignUpFields& fields);
  // The shared state; a stand-in with fresh values (and a log line) if it is not there.
  static GS& State();
  static std::string Uid();
};
