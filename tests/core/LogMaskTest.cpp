#include <gtest/gtest.h>

#include <string>

#include "core/LogMask.h"

namespace {

struct MaskCase {
  std::string in;
  std::string out;
};

class LogMaskTable : public ::testing::TestWithParam<MaskCase> {};

TEST_P(LogMaskTable, BlanksSecretValuesAtAnyDepth) {
  EXPECT_EQ(LogMask::Text(nlohmann::ordered_json::parse(GetParam().in)), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Envelopes, LogMaskTable,
    ::testing::Values(
        MaskCase{R"({"en":"LGN","data":{"username":"a","password":"p","SerialNumber":"t","oft":"o"}})",
                 R"({"en":"LGN","data":{"username":"a","password":"***","SerialNumber":"***","oft":"***"}})"},
        // Whatever the value's type, and inside arrays.
        MaskCase{R"({"data":[{"password":{"x":1}},{"oft":5}]})", R"({"data":[{"password":"***"},{"oft":"***"}]})"},
        // Keys are exact; other keys and values that merely contain the word stay.
        MaskCase{R"({"Password":"v","pass":"w","note":"password"})", R"({"Password":"v","pass":"w","note":"password"})"},
        MaskCase{R"(["password"])", R"(["password"])"}));

TEST(LogMask, LeavesTheLoggedValueUntouched) {
  nlohmann::json value = {{"password", "p"}};
  LogMask::Text(value);
  EXPECT_EQ(value["password"], "p");
}

}  // namespace

// A value nested far deeper than any frame may be is shown cut, without recursing down it.
TEST(LogMask, AValueNestedThirtyThousandDeepIsCutNotFollowed) {
  const std::string text = std::string(30000, '[') + std::string(30000, ']');
  const nlohmann::ordered_json deep = nlohmann::ordered_json::parse(text);
  const std::string shown = LogMask::Text(deep);
  EXPECT_EQ(shown, std::string(LogMask::kMaxDepth, '[') + "\"" + LogMask::kTooDeep + "\"" + std::string(LogMask::kMaxDepth, ']'));
}

// A flood-sized event costs the log a bounded copy: the first values, then how many were left out.
TEST(LogMask, AHugeListIsShownCut) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (int i = 0; i < 100000; ++i) list.push_back(i);
  const std::string shown = LogMask::Text(nlohmann::ordered_json{{"un", "asha"}, {"open_seq", list}});
  EXPECT_LT(shown.size(), 20000u);
  // Each of the two members and every listed number counts against the values shown.
  EXPECT_NE(shown.find(std::string(LogMask::kCut) + std::to_string(100000 - (LogMask::kMaxValues - 2)) + " more"),
            std::string::npos)
      << shown.substr(0, 200);
  EXPECT_EQ(nlohmann::ordered_json::parse(shown).at("un"), "asha");
}
