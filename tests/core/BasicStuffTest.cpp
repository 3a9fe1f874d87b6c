/*
 * Pins down how BasicStuff reads values out of server JSON, where numbers and flags may arrive
 * bare or in quotes. Read gives a value as text with its outer quotes trimmed, and the typed
 * readers accept or refuse the same value as a number or a flag. An absent key and a value that
 * does not convert raise different errors, MissingKey and BadValue. The typed tests run against
 * both nlohmann JSON kinds, sorted and insertion-ordered.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BasicStuff.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

template <class Json>
class ReadingRuleTest : public ::testing::Test {};
using JsonKinds = ::testing::Types<json, ordered_json>;
TYPED_TEST_SUITE(ReadingRuleTest, JsonKinds);

TYPED_TEST(ReadingRuleTest, NumbersAndFlagsReadAlikeQuotedOrBare) {
  const auto bare = TypeParam::parse(R"({"si": 3, "chips": 2500.75, "ok": true, "neg": -4})");
  const auto quoted = TypeParam::parse(R"({"si": "3", "chips": "2500.75", "ok": "true", "neg": "-4"})");
  for (const auto* doc : {&bare, &quoted}) {
    EXPECT_EQ(BasicStuff::ReadInt(*doc, "si"), 3);
    EXPECT_DOUBLE_EQ(BasicStuff::ReadDouble(*doc, "chips"), 2500.75);
    EXPECT_TRUE(BasicStuff::ReadBool(*doc, "ok"));
    EXPECT_EQ(BasicStuff::ReadInt(*doc, "neg"), -4);
    EXPECT_EQ(BasicStuff::Read(*doc, "si"), "3");
  }
}

// Decoding comes first and trimming second. The fourth case decodes to three quotes, x and two
// quotes, and all five outer quotes go, leaving x. A lone quote leaves an empty string. JSON null
// reads as the word null, and an object as its compact JSON text.
TYPED_TEST(ReadingRuleTest, StringsAreDecodedThenEveryOuterQuoteTrimmed) {
  struct Case {
    const char* json;
    std::string text;
  };
  const Case cases[] = {
      {R"({"v": "Ravi"})", "Ravi"},
      {R"({"v": "Ravi \"Kings\" Kumar"})", "Ravi \"Kings\" Kumar"},  // inner quotes stay
      {R"({"v": "\"Ravi\""})", "Ravi"},
      {R"({"v": "\"\"\"x\"\""})", "x"},
      {R"({"v": "\""})", ""},
      {R"({"v": "line\nnext\\end"})", "line\nnext\\end"},
      {R"({"v": "\u0930\u0935\u093f \u20b9"})", "\xE0\xA4\xB0\xE0\xA4\xB5\xE0\xA4\xBF \xE2\x82\xB9"},
      {R"({"v": null})", "null"},
      {R"({"v": {"b": [1, "two"]}})", R"({"b":[1,"two"]})"},
  };
  for (const auto& c : cases) EXPECT_EQ(BasicStuff::Read(TypeParam::parse(c.json), "v"), c.text) << c.json;
}

// A path fails with the same error wherever it breaks: at its first key, at its last, or by
// stepping into a plain string such as `host`. Reading a key from an array or from a null document
// counts as missing too.
TYPED_TEST(ReadingRuleTest, MissingKeyThrowsMissingKey) {
  const auto doc = TypeParam::parse(R"({"config": {"host": "h"}, "list": [1]})");
  EXPECT_THROW(BasicStuff::Read(doc, "port"), MissingKey);
  EXPECT_THROW(BasicStuff::ReadInt(doc, "Port"), MissingKey);  // keys are case-sensitive
  EXPECT_THROW(BasicStuff::Read(doc, {"config", "REGISTER_LINK"}), MissingKey);
  EXPECT_THROW(BasicStuff::Read(doc, {"nothing", "host"}), MissingKey);
  EXPECT_THROW(BasicStuff::Read(doc, {"config", "host", "deeper"}), MissingKey);
  EXPECT_THROW(BasicStuff::Read(BasicStuff::At(doc, "list"), "x"), MissingKey);
  EXPECT_THROW(BasicStuff::Read(TypeParam(), "x"), MissingKey);
  EXPECT_EQ(BasicStuff::Read(doc, {"config", "host"}), "h");
  EXPECT_TRUE(BasicStuff::Has(doc, "config"));
  // Has looks only at the top level; `host` exists, but inside `config`.
  EXPECT_FALSE(BasicStuff::Has(doc, "host"));
}

TEST(ReadingRule, MissingKeyNamesThePathAndBelongsToTheReadErrors) {
  const auto doc = json::parse(R"({"config": {}})");
  try {
    BasicStuff::Read(doc, {"config", "REGISTER_LINK"});
    FAIL() << "no throw";
  } catch (const ReadError& e) {
    EXPECT_NE(std::string(e.what()).find("config.REGISTER_LINK"), std::string::npos) << e.what();
  }
}

// Conversion is all or nothing. For an int, 12.5 is not cut to 12, 7x is not read as 7, and
// 99999999999 is refused because it exceeds 2147483647. Both `frac` and `huge` are absent from the
// double list since they are valid there. A bare 1 is not accepted as true.
TEST(ReadingRule, ValuesThatDoNotParseThrowBadValue) {
  const auto doc = json::parse(R"({
    "word": "abc", "empty": "", "frac": "12.5", "huge": 99999999999, "trail": "7x", "twoSigns": "+-1",
    "inf": "inf", "nan": "nan", "yes": "yes", "one": 1, "obj": {}
  })");
  for (const char* key : {"word", "empty", "frac", "huge", "trail", "twoSigns", "obj"})
    EXPECT_THROW(BasicStuff::ReadInt(doc, key), BadValue) << key;
  for (const char* key : {"word", "empty", "inf", "nan", "trail", "obj"})
    EXPECT_THROW(BasicStuff::ReadDouble(doc, key), BadValue) << key;
  for (const char* key : {"yes", "one", "empty", "obj"}) EXPECT_THROW(BasicStuff::ReadBool(doc, key), BadValue) << key;
}

TEST(ReadingRule, TextConversionsAcceptWhatTheNumberParsersAccept) {
  EXPECT_EQ(BasicStuff::ParseInt(" 42 "), 42);
  EXPECT_EQ(BasicStuff::ParseInt("+7"), 7);
  // The lowest 32-bit value must still fit, although its positive counterpart would not.
  EXPECT_EQ(BasicStuff::ParseInt("-2147483648"), -2147483648);
  EXPECT_DOUBLE_EQ(BasicStuff::ParseDouble("1.5e3"), 1500.0);
  EXPECT_DOUBLE_EQ(BasicStuff::ParseDouble("-0.25"), -0.25);
  EXPECT_TRUE(BasicStuff::ParseBool("True"));
  EXPECT_FALSE(BasicStuff::ParseBool(" FALSE"));
  // The JSON string holds a 5 between doubled quotes, so this goes through the same trimming as
  // the keyed readers.
  EXPECT_EQ(BasicStuff::ToInt(json("\"\"5\"\"")), 5);
}

}  // namespace
