/*
 * Builds each Ludo request and compares it with the exact JSON text expected on the wire, so a
 * changed key order or number type fails as surely as a wrong value. The builders take some fields
 * from their arguments and the rest, such as ids and seat, from shared state that RequestFixture
 * supplies. The last test leaves the fixture out to cover the case where that state does not
 * exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "ludo/protocol/LudoRequests.h"
#include "tests/support/RequestFixture.h"

namespace {

using nlohmann::ordered_json;

TEST_F(RequestFixture, LudoRequestsPutTheirExactTextOnTheWire) {
  // Arguments and wire fields differ in places. The token number counts from 1 but "kukari" from
  // 0, so token 3 goes out as 2. In GWA the third argument becomes "is_teamup" and the fourth
  // "from_plus", and only a true last argument adds "m_id".
  const StaticWireCase cases[] = {
      {"GMDS", [] { return LudoRequests::SEND_GMDS_DATA(); }, R"({"en":"GMDS","data":{}})"},
      {"GWA", [] { return LudoRequests::SEND_GWA_DATA(4, 500, true, false, "mm", false); },
       R"({"en":"GWA","data":{"game_id":"g1","mode_id":"m1","ms":4,"bv":500,"from_plus":false,"is_teamup":true}})"},
      {"GWA with m_id", [] { return LudoRequests::SEND_GWA_DATA(2, 10, false, true, "mm", true); },
       R"({"en":"GWA","data":{"game_id":"g1","mode_id":"m1","ms":2,"bv":10,"from_plus":true,"is_teamup":false,)"
       R"("m_id":"mm"}})"},
      {"FTAJ", [] { return LudoRequests::SEND_FTAJ_DATA(2, 100, false, "bc", "ONLINE", "red"); },
       R"({"en":"FTAJ","data":{"uid":"u1","gt":"ONLINE","is_teamup":false,"bv":100,"ms":2,"token":"red"}})"},
      {"CPT", [] { return LudoRequests::SEND_CPT_DATA(200, 4, "R123", "blue"); },
       R"({"en":"CPT","data":{"uid":"u1","bv":200,"ms":4,"rn":"R123","token":"blue"}})"},
      {"PLAYL", [] { return LudoRequests::SEND_PLAYL_DATA(); }, R"({"en":"PLAYL","data":{"tbid":"tb1","ms":4}})"},
      {"GGML", [] { return LudoRequests::SEND_GGML_DATA(); }, R"({"en":"GGML","data":{}})"},
      {"RC", [] { return LudoRequests::Send_RC(); }, R"({"en":"RC","data":{"si":1,"tbid":"lt1"}})"},
      {"MUK", [] { return LudoRequests::SEND_MUK(0, 3, false, 9, 6); },
       R"({"en":"MUK","data":{"wk":false,"dv":6,"kukari":2}})"},
      {"MUK with kill",
       [] { return LudoRequests::SEND_MUK_WITH_KILL(0, 1, true, 2, 3, ordered_json::parse(R"([{"osi":2,"okukari":0}])"), 5); },
       R"({"en":"MUK","data":{"wk":true,"kukari":0,"dv":5,"kill":[{"osi":2,"okukari":0}]}})"},
      {"UADR", [] { return LudoRequests::Auto_Turn_UDAR(true); }, R"({"en":"UADR","data":{"isAuto":true}})"},
      {"GACM", [] { return LudoRequests::SEND_GACM_DATA(); }, R"({"en":"GACM","data":{}})"},
      {"SMIT", [] { return LudoRequests::SEND_SMIT_DATA("Hi \"all\""); },
       R"({"en":"SMIT","data":{"t_id":"tb1","text":"Hi \"all\""}})"},
      {"SEMOJI", [] { return LudoRequests::SEND_SEMOJI_DATA("e5"); }, R"({"en":"SEMOJI","data":{"t_id":"tb1","eid":"e5"}})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.build().dump(), c.wire) << c.name;
}

TEST_F(RequestFixture, RollSeatIsThePartnersOnlyWhenThePartnerLeftAndItIsNotOurTurn) {
  struct Case {
    int ownSeat;
    bool userTurn;
    bool partnerLeft;
    int si;
  };
  // The partner sits two seats on, wrapping at four: seat 3 gives (3 + 2) % 4 = 1. An own seat of
  // -1 goes out unchanged, not as seat 1.
  const Case cases[] = {
      {1, false, true, 3}, {2, false, true, 0}, {0, false, true, 2}, {3, false, true, 1},
      {1, true, true, 1},  {1, false, false, 1}, {2, true, false, 2}, {-1, false, true, -1},
  };
  for (const auto& c : cases) {
    gs.userinfo.Player_Seat = c.ownSeat;
    gs.UserTurn = c.userTurn;
    gs.Partner_Left = c.partnerLeft;
    EXPECT_EQ(LudoRequests::Send_RC()["data"]["si"], c.si) << c.ownSeat << c.userTurn << c.partnerLeft;
  }
}

// The logged flag follows the bool argument, not the kill list: the second call passes an empty
// array and still logs True.
TEST_F(RequestFixture, MoveRequestsLogTheCaptureFlag) {
  eng::Log::Capture(true);
  LudoRequests::SEND_MUK(0, 1, false, 0, 2);
  LudoRequests::SEND_MUK_WITH_KILL(0, 1, true, 1, 1, ordered_json::array(), 2);
  const std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_NE(log.find("IS CAN KILL OR NOT EVENT SEND :::::False"), std::string::npos) << log;
  EXPECT_NE(log.find("IS CAN KILL OR NOT EVENT SEND :::::True"), std::string::npos) << log;
}

// A plain TEST, because the fixture would supply the state that must be absent here. The seat then
// falls back to 0 and the table id to empty text.
TEST(LudoRequestCatalogue, BuildsWithoutTheSharedStateInsteadOfCrashing) {
  ASSERT_EQ(GS::Inst, nullptr);
  EXPECT_EQ(LudoRequests::Send_RC().dump(), R"({"en":"RC","data":{"si":0,"tbid":""}})");
}

}  // namespace
