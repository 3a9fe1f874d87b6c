/*
 * Builds each Teen Patti request and compares its dumped JSON with the literal text expected on
 * the wire. One table-driven test covers them all, and the user and table ids in the texts come
 * from the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "teenpatti/protocol/TeenPattiRequests.h"
#include "tests/support/RequestFixture.h"

namespace {

TEST_F(RequestFixture, TeenPattiRequestsPutTheirExactTextOnTheWire) {
  // Field order counts, since text is compared: CHAL puts uid before tu, SEE_CARD the other way
  // round. So do types: tu is a bare number, sid1 and sid2 are quoted.
  const StaticWireCase cases[] = {
      {"BL", [] { return TeenPattiRequests::SEND_BL_DATA(); }, R"({"en":"BL","data":{"uid":"u1"}})"},
      {"BVL", [] { return TeenPattiRequests::SEND_BVL_DATA(); }, R"({"en":"BVL","data":{"uid":"u1"}})"},
      {"GV", [] { return TeenPattiRequests::SEND_GV_DATA("joker"); }, R"({"en":"GV","data":{"mode":"joker"}})"},
      {"PLAYTP", [] { return TeenPattiRequests::SEND_PLAYTP_DATA(100, "tnormal"); },
       R"({"en":"PLAYTP","data":{"uid":"u1","bv":100,"mode":"tnormal"}})"},
      {"CHAL", [] { return TeenPattiRequests::SEND_CHAL_DATA(2, 40); }, R"({"en":"CHAL","data":{"uid":"u1","tu":2,"chal":40}})"},
      {"SEE_CARD", [] { return TeenPattiRequests::SEND_SEE_CARD_DATA(2); }, R"({"en":"SEE_CARD","data":{"tu":2,"uid":"u1"}})"},
      {"PACK", [] { return TeenPattiRequests::SEND_PACK_DATA(2); }, R"({"en":"PACK","data":{"uid":"u1","tu":2}})"},
      {"SHOW", [] { return TeenPattiRequests::SEND_SHOW_DATA(); }, R"({"en":"SHOW","data":{"oid":""}})"},
      {"SideShow", [] { return TeenPattiRequests::SEND_SIDE_SHOW_DATA(); }, R"({"en":"SideShow","data":{"uid":"u1"}})"},
      {"declain_req", [] { return TeenPattiRequests::SEND_AccDeni_DATA("1", "4", "declain_req"); },
       R"({"en":"declain_req","data":{"tid":"tt1","sid1":"1","sid2":"4"}})"},
      {"accept_req", [] { return TeenPattiRequests::SEND_AccDeni_DATA("0", "2", "accept_req"); },
       R"({"en":"accept_req","data":{"tid":"tt1","sid1":"0","sid2":"2"}})"},
  };
  // The builders run here, after the fixture is set up; the name serves only to tell which row
  // failed.
  for (const auto& c : cases) EXPECT_EQ(c.build().dump(), c.wire) << c.name;
}

}  // namespace
