// The real Print command's output put on paper by the emulated printer: where
// cells and letters land, measured in the picture at 600 dpi.
#include <gtest/gtest.h>

#include <cmath>

#include "print_fixture.hpp"
#include "printer/page_blobs.hpp"

namespace vortan {
namespace {

using test::Coverage;
using test::kTestDpi;
using test::kTestPaper;
using test::Px;
using testing::Session;
using testing::TypeAndRun;

struct Box {
  int left = -1, top = -1, right = -1, bottom = -1;
  bool empty() const { return left < 0; }
};

// The ink at least half covering pixels inside a rectangle given in inches.
Box InkIn(const PageImage& image, double left, double top, double right, double bottom) {
  Box box;
  for (int y = static_cast<int>(Px(top)); y < static_cast<int>(Px(bottom)); ++y) {
    for (int x = static_cast<int>(Px(left)); x < static_cast<int>(Px(right)); ++x) {
      if (Coverage(image.at(x, y)) < 0.5) continue;
      if (box.empty()) box = {x, y, x, y};
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

PageImage Printed(Session& s) {
  EscpPrinter printer(test::TestGlyphs(), kTestPaper);
  printer.Feed(s.printer().bytes());
  EXPECT_EQ(printer.skipped(), 0);
  return RenderPageImage(printer.TakePages().at(0), kTestPaper, kTestDpi);
}

// The ink of a cell whose top-left corner is given, with a little room
// before it: its neighbours' ink ends short of it.
Box CellInk(const PageImage& image, double left, double top, double width, double height) {
  return InkIn(image, left - 0.005, top - 0.005, left + width - 0.005, top + height - 0.005);
}

TEST(RenderedCharts, MylarCellsLandOnTheirSixtiethsAndRows) {
  Session s;
  s.start();
  s.markBlock(1, 99, 14, 101);
  SetCellColour(s.state().design, 14, 99, s.state().design.foreColour);
  SetCellColour(s.state().design, 13, 101, s.state().design.foreColour);
  TypeAndRun(s, "PL3\\RPM");
  const PageImage image = Printed(s);
  // Three blanks of margin and eight characters before the picture; the
  // header and three empty lines of 5/72 inch above the first row.
  const double left = 0.25 + 1.1;
  const double firstRow = 0.25 + 4 * 5.0 / 72;
  const double cell = 5.0 / 60;
  struct Case {
    const char* name;
    double x, y;
    bool fore;
  };
  const Case cases[] = {
      {"stitch 14 of row index 99, printed first", left, firstRow, true},
      {"stitch 13 of row index 99", left + cell, firstRow, false},
      // Index 99 is a multiple of three: 1/216 inch more before the next row.
      {"stitch 13 of row index 101", left + cell, firstRow + 2 * 5.0 / 72 + 1.0 / 216, true},
      {"stitch 12 of row index 101", left + 2 * cell, firstRow + 2 * 5.0 / 72 + 1.0 / 216, false},
  };
  for (const Case& c : cases) {
    const Box ink = CellInk(image, c.x, c.y, cell, 5.0 / 72);
    ASSERT_FALSE(ink.empty()) << c.name;
    if (c.fore) {
      // A bar of three columns by four pins from the cell's corner.
      EXPECT_NEAR(ink.left, Px(c.x), 1.0) << c.name;
      EXPECT_NEAR(ink.top, Px(c.y), 1.0) << c.name;
      EXPECT_NEAR(ink.right + 1, Px(c.x + 2.0 / 60 + 1.0 / 72), 1.0) << c.name;
      EXPECT_NEAR(ink.bottom + 1, Px(c.y + 4.0 / 72), 1.0) << c.name;
    } else {
      // One dot, second column, second pin.
      EXPECT_NEAR(ink.left, Px(c.x + 1.0 / 60), 1.0) << c.name;
      EXPECT_NEAR(ink.top, Px(c.y + 1.0 / 72), 1.0) << c.name;
      EXPECT_NEAR(ink.right - ink.left + 1, Px(1.0 / 72), 1.0) << c.name;
    }
  }
}

TEST(RenderedCharts, DrawingCellsLandOnTheirHundredTwentiethsInTheirRibbons) {
  const double cell = 5.0 / 120;
  const double line = 2.0 / 72;
  for (const char* mode : {"M", "C"}) {
    Session s;
    s.start();
    ProgramState& st = s.state();
    st.design.foreColour = 4;  // red: the magenta ribbon, solid
    st.design.backColour = 1;  // blue: the cyan ribbon, solid
    s.markBlock(1, 50, 3, 51);
    for (int stitch = 1; stitch <= 3; ++stitch) {
      SetCellColour(st.design, stitch, 50, 1);
      SetCellColour(st.design, stitch, 51, 1);
    }
    SetCellColour(st.design, 1, 50, 4);
    SetCellColour(st.design, 3, 51, 4);
    TypeAndRun(s, std::string("PD") + mode);
    const PageImage image = Printed(s);
    if (mode[0] == 'M') {
      // Alone on the line, a fore cell's five columns of two pins run together
      // into one bar from the cell's corner.
      for (const auto& [stitch, row] : {std::pair{1, 0}, std::pair{3, 1}}) {
        const double x = 0.25 + (stitch - 1) * cell;
        const double y = 0.25 + row * line;
        const Box bar = InkIn(image, x - 0.004, y - 0.004, x + 2 * cell, y + line + 0.004);
        EXPECT_NEAR(bar.left, Px(x), 1.0) << stitch;
        EXPECT_NEAR(bar.top, Px(y), 1.0) << stitch;
        EXPECT_NEAR(bar.right + 1, Px(x + 4.0 / 120 + 1.0 / 72), 1.0) << stitch;
        EXPECT_NEAR(bar.bottom + 1, Px(y + line), 1.0) << stitch;
      }
      EXPECT_TRUE(InkIn(image, 0.25 + cell + 0.01, 0.25, 0.25 + 2 * cell, 0.25 + line).empty());
      continue;
    }
    // In colour the fore cells come in the first pass, the others in the second.
    struct Case {
      int stitch, row;
      std::uint32_t rgb;
    };
    const Case cases[] = {
        {1, 0, RibbonRgb(1)}, {2, 0, RibbonRgb(2)}, {3, 1, RibbonRgb(1)}, {2, 1, RibbonRgb(2)}};
    for (const Case& c : cases) {
      const double x = 0.25 + (c.stitch - 1) * cell;
      const double y = 0.25 + c.row * line;
      EXPECT_EQ(image.at(static_cast<int>(Px(x + cell / 2)), static_cast<int>(Px(y + line / 2))), c.rgb)
          << c.stitch;
    }
  }
}

// Pixels of a printed line that disagree with its characters drawn from the
// font, each glyph pixel 1/80 inch wide and one pin (1/72 inch) high in its
// own 1/10-inch cell; pixels within one pixel of a glyph pixel's edge are
// not judged.
int Mismatches(const PageImage& image, const std::string& text, double top) {
  const Glyphs& font = test::TestGlyphs();
  int wrong = 0;
  const int x0 = static_cast<int>(Px(0.25)) - 10;
  const int x1 = static_cast<int>(Px(0.25 + 0.1 * static_cast<double>(text.size()))) + 10;
  for (int y = static_cast<int>(Px(top)) - 10; y < static_cast<int>(Px(top + 8.0 / 72)) + 10; ++y) {
    for (int x = x0; x < x1; ++x) {
      const double u = (x + 0.5) / kTestDpi - 0.25;
      const double v = (y + 0.5) / kTestDpi - top;
      const double column = u * 80;
      const double row = v * 72;
      const auto near = [](double at, double perPixel) {
        return std::abs(at - std::round(at)) * kTestDpi / perPixel < 1.0;
      };
      if (near(column, 80) || near(row, 72)) continue;
      bool lit = false;
      const int c = static_cast<int>(std::floor(column));
      const int r = static_cast<int>(std::floor(row));
      if (u >= 0 && c / 8 < static_cast<int>(text.size()) && r >= 0 && r < 8) {
        const auto code = static_cast<unsigned char>(text[static_cast<std::size_t>(c / 8)]);
        lit = (font.rows[code][static_cast<std::size_t>(r)] & (0x80 >> (c % 8))) != 0;
      }
      if (lit != (Coverage(image.at(x, y)) >= 0.5)) ++wrong;
    }
  }
  return wrong;
}

TEST(RenderedCharts, TextChartLettersStandInTheirTenthInchCells) {
  struct Case {
    const char* keys;
    double firstRow;  // below the header and an empty line, and the colour key
    std::string line;
  };
  const Case cases[] = {
      {"PP", 0.25 + 2.0 / 6, "081  O--"},
      {"PC", 0.25 + 7.0 / 6, "081  bbH"},
  };
  for (const Case& c : cases) {
    Session s;
    s.start();
    s.markBlock(1, 100, 3, 100);
    SetCellColour(s.state().design, 3, 100, s.state().design.foreColour);
    TypeAndRun(s, c.keys);
    const PageImage image = Printed(s);
    EXPECT_EQ(Mismatches(image, c.line, c.firstRow), 0) << c.keys;
    // The same line a pixel row lower or a glyph column further is wrong.
    EXPECT_GT(Mismatches(image, " " + c.line, c.firstRow), 100) << c.keys;
    EXPECT_GT(Mismatches(image, c.line, c.firstRow + 1.0 / 72), 100) << c.keys;
  }
}

TEST(RenderedCharts, AMylarChartOnLetterKeepsEveryRowWholeAndItsPitchOnBothSheets) {
  Session s;
  s.start();
  TypeAndRun(s, "PM1");
  EscpPrinter printer(test::TestGlyphs(), kLetterPaper);
  printer.Feed(s.printer().bytes());
  const std::vector<PrintedPage> pages = printer.TakePages();
  ASSERT_EQ(pages.size(), 2u);
  // Every cell has its dot on the second pin: one dot run a row at that pin,
  // each cell's five columns apart.
  const double pinTwo = 1.0 / 72 + kDotDiameterInches / 2;
  std::vector<std::vector<double>> rowTops(2);
  for (std::size_t p = 0; p < 2; ++p) {
    for (const Mark& mark : pages[p].marks) {
      if (mark.block) continue;
      const double top = mark.y - pinTwo;
      if (rowTops[p].empty() || top - rowTops[p].back() > 1e-4) rowTops[p].push_back(top);
      // Whole on its sheet: the four pins of a fore cell end above the foot.
      EXPECT_LE(mark.y + 3.0 / 72, kLetterPaper.height - kSheetFootInches + 1e-5);
    }
  }
  ASSERT_EQ(rowTops[0].size() + rowTops[1].size(), 150u);
  EXPECT_NEAR(rowTops[1].front(), kTopOfFormInches, 1e-5) << "the next sheet starts at the top of form";
  // Row index r (31 to 180) is followed by 5/72 inch, and 1/216 more when r
  // is a multiple of 3, twice more after row 75.
  int row = 31;
  for (std::size_t p = 0; p < 2; ++p) {
    for (std::size_t i = 0; i + 1 < rowTops[p].size(); ++i, ++row) {
      const double pitch = 5.0 / 72 + (row % 3 == 0 ? 1.0 / 216 : 0) + (row == 75 ? 1.0 / 216 : 0);
      EXPECT_NEAR(rowTops[p][i + 1] - rowTops[p][i], pitch, 1e-5) << "sheet " << p + 1 << " row " << row;
    }
    ++row;
  }
}

}  // namespace
}  // namespace vortan
