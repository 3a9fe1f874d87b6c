#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/PayloadJson.h"

namespace {

using SocketIO::PayloadJson;
using Json = nlohmann::ordered_json;

// What the handlers read must be what nlohmann's own parser made of the same text: the same
// values, types and key order, and the same texts refused.
TEST(PayloadJson, ReadsEveryPayloadAsNlohmannDid) {
  const char* payloads[] = {
      R"(["res",{"en":"SP","data":{"tbid":"6651","si":0,"chips":"383552","ap":[1,0,0,3],"isThirdSix":false}}])",
      R"({"z":1,"a":2,"m":{"y":[],"b":{}}})",
      R"({"a":1,"b":2,"a":3})",  // a repeated key keeps its first place and its last value
      R"([0,-0,5,-5,18446744073709551615,-9223372036854775808,1.5,-0.0,1E2,1e-400,0.1])",
      R"([18446744073709551616,-9223372036854775809])",  // beyond 64 bits: doubles, as before
      R"(["\u00e9\ud83d\ude00\n\"\\\/","",null,true,false])",
      " \t\n[ 1 , {\"k\" : \"v\" } ]\r\n",
      R"("\"2500\"")",
      // Not JSON.
      "", "[", "[1,]", "{\"a\"}", "[1] x", "[\"\\ud800\"]", "[\"a\x01\"]", "[\"\xff\"]", "[1e400]", "[NaN]", "{'a':1}",
  };
  for (std::string text : payloads) {
    Json expected = Json::parse(text, nullptr, false);
    auto got = PayloadJson::Parse(text);
    if (expected.is_discarded()) {
      EXPECT_FALSE(got) << text;
      continue;
    }
    ASSERT_TRUE(got) << text;
    EXPECT_EQ(got->dump(), expected.dump()) << text;
    EXPECT_EQ(*got, expected) << text;
  }
}

TEST(PayloadJson, NumbersKeepNlohmannsKinds) {
  auto got = PayloadJson::Parse("[5,-5,1.0,18446744073709551615]");
  ASSERT_TRUE(got);
  EXPECT_TRUE((*got)[0].is_number_unsigned());
  EXPECT_TRUE((*got)[1].is_number_integer() && !(*got)[1].is_number_unsigned());
  EXPECT_TRUE((*got)[2].is_number_float());
  EXPECT_TRUE((*got)[3].is_number_unsigned());
}

// A hostile frame of one object with 300,000 keys (3.5 MB, under the frame cap): the work of
// finding repeated keys stays a few steps a key, where a search through the keys before each
// one would take 45 billion. Short objects compare with their earlier keys; long ones use an
// index.
TEST(PayloadJson, AHugeObjectCostsAFewStepsAKey) {
  constexpr std::size_t kKeys = 300'000;
  std::string text = "{";
  for (std::size_t i = 0; i < kKeys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  text += ",\"k7\":\"again\"}";
  PayloadJson::Counts counts;
  auto got = PayloadJson::Parse(text, &counts);
  ASSERT_TRUE(got);
  ASSERT_EQ(got->size(), kKeys);
  EXPECT_EQ(got->begin().key(), "k0");
  EXPECT_EQ((*got)["k7"], "again");
  EXPECT_EQ(std::prev(got->end()).key(), "k299999");
  EXPECT_EQ(counts.members, kKeys + 1);
  EXPECT_LE(counts.keyProbes, 2 * counts.members);

  // Many short objects: each member compares with fewer than the indexed length's keys.
  std::string rows = "[";
  for (int i = 0; i < 10'000; ++i) rows += std::string(i ? "," : "") + R"({"a":1,"b":2,"c":3,"d":4,"e":5})";
  rows += "]";
  counts = {};
  ASSERT_TRUE(PayloadJson::Parse(rows, &counts));
  EXPECT_LE(counts.keyProbes, PayloadJson::kIndexedObject * counts.members);
}

}  // namespace

namespace {

// Each tree is handed back before the next parse, which builds into its storage: whatever shape
// the old tree had (longer, shorter, other kinds in the same places, repeated keys), the new one
// reads exactly as nlohmann's own parse of its text.
TEST(PayloadJson, TreesBuiltIntoRecycledStorageReadAsFresh) {
  const char* payloads[] = {
      R"(["res",{"en":"SP","data":{"tbid":"66513270269e0d37f2a74de4","si":0,"ap":[1,0,0,3],"msg":"okokokokokokokokokok"}}])",
      R"(["res",{"en":"MUK","data":{"tbid":"68d1","si":3,"ap":[0,3],"msg":"ok"}}])",
      R"(["res",{"en":"GTI","data":{"si":[1,2],"tbid":{"x":"a long text that needs the heap"},"ap":"now a string"}}])",
      R"(["res",{"data":{"b":1,"a":2,"b":3},"en":"X"}])",
      R"(["hb"])",
      R"({"en":"RC","data":{"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"k10":10,"k11":11,"k12":12,"k13":13,"k14":14,"k15":15,"k3":"again"}})",
      R"([[[["deep"]]],{"a":[{"b":[]}]},"tail"])",
      R"(["res",{"en":"SP","data":{"tbid":"66513270269e0d37f2a74de4","si":0,"ap":[1,0,0,3],"msg":"okokokokokokokokokok"}}])",
      R"("bare")",
      R"([null,true,1.5,-2,{"a key longer than sixteen bytes":"v"}])",
      // A signed number where the frame before had one without a sign, and back.
      R"(["res",{"en":"PTT","data":{"time":0}}])",
      R"(["res",{"en":"PTT","data":{"time":-4}}])",
      R"(["res",{"en":"PTT","data":{"time":7}}])",
  };
  for (int round = 0; round < 2; ++round)
    for (std::string text : payloads) {
      auto got = PayloadJson::Parse(text);
      ASSERT_TRUE(got) << text;
      Json expected = Json::parse(text);
      EXPECT_EQ(got->dump(), expected.dump()) << text;
      EXPECT_EQ(*got, expected) << text;
      // As the link does: the event's payload and the frame's array around it come back apart.
      if (got->is_array() && got->size() > 1) PayloadJson::Recycle(std::move((*got)[1]));
      PayloadJson::Recycle(std::move(*got));
    }
}

}  // namespace
