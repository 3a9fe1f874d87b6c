/*
 * Builds the requests the client sends to the game server: a method pairs an event name with a
 * JSON payload and returns the envelope, leaving the sending to its caller. Values come from the
 * arguments and, for ids, seats and tables, from the game state reached through State(). The
 * sign-in requests share BuildSignUp, which also resets parts of that state, so building one is
 * not free of side effects. They carry the device texts gathered in Awake, which therefore has to
 * run first. Event names and JSON keys are the wire contract and often differ from the method and
 * parameter names here.
 */
#include "core/SocketEventManager.h"

#include "core/BasicStuff.h"
#include "core/Config_Server.h"
#include "core/GS.h"
#include "core/NetworkCheck.h"
#include "core/SettingsKeys.h"
#include "core/SocketHandler.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"

namespace {

using nlohmann::ordered_json;

// The type this build of the engine runs on, from the engine's list
// ("Unknown", "Handheld", "Console", "Desktop").
constexpr char kDeviceType[] = "Desktop";

std::string DeviceTypeOfApp() { return Config_Server::Inst ? Config_Server::Inst->deviceTyp : ""; }
// The version goes out as the shortest number that reads back as it (1.2, not 1.2000000476837158).
double VersionOfApp() {
  return BasicStuff::ParseDouble(Config_Server::VersionText(Config_Server::Inst ? Config_Server::Inst->Version : 0.0f));
}

// With no socket handler at all the answer is false, so BuildSignUp treats that case like a link
// that is up.
bool LinkClosedOrFailed() {
  if (!SocketHandler::Inst) return false;
  const SocketState state = SocketHandler::Inst->socketState;
  return state == SocketState::Close || state == SocketState::Error;
}

}  // namespace

// The device texts are read once here and reused by each sign-in request. DVCInfo is the model, a
// space and the device type, so a model "X1" goes out as "X1 Desktop".
void SocketEventManager::Awake() {
  Inst = this;
  DVCInfo = eng::Device::model() + " " + kDeviceType;
  OSInfo = eng::Device::operatingSystem();
}

void SocketEventManager::OnDestroy() {
  // A newer instance may already have taken the place; clearing it unconditionally would leave the
  // app without one.
  if (Inst == this) Inst = nullptr;
}

// Gives a reference, so the builders need no null check. While the game state is missing, each
// call logs an error and hands out the same static object, built at the first miss.
GS& SocketEventManager::State() {
  if (GS::Inst) return *GS::Inst;
  static GS standIn;
  eng::LogError("request built without the game state; using fresh values");
  return standIn;
}

std::string SocketEventManager::Uid() { return State().userinfo.ID; }

// Turns the collected fields into the payload shared by "LGN" and "SP". Whether `username` is set
// picks the shape: with it, username and password lead the object; without it there is no
// "username" key and the password follows "oft". The order matters to the output because
// ordered_json writes members as they were inserted.
EventEnvelope SocketEventManager::BuildSignUp(const std::string& en, const SignUpFields& f) {
  GS& gs = State();
  // Read before the join code is emptied further down; taken after that, it would be true for
  // every request.
  const bool noJoinCode = !gs.PlayWithFrndsJoinCode || gs.PlayWithFrndsJoinCode->empty();
  ordered_json data = ordered_json::object();
  if (f.username) {
    data["username"] = *f.username;
    data["password"] = f.password;
  }
  data["det"] = DeviceTypeOfApp();
  data["DeviceId"] = gs.DEVICE_ID;
  data["os"] = OSInfo;
  data["av"] = VersionOfApp();
  data["speed"] = NetworkCheck::_Speed;
  data["dc"] = DVCInfo;
  data["nwt"] = "";
  data["SerialNumber"] = f.SerialNumber;
  data["un"] = f.un;
  data["_id"] = f.id;
  data["pp"] = f.pp;
  data["iv"] = "";
  data["fid"] = f.fid;
  // A waiting join code overrides the caller's flag: from_upload = true with a code goes out as
  // false, and without one as true.
  data["from_upload"] = noJoinCode && f.from_upload;
  data["gid"] = f.gid;
  data["oft"] = f.oft;
  if (!f.username) data["password"] = f.password;
  data["type"] = f.type;
  data["ue"] = f.ue;
  data["mobile_no"] = f.mobile_no;
  data["ult"] = f.ult;
  data["rfc"] = f.rfc;
  data["tb_id"] = f.tb_id;

  // The code is used up by one sign-in request. Callers that send it as tb_id have copied it into
  // `f` by now, so the payload keeps it.
  gs.PlayWithFrndsJoinCode = "";
  // Decided by the link's state while the request is being built, not by whether it is later
  // delivered. On a closed or failed link the flag stays set for a later attempt.
  if (!LinkClosedOrFailed()) gs.isPhotoPic = false;
  return MakeEnvelope(en, std::move(data));
}

