#include "program/card_command.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "files/design_format.hpp"
#include "support/run_vortan.hpp"
#include "support/session.hpp"
#include "support/svg_text.hpp"

namespace vortan {
namespace {

using testing::RunVortan;
using testing::TempFolder;

// A design file of back colour 0 with cells of colour 4 at (stitch, shown row);
// a block file when the block's width and length are given.
std::string DesignWith(const std::vector<std::pair<int, int>>& cells, int fore = 4, int width = kGridSize,
                       int length = kGridSize, int x = 1, int y = 1) {
  ProgramState s;
  s.design.designGrid.assign(kGridCells, '\0');
  s.design.foreColour = fore;
  s.design.backColour = 0;
  for (const auto& [stitch, row] : cells) SetCellColour(s.design, stitch, kGridSize + 1 - row, 4);
  std::string bytes = DesignHeaderBytes(s, width, length, x, y);
  for (int r = y; r < y + length; ++r)
    bytes += s.design.designGrid.substr(static_cast<std::size_t>((r - 1) * kGridSize + x - 1),
                                        static_cast<std::size_t>(width));
  return bytes;
}

// The pattern holes of an SVG card as "row:column" from the top left, from 1.
std::set<std::string> PatternHoles(const std::string& svg) {
  std::set<std::string> holes;
  for (const std::string& circle : testing::SvgElements(svg, "circle")) {
    if (testing::SvgAttribute(circle, "r") != "1.75") continue;  // the card's other holes
    const double x = std::stod(testing::SvgAttribute(circle, "cx"));
    const double y = std::stod(testing::SvgAttribute(circle, "cy"));
    if (x < 17 || x > 125) continue;  // the clip holes
    holes.insert(std::to_string(std::lround((y - 2.5) / 5) + 1) + ":" +
                 std::to_string(std::lround((x - 19.25) / 4.5) + 1));
  }
  return holes;
}

int CardRows(const std::string& svg) {
  const std::vector<std::string> root = testing::SvgElements(svg, "svg");
  const std::string height = root.empty() ? "" : testing::SvgAttribute(root.front(), "height");
  if (height.size() < 3 || height.substr(height.size() - 2) != "mm") return 0;
  return static_cast<int>(std::stod(height) / 5);
}

TEST(CardCommand, TakesTheMotifsStitchesAndRowsAsTheMachineReadsThem) {
  TempFolder dir;
  // Row 1: stitch 1; row 3: stitches 2 and 4. Row 3 is the highest with colour 4.
  dir.write("ROSE.KD", DesignWith({{1, 1}, {2, 3}, {4, 3}, {30, 9}}));
  ASSERT_EQ(RunVortan(dir.path(), "", "--card ROSE.KD rose.svg --width 4 --min-rows 6").status, 0);
  const std::string svg = dir.read("rose.svg");
  // Rows 1-3 twice (6 rows), then rows 1 and 2 again; stitch 1 of each
  // repeat is the rightmost of its four columns.
  EXPECT_EQ(CardRows(svg), 8);
  std::set<std::string> expected;
  for (int row : {1, 4, 7}) {
    for (int repeat = 0; repeat < 6; ++repeat)
      expected.insert(std::to_string(row) + ":" + std::to_string(4 * repeat + 4));
  }
  for (int row : {3, 6}) {
    for (int repeat = 0; repeat < 6; ++repeat) {
      expected.insert(std::to_string(row) + ":" + std::to_string(4 * repeat + 3));
      expected.insert(std::to_string(row) + ":" + std::to_string(4 * repeat + 1));
    }
  }
  EXPECT_EQ(PatternHoles(svg), expected);
  EXPECT_FALSE(dir.exists("rose.svg$$"));

  // Another colour, rows 2 to 3, and the default 36 rows: two rows of the
  // motif repeated 18 times.
  ASSERT_EQ(RunVortan(dir.path(), "", "--card ROSE.KD rows.svg --width 4 --rows 2-3 --fore 0").status, 0);
  const std::string rows = dir.read("rows.svg");
  EXPECT_EQ(CardRows(rows), 38);
  EXPECT_EQ(PatternHoles(rows).count("1:1"), 1u) << "row 2 of colour 0 is punched everywhere";
  EXPECT_EQ(PatternHoles(rows).count("2:1"), 0u) << "row 3 has colour 4 at stitch 4";

  // A block file: its own width and rows, and a PDF on A4.
  dir.write("TILE.KD", DesignWith({{10, 171}, {12, 170}}, 4, 3, 2, 10, 10));
  ASSERT_EQ(RunVortan(dir.path(), "", "--card TILE.KD tile.svg --min-rows 4").status, 0);
  // Row 1 (the block's bottom row) has its stitch 3, the leftmost of each
  // three columns; row 2 its stitch 1, the rightmost.
  std::set<std::string> tile;
  for (int row = 1; row <= 6; ++row) {
    for (int repeat = 0; repeat < 8; ++repeat)
      tile.insert(std::to_string(row) + ":" + std::to_string(3 * repeat + (row % 2 == 1 ? 1 : 3)));
  }
  EXPECT_EQ(PatternHoles(dir.read("tile.svg")), tile);
  ASSERT_EQ(RunVortan(dir.path(), "", "--card TILE.KD tile.pdf --paper a4").status, 0);
  EXPECT_EQ(dir.read("tile.pdf").substr(0, 5), "%PDF-");
}

TEST(CardCommand, RefusesWidthsThatDoNotRepeatAcrossWithTheWidthsThatFit) {
  TempFolder dir;
  dir.write("ROSE.KD", DesignWith({{1, 1}}));
  dir.write("WIDE.KD", DesignWith({{1, 1}}, 4, 30, 5, 1, 1));
  dir.write("old.svg", "kept");
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--card ROSE.KD old.svg --width 5",
       "vortan: a motif 5 stitches wide does not repeat across the 24-stitch card: it takes 1, 2, 3, 4, 6, "
       "8, "
       "12 or 24 stitches\n"},
      {"--card ROSE.KD old.svg --width 4 --stitches 18",
       "vortan: a motif 4 stitches wide does not repeat across the 18-stitch card: it takes 1, 2, 3, 6, 9 or "
       "18 "
       "stitches\n"},
      {"--card WIDE.KD old.svg",
       "vortan: WIDE.KD: the block is 30 stitches wide; the 24-stitch card takes a motif 1, 2, 3, 4, 6, 8, "
       "12 "
       "or 24 stitches wide\n"},
      {"--card ROSE.KD old.svg --width 4 --fore 7",
       "vortan: ROSE.KD: no cell of colour 7 in stitches 1 to 4: nothing to punch\n"},
      // Rows given that hold no hole: no blank card.
      {"--card ROSE.KD old.svg --width 4 --rows 2-5",
       "vortan: ROSE.KD: no cell of colour 4 in stitches 1 to 4 of rows 2 to 5: nothing to punch\n"},
      {"--card ROSE.KD old.svg --rows 9-200", nullptr},
      {"--card ROSE.KD old.png", nullptr},
      {"--card ROSE.KD old.svg --stitches 20", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const testing::RunResult r = RunVortan(dir.path(), "", c.args);
    EXPECT_NE(r.status, 0);
    if (c.message != nullptr) {
      EXPECT_EQ(r.status, 1);
    }
    if (c.message != nullptr) {
      EXPECT_EQ(r.output, c.message);
    }
    EXPECT_EQ(dir.read("old.svg"), "kept");
  }
}

TEST(CardCommand, ANameInTheOldCodePageIsThePdfsTitleInUtf8) {
  // An old DOS name: 0x81 is u with two dots in code page 437.
  TempFolder dir;
  dir.write("M\x81STER.KD", DesignWith({{1, 1}, {2, 3}}));
  for (const char* out : {"m.svg", "m.pdf"}) {
    SCOPED_TRACE(out);
    const auto run = RunVortan(dir.path(), "", std::string("--card M\x81STER.KD ") + out + " --width 4");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(dir.exists(out));
  }
  // The title as the PDF keeps it, UTF-16: "M\u00fcSTER punch card".
  const std::string pdf = dir.read("m.pdf");
  EXPECT_NE(pdf.find("/Title <FEFF004D00FC00530054004500520020"), std::string::npos);
}

}  // namespace
}  // namespace vortan
