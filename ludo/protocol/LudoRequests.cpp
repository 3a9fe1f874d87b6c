/*
 * Turns call arguments and the current game state into named envelopes. Several builders read the
 * user, table, game or seat through SocketEventManager at the moment of the call, so that state
 * must be up to date before they run. The two MUK builders also log the capture flag and convert
 * the token number for the wire.
 */
#include "ludo/protocol/LudoRequests.h"

#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"

namespace {

using nlohmann::ordered_json;

const GS& State() { return SocketEventManager::State(); }
std::string Uid() { return SocketEventManager::Uid(); }

void LogCaptureFlag(bool canKill) {
  eng::LogInfo(std::string("IS CAN KILL OR NOT EVENT SEND :::::") + (canKill ? "True" : "False"));
}

// Tokens are numbered from 1 on the client and from 0 on the wire.
int WireToken(int tokenIndex) { return tokenIndex - 1; }

}  // namespace

EventEnvelope LudoRequests::SEND_GMDS_DATA() { return MakeEnvelope("GMDS"); }

EventEnvelope LudoRequests::SEND_GWA_DATA(int maxSeat, int bootValue, bool teamUp, bool isAddField,
                                          const std::string& m_ID, bool from_PLUS) {
  const GS& gs = State();
  ordered_json data = {{"game_id", gs.gameinfo.gameId},
                       {"mode_id", gs.gameinfo.modeId},
                       {"ms", maxSeat},
                       {"bv", bootValue},
                       {"from_plus", from_PLUS},
                       {"is_teamup", teamUp}};
  // The key is left out altogether when isAddField is false, rather than sent empty; when present
  // it comes last.
  if (isAddField) data["m_id"] = m_ID;
  return MakeEnvelope("GWA", std::move(data));
}

// bootChooseId does not reach the envelope, so its value has no effect on the request.
EventEnvelope LudoRequests::SEND_FTAJ_DATA(int maxSeat, int bootValue, bool teamUp, const std::string& /*bootChooseId*/,
                                           const std::string& gameType, const std::string& token) {
  return MakeEnvelope(
      "FTAJ",
      {{"uid", Uid()}, {"gt", gameType}, {"is_teamup", teamUp}, {"bv", bootValue}, {"ms", maxSeat}, {"token", token}});
}

EventEnvelope LudoRequests::SEND_CPT_DATA(int bootAmount, int maxSeat, const std::string& rn,
                                          const std::string& tokenColor) {
  return MakeEnvelope("CPT", {{"uid", Uid()}, {"bv", bootAmount}, {"ms", maxSeat}, {"rn", rn}, {"token", tokenColor}});
}

EventEnvelope LudoRequests::SEND_PLAYL_DATA() {
  return MakeEnvelope("PLAYL", {{"tbid", State().gameinfo.tabelId}, {"ms", State().MaxPlayer}});
}

EventEnvelope LudoRequests::SEND_GGML_DATA() { return MakeEnvelope("GGML"); }

EventEnvelope LudoRequests::Send_RC() {
  const GS& gs = State();
  // Both conditions must hold for the partner's seat to be sent; if it is the user's turn, or the
  // partner is still there, the user's own seat goes out.
  const int seat = !gs.UserTurn && gs.Partner_Left ? gs.PartnerIndex() : gs.userinfo.Player_Seat;
  // The table id comes from userinfo here, while PLAYL, SMIT and SEMOJI take theirs from gameinfo.
  return MakeEnvelope("RC", {{"si", seat}, {"tbid", gs.userinfo.Current_Table_ID}});
}

EventEnvelope LudoRequests::SEND_MUK(int /*PlayerSI*/, int tokenIndex, bool CanKIll, int /*MoveMentIndex*/,
                                     int dicenumber) {
  LogCaptureFlag(CanKIll);
  // Token 1 goes out as kukari 0 and token 4 as 3. Here dv stands before kukari; in the form with
  // a kill it stands after.
  return MakeEnvelope("MUK", {{"wk", CanKIll}, {"dv", dicenumber}, {"kukari", WireToken(tokenIndex)}});
}

EventEnvelope LudoRequests::SEND_MUK_WITH_KILL(int /*PlayerSI*/, int tokenIndex, bool CanKIll, int /*OPlayerSI*/,
                                               int /*OTokenIndex*/, const ordered_json& KillAlldata, int dicenumber) {
  LogCaptureFlag(CanKIll);
  // WireToken is applied to the moving token only. KillAlldata passes through unchanged, so its
  // tokens must already count from 0.
  return MakeEnvelope("MUK",
                      {{"wk", CanKIll}, {"kukari", WireToken(tokenIndex)}, {"dv", dicenumber}, {"kill", KillAlldata}});
}

EventEnvelope LudoRequests::Auto_Turn_UDAR(bool Isenable) { return MakeEnvelope("UADR", {{"isAuto", Isenable}}); }

EventEnvelope LudoRequests::SEND_GACM_DATA() { return MakeEnvelope("GACM"); }

EventEnvelope LudoRequests::SEND_SMIT_DATA(const std::string& msg) {
  // The table id has the key t_id here and in SEMOJI, but tbid in PLAYL and RC.
  return MakeEnvelope("SMIT", {{"t_id", State().gameinfo.tabelId}, {"text", msg}});
}

EventEnvelope LudoRequests::SEND_SEMOJI_DATA(const std::string& id) {
  return MakeEnvelope("SEMOJI", {{"t_id", State().gameinfo.tabelId}, {"eid", id}});
}
