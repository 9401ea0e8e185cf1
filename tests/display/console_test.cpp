#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/machine.hpp"
#include "display/screen_reader.hpp"
#include "fake_host.hpp"

namespace vortan::test {
namespace {

class ConsoleTest : public ::testing::Test, public ConsoleOnFakeHost {
 protected:
  // The pixels of a rectangle of page 0 as rows of hex digits.
  std::vector<std::string> Pixels(int x1, int y1, int x2, int y2, int page = 0) const {
    std::vector<std::string> rows;
    for (int y = y1; y <= y2; ++y) {
      std::string row;
      for (int x = x1; x <= x2; ++x) row += "0123456789ABCDEF"[console.Pixel(page, x, y)];
      rows.push_back(row);
    }
    return rows;
  }
  std::string Text(int row, int col, int len) const { return ScreenReader(console, 0).text(row, col, len); }
};

TEST_F(ConsoleTest, GraphicsModeFailsWithoutDisplay) {
  FakeHost noDisplay;
  noDisplay.graphicsAvailable = false;
  Console other(noDisplay, TestFont());
  try {
    other.SetGraphicsMode(0, 0);
    FAIL() << "no error";
  } catch (const MachineError& error) {
    EXPECT_EQ(error.number, kIllegalFunctionCall);
  }
  EXPECT_FALSE(other.InGraphicsMode());
}

TEST_F(ConsoleTest, GraphicsModeClearsPagesPaletteAndCursor) {
  console.FillBox(0, 0, 639, 199, 5);
  console.SetPalette(3, 9);
  console.MoveTextCursor(10, 10);
  console.SetGraphicsMode(1, 0);
  EXPECT_EQ(console.Pixel(0, 100, 100), 0);
  EXPECT_EQ(console.PaletteEntry(3), 3);
  EXPECT_EQ(console.TextRow(), 1);
  EXPECT_EQ(console.TextColumn(), 1);
  EXPECT_EQ(console.ActivePage(), 1);
  EXPECT_EQ(console.VisiblePage(), 0);
}

// A page known to be blank is not cleared again: whatever draws on it, by
// any way of drawing, makes the next clear of each kind clear it.
TEST_F(ConsoleTest, EveryWayOfDrawingIsClearedByEveryClear) {
  ImageBuffer dot{1, 1, {9}};
  const std::function<void()> draws[] = {
      [&] { console.PlotPixel(0, 300, 100, 9); },
      [&] { console.DrawLine(300, 100, 310, 100, 9); },
      [&] { console.PrintText("X"); },
      [&] { console.PutImage(300, 100, dot, PutMode::Pset); },
      [&] { console.FillBox(300, 100, 301, 101, 9); },
      [&] { console.FillBox(0, 0, 639, 199, 9); },
  };
  const std::function<void()> clears[] = {
      [&] { console.FillBox(0, 0, 639, 199, 0); },
      [&] { console.FillBox(-5, -5, 700, 300, 16); },
      [&] { console.ClearScreen(); },
      [&] { console.SetGraphicsMode(0, 0); },
  };
  const std::vector<std::string> blank(200, std::string(640, '0'));
  for (std::size_t d = 0; d < std::size(draws); ++d) {
    for (std::size_t c = 0; c < std::size(clears); ++c) {
      console.SetGraphicsMode(0, 0);
      console.MoveTextCursor(13, 38);
      console.SetTextColour(9);
      draws[d]();
      ASSERT_NE(Pixels(0, 0, 639, 199), blank) << "draw " << d;
      clears[c]();
      EXPECT_EQ(Pixels(0, 0, 639, 199), blank) << "draw " << d << ", clear " << c;
    }
  }
}

TEST_F(ConsoleTest, LinesAreInclusiveAndTheSameEitherWay) {
  struct Case {
    int x1, y1, x2, y2;
  };
  for (const Case& c : {Case{2, 3, 12, 3}, Case{5, 1, 5, 9}, Case{1, 1, 7, 7}, Case{1, 7, 7, 1},
                        Case{0, 0, 17, 5}, Case{3, 0, 6, 9}}) {
    console.ClearScreen();
    console.DrawLine(c.x1, c.y1, c.x2, c.y2, 4);
    const auto forward = Pixels(0, 0, 20, 10);
    console.ClearScreen();
    console.DrawLine(c.x2, c.y2, c.x1, c.y1, 4);
    EXPECT_EQ(Pixels(0, 0, 20, 10), forward) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(console.Pixel(0, c.x1, c.y1), 4);
    EXPECT_EQ(console.Pixel(0, c.x2, c.y2), 4);
  }
  console.ClearScreen();
  console.DrawLine(0, 0, 4, 2, 1);
  EXPECT_EQ(Pixels(0, 0, 4, 2), (std::vector<std::string>{"11000", "00110", "00001"}));
}

TEST_F(ConsoleTest, BoxesFillOutlineAndClip) {
  console.DrawBox(4, 3, 1, 1, 2);
  EXPECT_EQ(Pixels(0, 0, 5, 4), (std::vector<std::string>{"000000", "022220", "020020", "022220", "000000"}));
  console.FillBox(638, 198, 700, 300, 0x1C);  // colours are taken & 15, off-screen parts dropped
  EXPECT_EQ(console.Pixel(0, 639, 199), 12);
  EXPECT_EQ(console.Pixel(0, 637, 199), 0);
  console.FillBox(-5, -5, -1, -1, 3);
  console.DrawLine(-10, 0, 2, 0, 6);
  EXPECT_EQ(Pixels(0, 0, 3, 0), (std::vector<std::string>{"6660"}));
}

TEST_F(ConsoleTest, PlotPixelReachesTheOtherPage) {
  console.PlotPixel(1, 10, 20, 9);
  EXPECT_EQ(console.Pixel(1, 10, 20), 9);
  EXPECT_EQ(console.Pixel(0, 10, 20), 0);
  console.PlotPixel(1, 640, 20, 9);  // off the screen: nothing
  console.PlotPixel(2, 0, 0, 9);
  EXPECT_EQ(console.Pixel(1, 0, 21), 0);
}

TEST_F(ConsoleTest, PutModesCombineWithTheScreen) {
  // Source pixels 0, 3, 12, 15 over a screen of 10 (binary 1010).
  console.PlotPixel(0, 0, 0, 0);
  console.PlotPixel(0, 1, 0, 3);
  console.PlotPixel(0, 2, 0, 12);
  console.PlotPixel(0, 3, 0, 15);
  ImageBuffer image;
  console.GetImage(3, 0, 0, 0, image);  // corners in any order
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 1);
  struct Case {
    PutMode mode;
    const char* expected;
  };
  for (const Case& c : {Case{PutMode::Or, "ABEF"}, Case{PutMode::And, "028A"}, Case{PutMode::Xor, "A965"},
                        Case{PutMode::Pset, "03CF"}, Case{PutMode::Preset, "FC30"}}) {
    console.FillBox(0, 5, 10, 5, 10);
    console.PutImage(2, 5, image, c.mode);
    EXPECT_EQ(Pixels(0, 5, 7, 5)[0], std::string("AA") + c.expected + "AA") << static_cast<int>(c.mode);
  }
}

TEST_F(ConsoleTest, ImageRoundTripAndClipping) {
  console.DrawLine(10, 10, 20, 15, 7);
  console.DrawBox(12, 9, 18, 16, 3);
  ImageBuffer image;
  console.GetImage(8, 8, 22, 17, image);
  const auto before = Pixels(8, 8, 22, 17);
  console.FillBox(8, 8, 22, 17, 0);
  console.PutImage(8, 8, image, PutMode::Or);
  EXPECT_EQ(Pixels(8, 8, 22, 17), before);

  // Off the right and bottom edge the picture is cut; what lies on screen lands in place.
  console.PutImage(630, 195, image, PutMode::Pset);
  EXPECT_EQ(Pixels(630, 195, 639, 199), Pixels(8, 8, 17, 12));
  console.PutImage(-4, -2, image, PutMode::Pset);
  EXPECT_EQ(Pixels(0, 0, 10, 7), Pixels(12, 10, 22, 17));
  // A rectangle reaching off the screen keeps its size; the missing part reads 0.
  console.PlotPixel(0, 636, 198, 9);
  console.PlotPixel(0, 639, 199, 5);
  console.GetImage(636, 198, 641, 201, image);
  EXPECT_EQ(image.width, 6);
  EXPECT_EQ(image.height, 4);
  EXPECT_EQ(image.pixels[0], 9);
  EXPECT_EQ(image.pixels[6 * 1 + 3], 5);
  EXPECT_EQ(image.pixels[6 * 1 + 4], 0);
  EXPECT_EQ(image.pixels[6 * 3 + 5], 0);
}

TEST_F(ConsoleTest, TextReplacesCellsAndWrapsAtColumn80) {
  console.FillBox(0, 0, 639, 15, 6);
  console.SetTextColour(14);
  console.MoveTextCursor(1, 79);
  console.PrintText("ABC");
  EXPECT_EQ(Text(1, 79, 2), "AB");
  EXPECT_EQ(Text(2, 1, 2), "C\xDB");              // the untouched cell still shows the box
  EXPECT_EQ(console.Pixel(0, 79 * 8 - 8, 0), 0);  // glyph background is 0, not the box
  ScreenReader reader(console, 0);
  EXPECT_EQ(reader.colourAt(1, 80), 14);
  EXPECT_EQ(console.TextRow(), 2);
  EXPECT_EQ(console.TextColumn(), 2);
}

TEST_F(ConsoleTest, PastRow25TheActivePageScrollsUp) {
  console.MoveTextCursor(24, 1);
  console.PrintText("top");
  console.MoveTextCursor(25, 1);
  console.PrintLine("bottom");
  EXPECT_EQ(Text(23, 1, 3), "top");
  EXPECT_EQ(Text(24, 1, 6), "bottom");
  EXPECT_EQ(Text(25, 1, 6), "      ");
  EXPECT_EQ(console.TextRow(), 25);
  EXPECT_EQ(console.TextColumn(), 1);

  // The bottom right cell takes a character without scrolling; the next one scrolls.
  console.MoveTextCursor(25, 79);
  console.PrintText("YZ");
  EXPECT_EQ(Text(25, 79, 2), "YZ");
  EXPECT_EQ(Text(23, 1, 3), "top");
  console.PrintText("!");
  EXPECT_EQ(Text(24, 79, 2), "YZ");
  EXPECT_EQ(Text(25, 1, 1), "!");
  EXPECT_EQ(Text(22, 1, 3), "top");
  EXPECT_EQ(console.TextRow(), 25);
  EXPECT_EQ(console.TextColumn(), 2);
  console.MoveTextCursor(25, 80);
  console.PrintLine("Z");  // one line feed, one scroll
  EXPECT_EQ(Text(24, 80, 1), "Z");
  EXPECT_EQ(Text(21, 1, 3), "top");
  EXPECT_EQ(console.TextColumn(), 1);
}

TEST_F(ConsoleTest, PrintNumberPadsWithBlanks) {
  struct Case {
    int n;
    const char* shown;
  };
  for (const Case& c : {Case{-5, "-5 "}, Case{0, " 0 "}, Case{180, " 180 "}, Case{-32768, "-32768 "}}) {
    console.MoveTextCursor(3, 1);
    console.PrintText("########");
    console.MoveTextCursor(3, 1);
    console.PrintNumber(c.n);
    const std::string shown = c.shown;
    EXPECT_EQ(Text(3, 1, static_cast<int>(shown.size()) + 1), shown + "#");
  }
}

TEST_F(ConsoleTest, BackColourShowsThroughPaletteEntry0) {
  console.SetTextColour(15, 1);
  EXPECT_EQ(console.PaletteEntry(0), 1);
  EXPECT_EQ(console.TextColour(), 15);
}

TEST_F(ConsoleTest, TextModeGoesToTheTerminal) {
  console.SetTextMode();
  console.SetTextColour(12);
  console.PrintText("one");
  console.PrintLine(" two");
  console.MoveTextCursor(5, 1);  // nothing on this line yet: no blank line
  console.PrintText("three");
  console.MoveTextCursor(6, 1);
  console.PrintText("four");
  EXPECT_EQ(host.terminal, "[12]one[12] two\n[12]three\n[12]four");
  EXPECT_EQ(console.Pixel(0, 0, 0), 0);
}

TEST_F(ConsoleTest, TextModePlacesTheTerminalCursorWhereItCan) {
  host.positions = true;
  console.SetTextMode();
  console.SetTextColour(12);
  console.MoveTextCursor(25, 10);
  console.PrintText("end");
  console.MoveTextCursor(3, 4);
  console.PrintText("up");
  EXPECT_EQ(host.terminal, "@25,10[12]end@3,4[12]up");
}

TEST_F(ConsoleTest, TextModeShowsOnTheHostsTextScreen) {
  host.textScreen = true;
  console.SetTextMode();
  console.SetTextColour(12);
  console.MoveTextCursor(25, 10);
  console.PrintText("VGA");
  EXPECT_EQ(host.terminal, "");
  EXPECT_FALSE(console.InGraphicsMode());
  const ScreenReader screen(console, 0);
  EXPECT_EQ(screen.text(25, 10, 3), "VGA");
  EXPECT_EQ(screen.colourAt(25, 10), 12);
  const int before = host.presents;
  console.PresentIfChanged();
  EXPECT_EQ(host.presents, before + 1) << "the text screen is shown";
}

TEST_F(ConsoleTest, PresentsOnlyVisibleChanges) {
  console.PresentIfChanged();
  const int first = host.presents;
  EXPECT_EQ(first, 1);
  console.PresentIfChanged();
  EXPECT_EQ(host.presents, first);
  console.PlotPixel(1, 0, 0, 3);  // page 1 is not shown
  console.PresentIfChanged();
  EXPECT_EQ(host.presents, first);
  console.SetPages(0, 1);
  host.presentAccepted = false;  // too soon: stays marked
  console.ReadKey();
  console.ReadKey();
  EXPECT_EQ(host.presents, first + 2);
  host.presentAccepted = true;
  console.PresentIfChanged();
  console.PresentIfChanged();
  EXPECT_EQ(host.presents, first + 3);
  console.SetPalette(2, 4);
  console.IdleUntilInput();
  EXPECT_EQ(host.presents, first + 4);
}

TEST_F(ConsoleTest, SleepEndsOnTimeOrKeyAndLeavesTheKey) {
  console.Sleep(5);
  EXPECT_DOUBLE_EQ(host.now, 5);
  host.lateKey = "x";
  host.keyAt = 6.5;
  console.Sleep(5);
  EXPECT_DOUBLE_EQ(host.now, 6.5);
  EXPECT_EQ(console.ReadKey(), "x");
  EXPECT_EQ(console.ReadKey(), "");
  console.Beep();
  EXPECT_EQ(host.beeps, 1);
}

}  // namespace
}  // namespace vortan::test