namespace {

// The join code as it travels: a string, "" while it was never set.
ordered_json JoinCode(const GS& gs) { return gs.PlayWithFrndsJoinCode.value_or(""); }

}  // namespace

// Sign-in with a user name and password. The Facebook and Google ids come from the device settings
// rather than from arguments, and tb_id is the current table, where the "SP" requests send the
// join code. The argument `pass` is not sent.
EventEnvelope SocketEventManager::SignUp(const std::string& username, const std::string& password,
                                         const std::string& referCode, const std::string& userId,
                                         const std::string& /*pass*/, const std::string& type,
                                         const std::string& mobileNo, const std::string& mailId,
                                         const std::string& loginType, bool from_Upload) {
  SignUpFields f;
  f.username = username;
  f.password = password;
  f.id = userId;
  f.fid = eng::Settings::GetString(SettingsKeys::FID);
  f.gid = eng::Settings::GetString(SettingsKeys::GID);
  f.from_upload = from_Upload;
  f.type = type;
  f.ue = mailId;
  f.mobile_no = mobileNo;
  f.ult = loginType;
  f.rfc = referCode;
  f.tb_id = State().gameinfo.tabelId;
  return BuildSignUp("LGN", f);
}

// The display name goes into `un` and `username` stays unset, which selects the "SP" shape in
// BuildSignUp. Fields not filled here, such as the password and gid, go out with the defaults of
// SignUpFields.
EventEnvelope SocketEventManager::FBSignUp(const std::string& username, const std::string& Fbid,
                                           const std::string& mailId, const std::string& loginType, bool from_Upload,
                                           const std::string& profileUrl, const std::string& type) {
  SignUpFields f;
  f.un = username;
  f.pp = profileUrl;
  f.fid = Fbid;
  f.from_upload = from_Upload;
  f.oft = State().AT;
  f.type = type;
  f.ue = mailId;
  f.ult = loginType;
  // Must be taken before BuildSignUp runs, since that call empties the join code.
  f.tb_id = JoinCode(State());
  return BuildSignUp("SP", f);
}

// Differs from FBSignUp in where the credentials travel: the argument `AT` goes out as
// SerialNumber and the Google id as gid, while fid and oft keep their defaults.
EventEnvelope SocketEventManager::GoogleSignUp(const std::string& AT, const std::string& googleId,
                                               const std::string& mailId, const std::string& loginType,
                                               bool from_Upload, const std::string& type, const std::string& UserName,
                                               const std::string& pp) {
  SignUpFields f;
  f.SerialNumber = AT;
  f.un = UserName;
  f.pp = pp;
  f.from_upload = from_Upload;
  f.gid = googleId;
  f.type = type;
  f.ue = mailId;
  f.ult = loginType;
  f.tb_id = JoinCode(State());
  return BuildSignUp("SP", f);
}

