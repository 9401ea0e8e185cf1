#include "menus/fabric_preview.hpp"

#include <gtest/gtest.h>

#include "frame/fabric_view.hpp"
#include "support/pictures.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

TEST(FabricPreview, StitchesTakeTheGaugesProportions) {
  const struct {
    int needles, stitches, rows;
    int width, height;
  } cases[] = {
      {0, 30, 40, 10, 3},                        // filling the screen: 64 needles
      {40, 30, 40, 16, 5}, {40, 20, 40, 16, 3},  // thick yarn: fewer stitches, each wider for its height
      {40, 30, 30, 16, 7}, {640, 30, 40, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.needles);
    FabricLook look;
    look.needles = c.needles;
    look.stitchesPer10cm = c.stitches;
    look.rowsPer10cm = c.rows;
    const StitchSize size = FabricStitch(look);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
  EXPECT_EQ(FabricNeedles(FabricLook{}), 64);
  EXPECT_EQ(FabricRows(FabricLook{}), 64);
}

// A block of two stitches by two rows: row 1 red and green, row 2 yellow and white.
struct PreviewSession {
  PreviewSession() {
    s.start();
    DesignState& d = s.state().design;
    SetCellColour(d, 1, kGridSize, 4);
    SetCellColour(d, 2, kGridSize, 2);
    SetCellColour(d, 1, kGridSize - 1, 14);
    SetCellColour(d, 2, kGridSize - 1, 15);
    s.markBlock(1, kGridSize - 1, 2, kGridSize);
  }
  // The colour at the bottom middle of the stitch of needle n (from the left) in row count (from the bottom).
  int StitchColour(int n, int count) {
    return s.console().Pixel(0, n * 10 + 4, kFabricHeight - (count - 1) * 3 - 1);
  }
  Session s;
};

TEST(FabricPreview, TilesTheRepeatAcrossAndUp) {
  PreviewSession p;
  p.s.type("J").run();
  const int row1[] = {4, 2};
  const int row2[] = {14, 15};
  for (int count = 1; count <= 64; ++count) {
    for (int n = 0; n < 64; ++n) {
      const int want = count % 2 == 1 ? row1[n % 2] : row2[n % 2];
      ASSERT_EQ(p.StitchColour(n, count), want) << "needle " << n << ", row " << count;
    }
  }
  // A V: its two legs at the top corners, the gap between them black.
  EXPECT_EQ(p.s.console().Pixel(0, 0, kFabricHeight - 3), 4);
  EXPECT_EQ(p.s.console().Pixel(0, 9, kFabricHeight - 3), 4);
  EXPECT_EQ(p.s.console().Pixel(0, 4, kFabricHeight - 3), 0);
  EXPECT_EQ(p.s.screen().text(25, 2, 10), "\x1b\x1a needles");
}

TEST(FabricPreview, ThePurlSideTheNeedlesAndEsc) {
  {
    // From the back the last needle's stitch is at the left.
    PreviewSession p;
    p.s.type("JF").run();
    for (int n = 0; n < 64; ++n) ASSERT_EQ(p.StitchColour(n, 1), (63 - n) % 2 == 0 ? 4 : 2) << n;
    EXPECT_EQ(p.s.console().Pixel(0, 0, kFabricHeight - 3), 0) << "a bump, not a V";
  }
  {
    // Two repeats fewer: 60 needles of 10 pixels, the rest of the row black.
    PreviewSession p;
    p.s.type("J\\<\\<").run();
    EXPECT_EQ(p.s.screen().text(25, 2, 13), "\x1b\x1a needles 60");
    EXPECT_EQ(p.StitchColour(59, 1), 2);
    EXPECT_EQ(p.StitchColour(60, 1), 0);
  }
  PreviewSession p;
  const testing::Picture before = testing::TakePicture(p.s.console(), 0, 0, 0, 639, 199);
  p.s.type("J\\[").run();
  EXPECT_TRUE(testing::TakePicture(p.s.console(), 0, 0, 0, 639, 199) == before)
      << "Esc gives the screen back";
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

TEST(FabricPreview, UMarksTheLongFloats) {
  Session s;
  s.start();
  // Ten stitches of green with red at both ends: the red's yarn floats behind eight.
  for (int stitch = 1; stitch <= 10; ++stitch) SetCellColour(s.state().design, stitch, kGridSize, 2);
  SetCellColour(s.state().design, 1, kGridSize, 4);
  SetCellColour(s.state().design, 10, kGridSize, 4);
  s.markBlock(1, kGridSize, 10, kGridSize);
  s.type("JU").run();
  // The middle of a stitch, between the legs of its V: black, white where marked.
  for (int n = 0; n < 20; ++n) {
    const int offset = n % 10;
    EXPECT_EQ(s.console().Pixel(0, n * 10 + 4, kFabricHeight - 2), offset >= 1 && offset <= 8 ? 15 : 0) << n;
  }
  EXPECT_EQ(s.screen().text(25, 44, 11), "hide floats");
}

}  // namespace
}  // namespace vortan
