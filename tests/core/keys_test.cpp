#include "core/keys.hpp"

#include <gtest/gtest.h>

namespace vortan {
namespace {

TEST(DecodeKeySymbol, EscapesAndPlainKeys) {
  struct Case {
    std::string text;
    int value;
  };
  const Case cases[] = {
      {"", -1},      {"a", 97},     {std::string("\0;", 2), 1059},
      {"ab", 97},    {"\\\\", 92},  {"\\r", 13},
      {"\\R", 13},   {"\\T", 9},    {"\\B", 8},
      {"\\[", 27},   {"\\N", 0},    {"\\H", 1071},
      {"\\E", 1079}, {"\\U", 1073}, {"\\D", 1081},
      {"\\I", 1082}, {"\\^", 1072}, {"\\V", 1080},
      {"\\<", 1075}, {"\\>", 1077}, {"\\-", 1015},
      {"\\1", 1059}, {"\\9", 1067}, {"\\0", 1068},
      {"\\Z", 92},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeKeySymbol(c.text), c.value) << c.text;
}

TEST(KeyText, ValuesBecomeKeys) {
  EXPECT_EQ(KeyText(65), "A");
  EXPECT_EQ(KeyText(1072), std::string("\0H", 2));
  EXPECT_EQ(KeyValue(KeyText(1081)), 1081);
}

TEST(FunctionKeyNumber, OnlyF1ToF10) {
  struct Case {
    std::string key;
    int number;
  };
  const Case cases[] = {
      {std::string("\0;", 2), 1},
      {std::string("\0D", 2), 10},
      {std::string("\0:", 2), 0},
      {std::string("\0E", 2), 0},
      {std::string(kPgUpKey), 0},
      {";", 0},
      {"", 0},
      {std::string("\0;;", 3), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FunctionKeyNumber(c.key), c.number) << c.key.size();
    EXPECT_EQ(IsFunctionKey(c.key), c.number != 0);
  }
  EXPECT_TRUE(IsEsc(kEscKey));
  EXPECT_FALSE(IsEsc(std::string("\x1b\x1b")));
  EXPECT_FALSE(IsEsc(std::string("\0\x1b", 2)));
}

TEST(UpperKey, ChangesOnlyLowerCaseLetters) {
  EXPECT_EQ(UpperKey("l"), "L");
  EXPECT_EQ(UpperKey("{"), "{");
  // F1 is code 0 and scan code 59 (";"): unchanged. Alt+Q would be scan 16.
  EXPECT_EQ(UpperKey(std::string("\0;", 2)), std::string("\0;", 2));
  EXPECT_EQ(UpperKey(std::string("\0a", 2)), std::string("\0A", 2));
  EXPECT_EQ(UpperKey("\x82"), "\x82");
}

TEST(ParseKeyScript, CharactersEscapesAndHexCodes) {
  const Result<std::vector<std::string>> keys = ParseKeyScript("Ka\\R\\x41\\k3B\\\\\\1");
  ASSERT_TRUE(keys) << keys.failure().text;
  const std::vector<std::string> expected = {
      "K", "a", "\r", "A", std::string("\0;", 2), "\\", std::string("\0;", 2)};
  EXPECT_EQ(*keys, expected);
}

TEST(ParseKeyScript, RefusesBrokenEscapes) {
  for (const std::string bad : {"abc\\", "\\x4", "\\kZZ"}) {
    const Result<std::vector<std::string>> keys = ParseKeyScript(bad);
    EXPECT_FALSE(keys) << bad;
    EXPECT_FALSE(keys.failure().text.empty());
  }
}

}  // namespace
}  // namespace vortan