// Here and below, nlohmann turns a braced list into an object when each entry is a pair that
// starts with a string. An entry of another length would turn the whole payload into an array.
EventEnvelope SocketEventManager::SEND_PD_DATA() { return MakeEnvelope("PD", {{"uid", Uid()}}); }

EventEnvelope SocketEventManager::SEND_MP_DATA() { return MakeEnvelope("MP", {{"uid", Uid()}}); }

// The setting's name is itself the key: Field "SOUND" with value 1 gives {"SOUND": 1}. The name
// has to match the server's spelling exactly.
EventEnvelope SocketEventManager::SendSettingEvent(const std::string& Field, int value) {
  return MakeEnvelope("SETTING", {{Field, value}});
}

EventEnvelope SocketEventManager::SEND_GAFL_DATA(const std::string& Type, bool fromGame) {
  return MakeEnvelope("GAFL", {{"from_game", fromGame}, {"type", Type}});
}

EventEnvelope SocketEventManager::SEND_IFPT_DATA(const std::string& Rid, const std::string& listType) {
  return MakeEnvelope("IFPT", {{"RuId", Rid}, {"type", listType}, {"tbid", State().gameinfo.tabelId}});
}

EventEnvelope SocketEventManager::SEND_RFPT_DATA(const std::string& re_ID) {
  return MakeEnvelope("RFPT", {{"request_id", re_ID}});
}

// Sent by name alone; the payload is whatever MakeEnvelope supplies when it is given none.
EventEnvelope SocketEventManager::SEND_GMDS_DATA() { return MakeEnvelope("GMDS"); }

EventEnvelope SocketEventManager::SEND_GWA_DATA(int maxSeat, int bootValue, bool teamUp, bool isAddField,
                                                const std::string& m_ID, bool from_PLUS) {
  const GS& gs = State();
  ordered_json data = {{"game_id", gs.gameinfo.gameId}, {"mode_id", gs.gameinfo.modeId}, {"ms", maxSeat},
                       {"bv", bootValue},  {"from_plus", from_PLUS},  {"is_teamup", teamUp}};
  // Without isAddField the key is absent altogether, and m_ID is ignored even if the caller filled
  // it.
  if (isAddField) data["m_id"] = m_ID;
  return MakeEnvelope("GWA", std::move(data));
}

// The argument bootChooseId is not sent; the stake travels only as its amount in "bv".
EventEnvelope SocketEventManager::SEND_FTAJ_DATA(int maxSeat, int bootValue, bool teamUp,
                                                 const std::string& /*bootChooseId*/, const std::string& gameType,
                                                 const std::string& token) {
  return MakeEnvelope("FTAJ", {{"uid", Uid()},
                               {"gt", gameType},
                               {"is_teamup", teamUp},
                               {"bv", bootValue},
                               {"ms", maxSeat},
                               {"token", token}});
}

EventEnvelope SocketEventManager::SEND_CPT_DATA(int bootAmount, int maxSeat, const std::string& rn,
                                                const std::string& tokenColor) {
  return MakeEnvelope("CPT", {{"uid", Uid()}, {"bv", bootAmount}, {"ms", maxSeat}, {"rn", rn}, {"token", tokenColor}});
}

// The room name that SEND_CPT_DATA sends as "rn" goes out as "code" when joining.
EventEnvelope SocketEventManager::SEND_JFPT_DATA(const std::string& rn, const std::string& tokenColor) {
  return MakeEnvelope("JFPT", {{"uid", Uid()}, {"code", rn}, {"token", tokenColor}});
}

// Table ids live in several fields of the game state. This request reads gameinfo.tabelId,
// SEND_PLAY_DATA reads table_ID, and Send_RC reads userinfo.Current_Table_ID; they are not
// interchangeable without checking who fills them.
EventEnvelope SocketEventManager::SEND_PLAYL_DATA() {
  return MakeEnvelope("PLAYL", {{"tbid", State().gameinfo.tabelId}, {"ms", State().MaxPlayer}});
}

