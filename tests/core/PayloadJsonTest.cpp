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
