#include "display/cp437.hpp"

#include <gtest/gtest.h>

namespace vortan::test {
namespace {

// The code point of a text holding one UTF-8 character.
char32_t Decode(const std::string& text) {
  const auto lead = static_cast<unsigned char>(text.at(0));
  const std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : 2;
  auto cp = static_cast<char32_t>(extra == 0 ? lead : lead & (0x3F >> extra));
  for (std::size_t i = 1; i <= extra; ++i) cp = (cp << 6) | static_cast<char32_t>(text.at(i) & 0x3F);
  EXPECT_EQ(text.size(), extra + 1) << text;
  return cp;
}

TEST(Cp437Test, GlyphsOfTheTable) {
  struct Case {
    int code;
    const char* utf8;
  };
  for (const Case& c :
       {Case{'A', "A"}, Case{'~', "~"}, Case{1, "☺"},   Case{3, "♥"},   Case{16, "►"},  Case{17, "◄"},
        Case{20, "¶"},  Case{21, "§"},  Case{24, "↑"},  Case{31, "▼"},  Case{127, "⌂"}, Case{128, "Ç"},
        Case{130, "é"}, Case{155, "¢"}, Case{156, "£"}, Case{157, "¥"}, Case{175, "»"}, Case{176, "░"},
        Case{196, "─"}, Case{201, "╔"}, Case{219, "█"}, Case{225, "ß"}, Case{227, "π"}, Case{254, "■"}}) {
    EXPECT_EQ(Cp437ToUtf8(static_cast<unsigned char>(c.code)), c.utf8) << c.code;
  }
}

TEST(Cp437Test, EveryCodeComesBack) {
  for (int code = 1; code < 255; ++code) {
    EXPECT_EQ(UnicodeToCp437(Decode(Cp437ToUtf8(static_cast<unsigned char>(code)))), code) << code;
  }
}

TEST(Cp437Test, BlanksAndUnmapped) {
  for (const int code : {0, 32, 255}) EXPECT_EQ(Cp437ToUtf8(static_cast<unsigned char>(code)), " ") << code;
  EXPECT_EQ(UnicodeToCp437(U'\u00A0'), 255);
  EXPECT_EQ(UnicodeToCp437(U'€'), -1);
  EXPECT_EQ(UnicodeToCp437(U'\n'), -1);
  EXPECT_EQ(UnicodeToCp437(U'\0'), -1);
}

}  // namespace
}  // namespace vortan::test
