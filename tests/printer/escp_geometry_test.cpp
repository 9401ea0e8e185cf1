#include <gtest/gtest.h>

#include "page_blobs.hpp"

namespace vortan::test {
namespace {

const std::string kEsc = "\x1B";

std::string BitImage(char command, const std::string& columns) {
  const std::size_t n = columns.size();
  return kEsc + command + static_cast<char>(n % 256) + static_cast<char>(n / 256) + columns;
}

// The centre of a dot whose top-left touches the given point, in pixels.
double DotCentre(double inches) {
  return Px(inches + 1.0 / 144);
}

TEST(EscpGeometryTest, SixtyDotColumnsStandASixtiethApartFromAQuarterInch) {
  const auto blobs = FindBlobs(Picture(BitImage('K', "\x80\x80\x80")));
  ASSERT_EQ(blobs.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(blobs[i].x, DotCentre(0.25 + static_cast<double>(i) / 60.0), 1.0) << i;
    EXPECT_NEAR(blobs[i].y, DotCentre(0.25), 1.0) << i;
    // Round dots a seventy-second across.
    EXPECT_NEAR(blobs[i].width(), Px(1.0 / 72), 1.0);
    EXPECT_NEAR(blobs[i].height(), Px(1.0 / 72), 1.0);
  }
}

TEST(EscpGeometryTest, HundredTwentyDotColumnsStandAHundredTwentiethApart) {
  const auto apart = FindBlobs(Picture(BitImage('L', std::string("\x80\x00\x80", 3))));
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_NEAR(apart[1].x - apart[0].x, Px(2.0 / 120), 1.0);
  // Neighbouring columns overlap into one stroke with round ends.
  const auto joined = FindBlobs(Picture(BitImage('L', "\x80\x80\x80")));
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_NEAR(joined[0].width(), Px(2.0 / 120 + 1.0 / 72), 1.0);
  EXPECT_NEAR(joined[0].left, Px(0.25), 1.0);
}

TEST(EscpGeometryTest, PinsAreASeventySecondApartWithBitSevenOnTop) {
  const auto blobs = FindBlobs(Picture(BitImage('K', "\xAA")));
  ASSERT_EQ(blobs.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(blobs[i].y, DotCentre(0.25 + 2.0 * static_cast<double>(i) / 72), 1.0) << i;
  }
  // Bits 7 and 0: the top and the bottom pin, seven pitches apart.
  const auto ends = FindBlobs(Picture(BitImage('K', "\x01") + "\r" + BitImage('K', "\x80")));
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[1].y - ends[0].y, Px(7.0 / 72), 1.0);
  // All eight pins touch into one bar an inch of 8/72 high.
  const auto bar = FindBlobs(Picture(BitImage('K', "\xFF")));
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_NEAR(bar[0].height(), Px(8.0 / 72), 1.0);
}

TEST(EscpGeometryTest, LineSpacingAndMicroFeedMoveThePaper) {
  const std::string dot = BitImage('K', "\x80");
  struct Case {
    const char* name;
    std::string between;
    double down;
  };
  const Case cases[] = {
      {"ESC A 5 and a line feed", kEsc + "A\x05\r\n", 5.0 / 72},
      {"the line feed after a reset", kEsc + "@\r\n", 1.0 / 6},
      {"ESC J 1 without a carriage return", kEsc + "J\x01", 1.0 / 216},
      {"216 times ESC J 1",
       [] {
         std::string feeds;
         for (int i = 0; i < 216; ++i) feeds += kEsc + "J\x01";
         return feeds + "\r";
       }(),
       1.0},
  };
  for (const Case& c : cases) {
    const auto blobs = FindBlobs(Picture(dot + c.between + dot));
    ASSERT_EQ(blobs.size(), 2u) << c.name;
    EXPECT_NEAR(blobs[1].y - blobs[0].y, Px(c.down), 0.5) << c.name;
  }
}

TEST(EscpGeometryTest, CharactersFillTenthInchCellsInLineWithTheBitImages) {
  // Two full blocks with a blank between, then a bit image after a blank.
  const auto blobs = FindBlobs(Picture("\xDB \xDB " + BitImage('K', "\x80")));
  ASSERT_EQ(blobs.size(), 3u);
  EXPECT_NEAR(blobs[0].left, Px(0.25), 1.0);
  EXPECT_NEAR(blobs[0].width(), Px(0.1), 1.0);
  EXPECT_NEAR(blobs[0].top, Px(0.25), 1.0);
  EXPECT_NEAR(blobs[0].height(), Px(8.0 / 72), 1.0);
  EXPECT_NEAR(blobs[1].left, Px(0.45), 1.0);
  EXPECT_NEAR(blobs[2].left, Px(0.65), 1.0);
  EXPECT_NEAR(blobs[2].top, Px(0.25), 1.0);
}

TEST(EscpGeometryTest, LeftMarginCountsTenthInchColumns) {
  const auto blobs = FindBlobs(Picture(kEsc + "l\x03\r\xDB\r\n\xDB" + kEsc + "@\r\n\xDB"));
  ASSERT_EQ(blobs.size(), 3u);
  EXPECT_NEAR(blobs[0].left, Px(0.55), 1.0);
  EXPECT_NEAR(blobs[1].left, Px(0.55), 1.0);
  // A reset puts the margin back at the first column.
  EXPECT_NEAR(blobs[2].left, Px(0.25), 1.0);
}

TEST(EscpGeometryTest, RibbonColourInks) {
  const std::string dot = BitImage('K', "\x80");
  struct Case {
    std::string select;
    std::uint32_t low, high;  // per channel bounds, 0xRRGGBB
  };
  const Case cases[] = {
      {kEsc + "r\x04", 0xE0D000, 0xFFFF40},  // yellow
      {kEsc + "r4", 0xE0D000, 0xFFFF40},     // the digit form
      {kEsc + "r\x01", 0xC00040, 0xFF20A0},  // magenta
      {kEsc + "r\x04" + kEsc + "@", 0x000000, 0x202020},
  };
  for (const Case& c : cases) {
    const PageImage image = Picture(c.select + dot);
    const auto blobs = FindBlobs(image);
    ASSERT_EQ(blobs.size(), 1u) << c.select;
    const std::uint32_t ink = image.at(static_cast<int>(blobs[0].x), static_cast<int>(blobs[0].y));
    for (int shift : {16, 8, 0}) {
      EXPECT_GE((ink >> shift) & 0xFF, (c.low >> shift) & 0xFF) << c.select << " " << std::hex << ink;
      EXPECT_LE((ink >> shift) & 0xFF, (c.high >> shift) & 0xFF) << c.select << " " << std::hex << ink;
    }
  }
}

}  // namespace
}  // namespace vortan::test
