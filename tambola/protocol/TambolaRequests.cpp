/*
 * Builds the envelopes of the Tambola requests without sending them. Most take their values from
 * the arguments; a few add the user id or table data from SocketEventManager at the time of the
 * call.
 */
#include "tambola/protocol/TambolaRequests.h"

#include "core/GS.h"
#include "core/SocketEventManager.h"

namespace {

const GS& State() { return SocketEventManager::State(); }
std::string Uid() { return SocketEventManager::Uid(); }

}  // namespace

EventEnvelope TambolaRequests::SEND_GAT_DATA() { return MakeEnvelope("GAT"); }

// The fee travels as "bv": two tickets at 100 in blitz give ticket 2, bv 100, mode "blitz".
EventEnvelope TambolaRequests::SEND_FTAJT_DATA(int ticketNumber, int ticketFee, const std::string& mode) {
  return MakeEnvelope("FTAJT", {{"ticket", ticketNumber}, {"bv", ticketFee}, {"mode", mode}});
}

EventEnvelope TambolaRequests::SEND_UCN_DATA(int number, bool state) {
  return MakeEnvelope("UCN", {{"no", number}, {"state", state}});
}

EventEnvelope TambolaRequests::SEND_CLAIM_DATA(int chips, const std::string& winCombination, int ticketNo) {
  // The key order differs from the parameter order: ticketNo is the last argument but the second
  // key.
  return MakeEnvelope("CLAIM", {{"chips", chips}, {"ticketNo", ticketNo}, {"claim", winCombination}});
}

EventEnvelope TambolaRequests::SEND_DLT_DATA(int ticketNo) { return MakeEnvelope("DLT", {{"ticketNo", ticketNo}}); }

EventEnvelope TambolaRequests::SEND_CPTT_DATA(int ticketValue, int maxSeat, const std::string& rn,
                                              const std::string& PartyName) {
  return MakeEnvelope("CPTT", {{"uid", Uid()}, {"bv", ticketValue}, {"ms", maxSeat}, {"rn", rn}, {"pn", PartyName}});
}

EventEnvelope TambolaRequests::SEND_JFPTT_DATA(int ticketValue, const std::string& rn) {
  // The room code is sent as "code" here, while SEND_CPTT_DATA sends its rn under "rn".
  return MakeEnvelope("JFPTT", {{"uid", Uid()}, {"bv", ticketValue}, {"code", rn}});
}

EventEnvelope TambolaRequests::SEND_PLAY_DATA() {
  return MakeEnvelope("PLAY", {{"tbid", State().table_ID}, {"ms", State().MaxPlayer}});
}

EventEnvelope TambolaRequests::SEND_JPT_DATA(const std::string& tb_id, int bv) {
  return MakeEnvelope("JPT", {{"tbid", tb_id}, {"bv", bv}});
}

EventEnvelope TambolaRequests::SEND_ATR_DATA(const std::string& re_ID, const std::string& s_id,
                                             const std::string& tb_id, int bv) {
  // Three of the arguments are strings, so the compiler does not notice a swap; tb_id comes third
  // but is written first.
  return MakeEnvelope("ATR", {{"tbid", tb_id}, {"request_id", re_ID}, {"s", s_id}, {"bv", bv}});
}
