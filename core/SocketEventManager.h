#pragma once
#include <optional>
#include <string>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"

class GS;

// The requests of sign-in, the shell and what more than one game sends (leaving and rejoining a
// table, joining a friend's room from an invitation); each game builds its own table and lobby
// requests in its folder. Each builder returns a new envelope whose "data" keys stand in the
// order the server reads them; the caller sends it through SocketHandler::SendData. Builders
// check and change nothing, except that the three sign-up builders consume the friends-room
// join code (see SignUp). Main thread only.
//
// Values owned by the screens above this layer (the invitation list's type) are passed in by
// the caller instead of being read from those screens.
class SocketEventManager : public eng::Component {
 public:
  static inline SocketEventManager* Inst = nullptr;

  std::string DVCInfo;  // "dc": device model, a blank, the device type
  std::string OSInfo;   // "os"

  void Awake() override;
  void OnDestroy() override;

  // For every builder, the games' too. The shared state; a stand-in with fresh values (and a
  // log line) if it is not there.
  static GS& State();
  static std::string Uid();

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

  // Shared by the games and the shell: a friend's Ludo room joined from the lobby or from an
  // invitation, a table left ("LT", "LTT", which the dashboard sends too), a table rejoined.
  EventEnvelope SEND_JFPT_DATA(const std::string& rn, const std::string& tokenColor);
  EventEnvelope SEND_LT_DATA();
  EventEnvelope SEND_LTT_DATA();
  EventEnvelope SEND_RJT_DATA(const std::string& ID, const std::string& GameType);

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
};
