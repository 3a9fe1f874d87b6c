/*
 * Builds the requests the client sends to the server and returns them as envelopes; sending is
 * left to the caller. A builder gathers its arguments and values from the shared game state into a
 * JSON object and hands that to MakeEnvelope with the event name. The sign-in builders first fill
 * a SignUpFields and pass it to BuildSignUp, which adds the device details and also changes the
 * game state. Awake has to run before a sign-in is built, because it fills in the device and
 * system texts.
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

// Read from the config at each call; the null check lets a sign-in be built before Config_Server
// exists.
std::string DeviceTypeOfApp() { return Config_Server::Inst ? Config_Server::Inst->deviceTyp : ""; }
// The version goes out as the shortest number that reads back as it (1.2, not 1.2000000476837158).
double VersionOfApp() {
  // Going through text drops the digits that widening a float to double would add. Without a
  // config the version counts as 0.
  return BasicStuff::ParseDouble(Config_Server::VersionText(Config_Server::Inst ? Config_Server::Inst->Version : 0.0f));
}

// A missing handler counts as neither closed nor failed, so BuildSignUp then resets isPhotoPic
// just as it does on a working link.
bool LinkClosedOrFailed() {
  if (!SocketHandler::Inst) return false;
  const SocketState state = SocketHandler::Inst->socketState;
  return state == SocketState::Close || state == SocketState::Error;
}

}  // namespace

void SocketEventManager::Awake() {
  Inst = this;
  // A device model "X" is reported as "X Desktop"; BuildSignUp sends this text as "dc".
  DVCInfo = eng::Device::model() + " " + kDeviceType;
  OSInfo = eng::Device::operatingSystem();
}

void SocketEventManager::OnDestroy() {
  // If a newer instance has already taken over Inst in its own Awake, destroying the older one
  // must not clear it.
  if (Inst == this) Inst = nullptr;
}

GS& SocketEventManager::State() {
  if (GS::Inst) return *GS::Inst;
  static GS standIn;
  eng::LogError("request built without the game state; using fresh values");
  return standIn;
}

std::string SocketEventManager::Uid() { return State().userinfo.ID; }

// Shared by the password sign-in (LGN) and the Facebook and Google ones (SP). It is not a pure
// builder: calling it twice can give different requests, since the first call changes the join
// code and possibly isPhotoPic.
EventEnvelope SocketEventManager::BuildSignUp(const std::string& en, const SignUpFields& f) {
  GS& gs = State();
  // A code that was never set and one that is blank are treated alike. This must be read before
  // the code is overwritten below.
  const bool noJoinCode = !gs.PlayWithFrndsJoinCode || gs.PlayWithFrndsJoinCode->empty();
  ordered_json data = ordered_json::object();
  // Ordered JSON keeps insertion order, so the place of each assignment decides the place of the
  // key. With a username the password follows it at the head; without one the password goes after
  // "oft".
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
  // A pending join code overrides the caller's flag: from_upload true with a code waiting is sent
  // as false.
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

  // The join code serves one sign-in. The callers that send it have already copied it into tb_id,
  // so overwriting it here does not affect this request.
  gs.PlayWithFrndsJoinCode = "";
  // The flag survives a sign-in built while the link is closed or failed, and is dropped in the
  // other link states.
  if (!LinkClosedOrFailed()) gs.isPhotoPic = false;
  return MakeEnvelope(en, std::move(data));
}

namespace {

// The join code as it travels: a string, "" while it was never set.
ordered_json JoinCode(const GS& gs) { return gs.PlayWithFrndsJoinCode.value_or(""); }

}  // namespace

EventEnvelope SocketEventManager::SignUp(const std::string& username, const std::string& password,
                                         const std::string& referCode, const std::string& userId,
                                         const std::string& /*pass*/, const std::string& type,
                                         const std::string& mobileNo, const std::string& mailId,
                                         const std::string& loginType, bool from_Upload) {
  SignUpFields f;
  // Setting username, even to a blank text, is what makes BuildSignUp write the "username" key.
  f.username = username;
  f.password = password;
  f.id = userId;
  // The Facebook and Google ids come from the device settings here, while the other two sign-ins
  // take theirs as arguments.
  f.fid = eng::Settings::GetString(SettingsKeys::FID);
  f.gid = eng::Settings::GetString(SettingsKeys::GID);
  f.from_upload = from_Upload;
  f.type = type;
  f.ue = mailId;
  f.mobile_no = mobileNo;
  f.ult = loginType;
  f.rfc = referCode;
  // This sign-in sends the current table id as tb_id, where the SP requests send the join code.
  f.tb_id = State().gameinfo.tabelId;
  return BuildSignUp("LGN", f);
}

