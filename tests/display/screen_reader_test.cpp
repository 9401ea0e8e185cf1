#include "display/screen_reader.hpp"

#include <gtest/gtest.h>

#include "fake_host.hpp"

namespace vortan::test {
namespace {

class ScreenReaderTest : public ::testing::Test, public ConsoleOnFakeHost {};

TEST_F(ScreenReaderTest, ReadsBackColouredText) {
  console.MoveTextCursor(25, 4);
  console.SetTextColour(15);
  console.PrintText("Load method - ");
  console.SetTextColour(14);
  console.PrintText("A");
  console.MoveTextCursor(3, 70);
  console.SetTextColour(12);
  console.PrintText("\x9B\x9D\xAF\xDB\x01");
  const ScreenReader reader(console, 0);
  EXPECT_EQ(reader.text(25, 4, 15), "Load method - A");
  EXPECT_EQ(reader.colourAt(25, 4), 15);
  EXPECT_EQ(reader.colourAt(25, 18), 14);
  EXPECT_EQ(reader.colourAt(25, 7), 15);
  EXPECT_EQ(reader.colourAt(25, 8), -1);  // the blank
  EXPECT_EQ(reader.colours(25, 13, 6), "FF.F.E");
  EXPECT_EQ(reader.colours(3, 73, 10), "CC......");  // stops at the end of the row
  EXPECT_EQ(reader.text(3, 70, 5), "\x9B\x9D\xAF\xDB\x01");
  EXPECT_EQ(reader.text(3, 78, 10), "   ");  // stops at the end of the row
}

TEST_F(ScreenReaderTest, UnknownShapesAndMixedColours) {
  console.PlotPixel(0, 3, 3, 5);  // a lone dot is no glyph
  console.FillBox(8, 0, 15, 7, 2);
  console.PlotPixel(0, 9, 1, 4);  // a full cell of two colours
  console.FillBox(16, 0, 23, 7, 9);
  const ScreenReader reader(console, 0);
  EXPECT_EQ(reader.text(1, 1, 4), "??\xDB ");
  EXPECT_EQ(reader.colourAt(1, 2), 2);
  EXPECT_EQ(reader.colourAt(1, 3), 9);
}

TEST_F(ScreenReaderTest, DumpsShowTheWholeGrid) {
  console.SetPages(1, 0);
  console.MoveTextCursor(2, 1);
  console.SetTextColour(10);
  console.PrintText("\x10 ok \xC4");
  const ScreenReader reader(console, 1);
  const auto text = reader.TextDump();
  const auto colours = reader.ColourDump();
  ASSERT_EQ(text.size(), 25u);
  ASSERT_EQ(colours.size(), 25u);
  EXPECT_EQ(text[0], std::string(80, ' '));
  EXPECT_EQ(text[1], "► ok ─" + std::string(74, ' '));
  EXPECT_EQ(colours[1], "A.AA.A" + std::string(74, '.'));
  EXPECT_EQ(ScreenReader(console, 0).TextDump()[1], std::string(80, ' '));
}

}  // namespace
}  // namespace vortan::test
