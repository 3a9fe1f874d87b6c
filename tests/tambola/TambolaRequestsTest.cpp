/*
 * Checks that each Tambola request builder produces its exact JSON text, using one table of cases
 * with a name, a builder and the expected wire form. The builders are lambdas, so they run in the
 * loop at the end and not while the table is filled. Values that are not arguments, such as the
 * uid "u1" or the tbid "tt1" in PLAY, come from state outside the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "tambola/protocol/TambolaRequests.h"
#include "tests/support/RequestFixture.h"

namespace {

TEST_F(RequestFixture, TambolaRequestsPutTheirExactTextOnTheWire) {
  const StaticWireCase cases[] = {
      {"GAT", [] { return TambolaRequests::SEND_GAT_DATA(); }, R"({"en":"GAT","data":{}})"},
      {"FTAJT", [] { return TambolaRequests::SEND_FTAJT_DATA(2, 50, "blitz"); },
       R"({"en":"FTAJT","data":{"ticket":2,"bv":50,"mode":"blitz"}})"},
      {"UCN", [] { return TambolaRequests::SEND_UCN_DATA(45, true); }, R"({"en":"UCN","data":{"no":45,"state":true}})"},
      {"CLAIM", [] { return TambolaRequests::SEND_CLAIM_DATA(300, "topLine", 2); },
       R"({"en":"CLAIM","data":{"chips":300,"ticketNo":2,"claim":"topLine"}})"},
      {"DLT", [] { return TambolaRequests::SEND_DLT_DATA(3); }, R"({"en":"DLT","data":{"ticketNo":3}})"},
      {"CPTT", [] { return TambolaRequests::SEND_CPTT_DATA(20, 10, "T55", "Diwali"); },
       R"({"en":"CPTT","data":{"uid":"u1","bv":20,"ms":10,"rn":"T55","pn":"Diwali"}})"},
      {"JFPTT", [] { return TambolaRequests::SEND_JFPTT_DATA(20, "T55"); },
       R"({"en":"JFPTT","data":{"uid":"u1","bv":20,"code":"T55"}})"},
      {"PLAY", [] { return TambolaRequests::SEND_PLAY_DATA(); }, R"({"en":"PLAY","data":{"tbid":"tt1","ms":4}})"},
      {"JPT", [] { return TambolaRequests::SEND_JPT_DATA("tb9", 20); }, R"({"en":"JPT","data":{"tbid":"tb9","bv":20}})"},
      {"ATR", [] { return TambolaRequests::SEND_ATR_DATA("q2", "s3", "tb9", 20); },
       R"({"en":"ATR","data":{"tbid":"tb9","request_id":"q2","s":"s3","bv":20}})"},
  };
  // Comparing text also pins key order and types: CLAIM takes the ticket last but writes it before
  // the claim name, and 45 and true stay unquoted. A mismatch is reported under its case name and
  // the loop goes on.
  for (const auto& c : cases) EXPECT_EQ(c.build().dump(), c.wire) << c.name;
}

}  // namespace