EventEnvelope SocketEventManager::SEND_LT_DATA() { return MakeEnvelope("LT", {{"uid", Uid()}}); }

EventEnvelope SocketEventManager::SEND_RJT_DATA(const std::string& ID, const std::string& GameType) {
  return MakeEnvelope("RJT", {{"_id", ID}, {"gt", GameType}});
}

EventEnvelope SocketEventManager::SEND_GGML_DATA() { return MakeEnvelope("GGML"); }

EventEnvelope SocketEventManager::Send_RC() {
  const GS& gs = State();
  // The condition covers the whole `&&`: the partner's seat is used only when it is not the user's
  // turn and the partner has left. In the other three combinations the user's own seat goes out.
  const int seat = !gs.UserTurn && gs.Partner_Left ? gs.PartnerIndex() : gs.userinfo.Player_Seat;
  return MakeEnvelope("RC", {{"si", seat}, {"tbid", gs.userinfo.Current_Table_ID}});
}

namespace {

void LogCaptureFlag(bool canKill) {
  eng::LogInfo(std::string("IS CAN KILL OR NOT EVENT SEND :::::") + (canKill ? "True" : "False"));
}

// Tokens are numbered from 1 on the client and from 0 on the wire.
int WireToken(int tokenIndex) { return tokenIndex - 1; }

}  // namespace

// The seat and the movement index are not sent; the payload holds only the capture flag, the dice
// value and the token. Token 3 moved with a 5 goes out as kukari 2 and dv 5.
EventEnvelope SocketEventManager::SEND_MUK(int /*PlayerSI*/, int tokenIndex, bool CanKIll, int /*MoveMentIndex*/,
                                           int dicenumber) {
  LogCaptureFlag(CanKIll);
  return MakeEnvelope("MUK", {{"wk", CanKIll}, {"dv", dicenumber}, {"kukari", WireToken(tokenIndex)}});
}

// The same "MUK" event with one more member, "kill", passed on exactly as the caller built it. The
// opponent's seat and token arguments are not sent separately.
EventEnvelope SocketEventManager::SEND_MUK_WITH_KILL(int /*PlayerSI*/, int tokenIndex, bool CanKIll,
                                                     int /*OPlayerSI*/, int /*OTokenIndex*/,
                                                     const ordered_json& KillAlldata, int dicenumber) {
  LogCaptureFlag(CanKIll);
  return MakeEnvelope("MUK",
                      {{"wk", CanKIll}, {"kukari", WireToken(tokenIndex)}, {"dv", dicenumber}, {"kill", KillAlldata}});
}

EventEnvelope SocketEventManager::Auto_Turn_UDAR(bool Isenable) { return MakeEnvelope("UADR", {{"isAuto", Isenable}}); }

EventEnvelope SocketEventManager::SEND_GACM_DATA() { return MakeEnvelope("GACM"); }

EventEnvelope SocketEventManager::SEND_SMIT_DATA(const std::string& msg) {
  return MakeEnvelope("SMIT", {{"t_id", State().gameinfo.tabelId}, {"text", msg}});
}

EventEnvelope SocketEventManager::SEND_SEMOJI_DATA(const std::string& id) {
  return MakeEnvelope("SEMOJI", {{"t_id", State().gameinfo.tabelId}, {"eid", id}});
}

EventEnvelope SocketEventManager::SEND_GAT_DATA() { return MakeEnvelope("GAT"); }

EventEnvelope SocketEventManager::SEND_FTAJT_DATA(int ticketNumber, int ticketFee, const std::string& mode) {
  return MakeEnvelope("FTAJT", {{"ticket", ticketNumber}, {"bv", ticketFee}, {"mode", mode}});
}

EventEnvelope SocketEventManager::SEND_UCN_DATA(int number, bool state) {
  return MakeEnvelope("UCN", {{"no", number}, {"state", state}});
}

