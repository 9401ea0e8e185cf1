#include <gtest/gtest.h>

#include <string>

#include "print_fixture.hpp"

namespace vortan {
namespace {

using testing::Esc;
using testing::kBlank;
using testing::kCrLf;
using testing::kDrawSpacing;
using testing::kMedium;
using testing::kPageSetup;
using testing::kReset;
using testing::kSolid;
using testing::Session;
using testing::Times;
using testing::TypeAndRun;

const std::string kStart = kReset + kPageSetup + kDrawSpacing;

TEST(DrawingChart, MonoDrawsTheWholeDesignIn150LinesOf900Columns) {
  Session s;
  s.start();
  SetCellColour(s.state().design, 1, 31, 7);
  SetCellColour(s.state().design, 180, 180, 7);
  // One marker alone is no block: the whole design is drawn.
  s.state().design.endMarkerSet = true;
  TypeAndRun(s, "PDM");
  std::string expected = kStart;
  for (int row = 31; row <= 180; ++row) {
    std::string columns = Times(kBlank, 180);
    if (row == 31) columns = kSolid + Times(kBlank, 179);
    if (row == 180) columns = Times(kBlank, 179) + kSolid;
    expected += Esc({'L', 132, 3}) + columns + kCrLf;
  }
  expected += kReset;
  EXPECT_PRINTED(s.printer().bytes(), expected);
  EXPECT_EQ(s.printer().jobEnds(), (std::vector<std::size_t>{expected.size()}));
}

// One row of a two-stitch block: a fore cell, then a back cell.
struct ModeCase {
  const char* keys;
  std::string line;
};

TEST(DrawingChart, EachModeDrawsItsPassOfATwoStitchRow) {
  const std::string count = Esc({'L', 10, 0});
  // Fore colour 14 is yellow on ribbon 4, solid; back colour 9 light blue on ribbon 2, medium.
  const ModeCase cases[] = {
      {"PDM", count + kSolid + kBlank + kCrLf},
      {"PDR", count + kBlank + kSolid + kCrLf},
      {"PDF", Esc({'r', 4}) + count + kSolid + kBlank + kCrLf},
      {"PDB", Esc({'r', 2}) + count + kBlank + kMedium + kCrLf},
      {"PDC",
       Esc({'r', 4}) + count + kSolid + kBlank + "\r" + Esc({'r', 2}) + count + kBlank + kMedium + kCrLf},
      {"PL2\\RPDC", "  " + Esc({'r', 4}) + count + kSolid + kBlank + "\r" + "  " + Esc({'r', 2}) + count +
                        kBlank + kMedium + kCrLf},
  };
  for (const ModeCase& c : cases) {
    Session s;
    s.start();
    s.state().design.foreColour = 14;
    s.state().design.backColour = 9;
    SetCellColour(s.state().design, 5, 90, 14);
    SetCellColour(s.state().design, 6, 90, 9);
    // Markers given end first: the command puts them in order.
    s.markBlock(6, 90, 5, 90);
    TypeAndRun(s, c.keys);
    EXPECT_PRINTED(s.printer().bytes(), kStart + c.line + kReset) << c.keys;
    EXPECT_EQ(s.state().design.topMarkerStitch, 5) << c.keys;
    EXPECT_EQ(s.state().design.endMarkerStitch, 6) << c.keys;
  }
}

TEST(DrawingChart, ReverseOfADesignAllInTheForeColourIsBlank) {
  Session s;
  s.start();
  s.state().design.designGrid.assign(kGridCells, static_cast<char>(s.state().design.foreColour));
  TypeAndRun(s, "PDR");
  const std::string line = Esc({'L', 132, 3}) + Times(kBlank, 180) + kCrLf;
  EXPECT_PRINTED(s.printer().bytes(), kStart + Times(line, 150) + kReset);
}

TEST(DrawingChart, ABlockIsDrawnWhole) {
  Session s;
  s.start();
  s.markBlock(1, 1, 180, 180);
  TypeAndRun(s, "PDM");
  const std::string line = Esc({'L', 132, 3}) + Times(kBlank, 180) + kCrLf;
  EXPECT_PRINTED(s.printer().bytes(), kStart + Times(line, 180) + kReset);
}

TEST(DrawingChart, CellBytesAboveFifteenDrawAsTheirLowFourBits) {
  Session s;
  s.start();
  s.state().design.foreColour = 3;
  SetCellColour(s.state().design, 1, 50, 0x13);
  SetCellColour(s.state().design, 2, 50, 0xF1);
  s.markBlock(1, 50, 2, 50);
  TypeAndRun(s, "PDC");
  // Cyan on ribbon 6, light; blue on ribbon 2, solid.
  const std::string count = Esc({'L', 10, 0});
  const std::string light = testing::kLight;
  EXPECT_PRINTED(s.printer().bytes(), kStart + Esc({'r', 6}) + count + light + kBlank + "\r" + Esc({'r', 2}) +
                                          count + kBlank + kSolid + kCrLf + kReset);
}

}  // namespace
}  // namespace vortan
