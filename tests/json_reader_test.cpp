// The JSON reader the tests, the playthrough and the protocol's fuzz check share: what it
// refuses, and what it reads out of what it accepts.
#include "util/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

TEST(JsonReader, RefusesWhatIsNotExactlyOneJsonValue) {
  const std::string deep_enough =
      std::string(JsonValue::kMaxDepth, '[') + std::string(JsonValue::kMaxDepth, ']');
  const std::string too_deep = "[" + deep_enough + "]";
  struct Case {
    std::string text;
    bool json;
  };
  const Case cases[] = {
      {"", false},
      {"  {} ", true},
      {"{} {}", false},
      {"{\"a\":1,}", false},
      {"[1,]", false},
      {"{\"a\" 1}", false},
      {"{\"a\":1,\"a\":2}", false},  // a name twice
      {"{\"a\":{\"a\":1},\"b\":{\"a\":2}}", true},
      {"01", false},
      {"-", false},
      {"1.", false},
      {".5", false},
      {"1e", false},
      {"-0.5e-3", true},
      {"+1", false},
      {"1e999", false},  // past what a double holds
      {"tru", false},
      {"nul", false},
      {"\"\\x\"", false},
      {"\"\\u00g0\"", false},
      {"\"\\u12\"", false},
      {"\"\\ud83d\"", false},           // a high surrogate alone
      {"\"\\ude00\"", false},           // a low surrogate alone
      {"\"a\x01\"", false},             // a raw control character
      {"\"\xff\"", false},              // not UTF-8
      {"\"\xc3\"", false},              // a cut sequence
      {"\"\xc0\xaf\"", false},          // an overlong '/'
      {"\"\xed\xa0\x80\"", false},      // an encoded surrogate
      {"\"\xf4\x90\x80\x80\"", false},  // past U+10FFFF
      {"\"unclosed", false},
      {deep_enough, true},
      {too_deep, false},
  };
  for (const Case& c : cases) {
    JsonValue v;
    std::string error;
    EXPECT_EQ(JsonValue::Parse(c.text, &v, &error), c.json) << c.text;
    if (!c.json) {
      EXPECT_FALSE(error.empty()) << c.text;
    }
  }
}

TEST(JsonReader, ReadsStringsNumbersAndMembersAsWritten) {
  JsonValue v;
  ASSERT_TRUE(JsonValue::Parse(
      "{\"ok\":true,\"s\":\"a\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\xc3\xa7\",\"n\":-12,\"x\":362.5,"
      "\"big\":12345678901234567,\"e\":2e3,\"none\":null,\"list\":[3,-4,0]}",
      &v));
  ASSERT_EQ(v.type(), JsonValue::kObject);
  EXPECT_TRUE(v["ok"].boolean());
  EXPECT_EQ(v["s"].str(), "a\"\\/\b\f\n\r\t\xc3\xa9\xf0\x9f\x98\x80\xc3\xa7");
  EXPECT_EQ(v["n"].integer(), -12);
  EXPECT_EQ(v["x"].number(), 362.5);
  EXPECT_EQ(v["big"].number(), 12345678901234567.0);
  EXPECT_EQ(v["e"].number(), 2000);
  // A member that is null is there, but has() asks for a value.
  EXPECT_TRUE(v.contains("none"));
  EXPECT_FALSE(v.has("none"));
  EXPECT_FALSE(v.contains("missing"));
  EXPECT_TRUE(v["missing"]["deeper"].is_null());
  ASSERT_EQ(v.members().size(), 8u);
  EXPECT_EQ(v.members()[0].first, "ok");
  EXPECT_EQ(v.members()[7].first, "list");
  const JsonValue& list = v["list"];
  EXPECT_TRUE(list.numbers_only());
  EXPECT_EQ(list.numbers(), (std::vector<double>{3, -4, 0}));
  EXPECT_EQ(list.at(1), -4);
  EXPECT_EQ(list[1].integer(), -4);
  EXPECT_TRUE(list[3].is_null());
  EXPECT_EQ(list.at(3), 0);
}

TEST(JsonReader, AListThatTurnsOutMixedKeepsEveryElementInOrder) {
  JsonValue v;
  ASSERT_TRUE(JsonValue::Parse("[1,2,null,\"x\",[5],-6]", &v));
  EXPECT_FALSE(v.numbers_only());
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[0].number(), 1);
  EXPECT_EQ(v[1].number(), 2);
  EXPECT_TRUE(v[2].is_null());
  EXPECT_EQ(v[3].str(), "x");
  EXPECT_EQ(v[4].at(0), 5);
  EXPECT_EQ(v.at(5), -6);
  EXPECT_EQ(v.items().size(), 6u);
}

}  // namespace
}  // namespace velmora