// The keys do not follow the parameter order, so two neighbouring calls are easy to misread:
// winCombination becomes "claim" and ticketNo keeps its name.
EventEnvelope SocketEventManager::SEND_CLAIM_DATA(int chips, const std::string& winCombination, int ticketNo) {
  return MakeEnvelope("CLAIM", {{"chips", chips}, {"ticketNo", ticketNo}, {"claim", winCombination}});
}

EventEnvelope SocketEventManager::SEND_DLT_DATA(int ticketNo) { return MakeEnvelope("DLT", {{"ticketNo", ticketNo}}); }

EventEnvelope SocketEventManager::SEND_LTT_DATA() { return MakeEnvelope("LTT", {{"uid", Uid()}}); }

EventEnvelope SocketEventManager::SEND_CPTT_DATA(int ticketValue, int maxSeat, const std::string& rn,
                                                 const std::string& PartyName) {
  return MakeEnvelope("CPTT", {{"uid", Uid()}, {"bv", ticketValue}, {"ms", maxSeat}, {"rn", rn}, {"pn", PartyName}});
}

EventEnvelope SocketEventManager::SEND_JFPTT_DATA(int ticketValue, const std::string& rn) {
  return MakeEnvelope("JFPTT", {{"uid", Uid()}, {"bv", ticketValue}, {"code", rn}});
}

EventEnvelope SocketEventManager::SEND_PLAY_DATA() {
  return MakeEnvelope("PLAY", {{"tbid", State().table_ID}, {"ms", State().MaxPlayer}});
}

// The table comes from the argument, not from the game state, so this can name a table other than
// the one the client currently holds.
EventEnvelope SocketEventManager::SEND_JPT_DATA(const std::string& tb_id, int bv) {
  return MakeEnvelope("JPT", {{"tbid", tb_id}, {"bv", bv}});
}

EventEnvelope SocketEventManager::SEND_ATR_DATA(const std::string& re_ID, const std::string& s_id,
                                                const std::string& tb_id, int bv) {
  return MakeEnvelope("ATR", {{"tbid", tb_id}, {"request_id", re_ID}, {"s", s_id}, {"bv", bv}});
}

EventEnvelope SocketEventManager::SEND_BL_DATA() { return MakeEnvelope("BL", {{"uid", Uid()}}); }

EventEnvelope SocketEventManager::SEND_BVL_DATA() { return MakeEnvelope("BVL", {{"uid", Uid()}}); }

EventEnvelope SocketEventManager::SEND_GV_DATA(const std::string& modeName) {
  return MakeEnvelope("GV", {{"mode", modeName}});
}

EventEnvelope SocketEventManager::SEND_PLAYTP_DATA(int bootValue, const std::string& mode) {
  return MakeEnvelope("PLAYTP", {{"uid", Uid()}, {"bv", bootValue}, {"mode", mode}});
}

EventEnvelope SocketEventManager::SEND_CHAL_DATA(int seatIndex, int chaalValue) {
  return MakeEnvelope("CHAL", {{"uid", Uid()}, {"tu", seatIndex}, {"chal", chaalValue}});
}

EventEnvelope SocketEventManager::SEND_SEE_CARD_DATA(int seatIndex) {
  return MakeEnvelope("SEE_CARD", {{"tu", seatIndex}, {"uid", Uid()}});
}

EventEnvelope SocketEventManager::SEND_PACK_DATA(int seatIndex) {
  return MakeEnvelope("PACK", {{"uid", Uid()}, {"tu", seatIndex}});
}

EventEnvelope SocketEventManager::SEND_SHOW_DATA() { return MakeEnvelope("SHOW", {{"oid", ""}}); }

EventEnvelope SocketEventManager::SEND_SIDE_SHOW_DATA() { return MakeEnvelope("SideShow", {{"uid", Uid()}}); }