EventEnvelope SocketEventManager::FBSignUp(const std::string& username, const std::string& Fbid,
                                           const std::string& mailId, const std::string& loginType, bool from_Upload,
                                           const std::string& profileUrl, const std::string& type) {
  SignUpFields f;
  // The name goes into un and username stays unset, so the request has no "username" key.
  f.un = username;
  f.pp = profileUrl;
  f.fid = Fbid;
  f.from_upload = from_Upload;
  f.oft = State().AT;
  f.type = type;
  f.ue = mailId;
  f.ult = loginType;
  // Has to be read before BuildSignUp runs, which overwrites the stored code.
  f.tb_id = JoinCode(State());
  return BuildSignUp("SP", f);
}

EventEnvelope SocketEventManager::GoogleSignUp(const std::string& AT, const std::string& googleId,
                                               const std::string& mailId, const std::string& loginType,
                                               bool from_Upload, const std::string& type, const std::string& UserName,
                                               const std::string& pp) {
  SignUpFields f;
  // The AT argument travels as "SerialNumber"; FBSignUp instead sends the AT of the game state, as
  // "oft".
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

// An inner brace pair that starts with a string becomes a member, so the payload is an object with
// "uid", not a nested array.
EventEnvelope SocketEventManager::SEND_PD_DATA() { return MakeEnvelope("PD", {{"uid", Uid()}}); }

EventEnvelope SocketEventManager::SEND_MP_DATA() { return MakeEnvelope("MP", {{"uid", Uid()}}); }

// The setting's name is itself the key: Field "SOUND" with value 0 sends {"SOUND": 0}.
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

EventEnvelope SocketEventManager::SEND_JFPT_DATA(const std::string& rn, const std::string& tokenColor) {
  return MakeEnvelope("JFPT", {{"uid", Uid()}, {"code", rn}, {"token", tokenColor}});
}

// Shares the event name LT with the overload that takes two flags; this one sends the user id
// alone, without table or seat.
EventEnvelope SocketEventManager::SEND_LT_DATA() { return MakeEnvelope("LT", {{"uid", Uid()}}); }

EventEnvelope SocketEventManager::SEND_RJT_DATA(const std::string& ID, const std::string& GameType) {
  return MakeEnvelope("RJT", {{"_id", ID}, {"gt", GameType}});
}

EventEnvelope SocketEventManager::SEND_LTT_DATA() { return MakeEnvelope("LTT", {{"uid", Uid()}}); }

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

// The value goes out as the integer it is, not turned into true or false.
EventEnvelope SocketEventManager::SEND_HBR_DATA(int value, const std::string& reqID, const std::string& senderID) {
  return MakeEnvelope("HBR", {{"accepted", value}, {"request_id", reqID}, {"s", senderID}});
}

EventEnvelope SocketEventManager::SEND_DBC_DATA(const std::string& type) {
  return MakeEnvelope("DBC", {{"uid", Uid()}, {"type", type}});
}

// With update false the payload is the flag alone; with true the whole profile follows, read from
// the game state, so edits must be stored there before the call.
EventEnvelope SocketEventManager::SEND_UPD_DATA(bool update) {
  ordered_json data = {{"update", update}};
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
    // Both indexes are sent as 0 whatever the profile holds; the actual choices travel in "gender"
    // and "state".
    data["gender_index"] = 0;
    data["state_index"] = 0;
  }
  return MakeEnvelope("UPD", std::move(data));
}

// Table, seat and user are taken from userinfo at the moment of the call, so build this before
// those fields are reset.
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
  // The seat is drawn at random instead of taken from Player_Seat, so repeated calls may name
  // different seats.
  return MakeEnvelope("TEST_WIN", {{"t_id", State().userinfo.Current_Table_ID}, {"si", eng::Random::Range(0, 3)}});
}

EventEnvelope SocketEventManager::Send_TCD() { return MakeEnvelope("TCD", {{"", ""}}); }

EventEnvelope SocketEventManager::Send_COT(const std::string& Msg) { return MakeEnvelope("COT", {{"text", Msg}}); }

// Uses gameinfo.tabelId, as SEND_IFPT_DATA does; the LT overload with flags and HPAE use
// userinfo.Current_Table_ID, a separate field that this call does not consult.
EventEnvelope SocketEventManager::PVT_T_R() {
  return MakeEnvelope("PVT_T_R", {{"tbid", State().gameinfo.tabelId}});
}
