/*
 * Builds each request as an envelope and leaves the sending to the caller: a builder hands an
 * event name and its key-value pairs to MakeEnvelope and returns the result. The user id and the
 * table id are read from the shared socket state at the moment of the call, so that state must be
 * filled before a builder runs, and an envelope built earlier keeps the old values.
 */
#include "teenpatti/protocol/TeenPattiRequests.h"

#include "core/GS.h"
#include "core/SocketEventManager.h"

namespace {

const GS& State() { return SocketEventManager::State(); }
std::string Uid() { return SocketEventManager::Uid(); }

}  // namespace

EventEnvelope TeenPattiRequests::SEND_BL_DATA() { return MakeEnvelope("BL", {{"uid", Uid()}}); }

EventEnvelope TeenPattiRequests::SEND_BVL_DATA() { return MakeEnvelope("BVL", {{"uid", Uid()}}); }

EventEnvelope TeenPattiRequests::SEND_GV_DATA(const std::string& modeName) {
  return MakeEnvelope("GV", {{"mode", modeName}});
}

EventEnvelope TeenPattiRequests::SEND_PLAYTP_DATA(int bootValue, const std::string& mode) {
  return MakeEnvelope("PLAYTP", {{"uid", Uid()}, {"bv", bootValue}, {"mode", mode}});
}

EventEnvelope TeenPattiRequests::SEND_CHAL_DATA(int seatIndex, int chaalValue) {
  return MakeEnvelope("CHAL", {{"uid", Uid()}, {"tu", seatIndex}, {"chal", chaalValue}});
}

EventEnvelope TeenPattiRequests::SEND_SEE_CARD_DATA(int seatIndex) {
  return MakeEnvelope("SEE_CARD", {{"tu", seatIndex}, {"uid", Uid()}});
}

EventEnvelope TeenPattiRequests::SEND_PACK_DATA(int seatIndex) {
  return MakeEnvelope("PACK", {{"uid", Uid()}, {"tu", seatIndex}});
}

EventEnvelope TeenPattiRequests::SEND_SHOW_DATA() { return MakeEnvelope("SHOW", {{"oid", ""}}); }

EventEnvelope TeenPattiRequests::SEND_SIDE_SHOW_DATA() { return MakeEnvelope("SideShow", {{"uid", Uid()}}); }

EventEnvelope TeenPattiRequests::SEND_AccDeni_DATA(const std::string& sid1, const std::string& sid2,
                                                   const std::string& eventName) {
  // The answer itself is the event name, so accepting and refusing share one payload.
  return MakeEnvelope(eventName, {{"tid", State().table_ID}, {"sid1", sid1}, {"sid2", sid2}});
}