// The caller supplies the event name, so one builder serves several answers of the same shape. The
// order of sid1 and sid2 is kept as given.
EventEnvelope SocketEventManager::SEND_AccDeni_DATA(const std::string& sid1, const std::string& sid2,
                                                    const std::string& eventName) {
  return MakeEnvelope(eventName, {{"tid", State().table_ID}, {"sid1", sid1}, {"sid2", sid2}});
}

EventEnvelope SocketEventManager::SEND_BUY_DATA(const std::string& planID) {
  return MakeEnvelope("BUY", {{"planid", planID}});
}

EventEnvelope SocketEventManager::SEND_LB_DATA(const std::string& filterType) {
  return MakeEnvelope("LB", {{"uid", Uid()}, {"Filter", filterType}});
}

EventEnvelope SocketEventManager::SEND_FM_DATA(const std::string& feedBack, const std::string& mailId,
                                               const std::string& reportTo) {
  return MakeEnvelope("FM", {{"FeedBackText", feedBack}, {"senderEmail", mailId}, {"reportTo", reportTo}});
}

EventEnvelope SocketEventManager::SEND_HBR_DATA(int value, const std::string& reqID, const std::string& senderID) {
  return MakeEnvelope("HBR", {{"accepted", value}, {"request_id", reqID}, {"s", senderID}});
}

EventEnvelope SocketEventManager::SEND_DBC_DATA(const std::string& type) {
  return MakeEnvelope("DBC", {{"uid", Uid()}, {"type", type}});
}

EventEnvelope SocketEventManager::SEND_UPD_DATA(bool update) {
  // This has to be an object from the start: adding members by key below would throw on a JSON
  // array.
  ordered_json data = {{"update", update}};
  // With update false the request is just {"update": false}. With true it carries the whole
  // profile from the game state, so edits must be stored in userinfo before this is called.
  if (update) {
    const GS::UserData& user = State().userinfo;
    data["uid"] = user.ID;
    data["un"] = user.Name;
    data["dob"] = user.DOB;
    data["gender"] = user.Gender;
    data["ue"] = user.Email;
    data["mobile_no"] = user.MobileNo;
    data["address"] = user.Address;
    data["pincode"] = user.PinCode;
    data["state"] = user.State;
    data["gender_index"] = 0;
    data["state_index"] = 0;
  }
  return MakeEnvelope("UPD", std::move(data));
}

// Shares the event name "LT" with the overload that takes no arguments, but adds the table, the
// seat and the two flags. LFTM goes out under the key "LFMT".
EventEnvelope SocketEventManager::SEND_LT_DATA(bool LFMM, bool LFTM) {
  const GS& gs = State();
  return MakeEnvelope("LT", {{"t_id", gs.userinfo.Current_Table_ID},
                             {"LFMM", LFMM},
                             {"LFMT", LFTM},
                             {"si", gs.userinfo.Player_Seat},
                             {"uid", gs.userinfo.ID}});
}

EventEnvelope SocketEventManager::Send_PlayAgain() {
  const GS& gs = State();
  return MakeEnvelope("HPAE",
                      {{"t_id", gs.userinfo.Current_Table_ID}, {"si", gs.userinfo.Player_Seat}, {"uid", gs.userinfo.ID}});
}

EventEnvelope SocketEventManager::TEST_WIN_EVENT() {
  // The seat is drawn at random here, whereas Send_PlayAgain reads it from the game state.
  return MakeEnvelope("TEST_WIN", {{"t_id", State().userinfo.Current_Table_ID}, {"si", eng::Random::Range(0, 3)}});
}

EventEnvelope SocketEventManager::Send_TCD() { return MakeEnvelope("TCD", {{"", ""}}); }

EventEnvelope SocketEventManager::Send_COT(const std::string& Msg) { return MakeEnvelope("COT", {{"text", Msg}}); }

EventEnvelope SocketEventManager::PVT_T_R() {
  return MakeEnvelope("PVT_T_R", {{"tbid", State().gameinfo.tabelId}});
}
