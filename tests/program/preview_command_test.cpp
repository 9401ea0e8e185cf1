#include "program/preview_command.hpp"

#include <gtest/gtest.h>

#include "display/palette.hpp"
#include "files/design_format.hpp"
#include "support/png_file.hpp"
#include "support/run_vortan.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::RunVortan;
using testing::TempFolder;

// A repeat of two stitches by two rows on back colour 1: row 1 red and
// green, row 2 yellow and white.
std::string TileDesign() {
  ProgramState s;
  SetCellColour(s.design, 1, kGridSize, 4);
  SetCellColour(s.design, 2, kGridSize, 2);
  SetCellColour(s.design, 1, kGridSize - 1, 14);
  SetCellColour(s.design, 2, kGridSize - 1, 15);
  return DesignHeaderBytes(s, kGridSize, kGridSize, 1, 1) + s.design.designGrid;
}

TEST(PreviewCommand, ThePngTilesTheRepeatWithStitchesAtTheGauge) {
  TempFolder dir;
  dir.write("TILE.KD", TileDesign());
  const struct {
    const char* gauge;
    int stitchHeight;  // of 12 pixels wide
  } cases[] = {{"", 9}, {" --gauge 20,40", 6}, {" --gauge 30,30", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gauge);
    ASSERT_EQ(
        RunVortan(dir.path(), "", std::string("--preview TILE.KD out.png --needles 6 --rows 4") + c.gauge)
            .status,
        0);
    const PageImage png = testing::ReadPng(dir.file("out.png"));
    // A margin of 16 round a tile of its label (12) and 4 rows of 6 stitches.
    ASSERT_EQ(png.width, 16 + 6 * 12 + 16);
    ASSERT_EQ(png.height, 16 + 12 + 4 * c.stitchHeight + 16);
    for (int count = 1; count <= 4; ++count) {
      for (int n = 0; n < 6; ++n) {
        const int want = count % 2 == 1 ? (n % 2 == 0 ? 4 : 2) : (n % 2 == 0 ? 14 : 15);
        // The bottom of the V, where its legs meet.
        const int x = 16 + n * 12 + 5;
        const int y = 16 + 12 + (4 - count) * c.stitchHeight + c.stitchHeight - 1;
        EXPECT_EQ(png.at(x, y), StandardRgb(want)) << "needle " << n << ", row " << count;
      }
    }
  }
  // Two designs: two tiles side by side, each under its name.
  ASSERT_EQ(RunVortan(dir.path(), "", "--preview TILE.KD TILE.KD two.png --needles 6 --rows 4").status, 0);
  const PageImage two = testing::ReadPng(dir.file("two.png"));
  EXPECT_EQ(two.width, 16 + 2 * (6 * 12 + 16));
  int lit = 0;
  for (int x = 16 + 88; x < 16 + 88 + 32; ++x) {
    for (int y = 16; y < 24; ++y) lit += two.at(x, y) == 0xFFFFFF ? 1 : 0;
  }
  EXPECT_GT(lit, 10) << "the second tile's label";
}

TEST(PreviewCommand, ThePdfIsAtTrueSizeForTheGauge) {
  TempFolder dir;
  dir.write("TILE.KD", TileDesign());
  // Two tiles of 100 mm by 100 mm (30 stitches, 40 rows) share a Letter sheet.
  ASSERT_EQ(RunVortan(dir.path(), "", "--preview TILE.KD TILE.KD out.pdf --needles 30 --rows 40").status, 0);
  const std::string sheet = dir.read("out.pdf");
  EXPECT_NE(sheet.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
  EXPECT_NE(sheet.find("/Count 1"), std::string::npos);
  // 90 stitches are 300 mm: a page of its own, the tile and 12 mm margins (24 + 300 mm by
  // 24 + 8 of label + 100 + 12 of scale bar).
  ASSERT_EQ(
      RunVortan(dir.path(), "VORTAN_PAPER=a4", "--preview TILE.KD TILE.KD wide.pdf --needles 90 --rows 40")
          .status,
      0);
  const std::string wide = dir.read("wide.pdf");
  EXPECT_NE(wide.find("/MediaBox [ 0 0 918.4"), std::string::npos);
  EXPECT_NE(wide.find(" 408.1"), std::string::npos);
  EXPECT_NE(wide.find("/Count 2"), std::string::npos);
  EXPECT_EQ(RunVortan(dir.path(), "", "--preview TILE.KD NONE.KD out.pdf").status, 1);
  EXPECT_EQ(RunVortan(dir.path(), "", "--preview TILE.KD out.pdf --gauge 30").status, 2);
  EXPECT_EQ(RunVortan(dir.path(), "", "--preview TILE.KD out.txt").status, 2);
}

}  // namespace
}  // namespace vortan
