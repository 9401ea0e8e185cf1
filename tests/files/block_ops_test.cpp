#include "files/block_ops.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "frame/scroll.hpp"
#include "support/expectations.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

// A colour for every cell that differs between neighbours.
int Pattern(int stitch, int row) {
  return (stitch * 3 + row * 5) % 16;
}

void PaintPattern(Session& s) {
  for (int row = 1; row <= kGridSize; ++row) {
    for (int stitch = 1; stitch <= kGridSize; ++stitch)
      SetCellColour(s.state().design, stitch, row, Pattern(stitch, row));
  }
  DrawOverview(s.app());
}

void PutNeedle(Session& s, int stitch, int row) {
  PlaceNeedle(s.state().frame, stitch, row);
  BuildDesignFrame(s.app(), 0);
}

// The cell's colour as the Otherview page shows it (all three pixels).
int OverviewColour(Session& s, int stitch, int row) {
  const int x = OverviewX(stitch);
  const int k = s.console().Pixel(1, x, OverviewY(row));
  for (int i = 1; i < 3; ++i) {
    if (s.console().Pixel(1, x + i, OverviewY(row)) != k) return -1;
  }
  return k;
}

// Every cell, in the grid and on the Otherview page, has the colour wanted.
template <class Want>
::testing::AssertionResult PictureIs(Session& s, Want want) {
  for (int row = 1; row <= kGridSize; ++row) {
    for (int stitch = 1; stitch <= kGridSize; ++stitch) {
      const int k = want(stitch, row);
      if (CellColour(s.state().design, stitch, row) != k || OverviewColour(s, stitch, row) != k) {
        return ::testing::AssertionFailure()
               << "cell " << stitch << "," << row << " is " << CellColour(s.state().design, stitch, row)
               << " and shows " << OverviewColour(s, stitch, row) << ", not " << k;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(DeleteBlock, ClearsAReversedBlockInTheGridAndOnTheOverview) {
  Session s;
  s.start();
  PaintPattern(s);
  s.markBlock(20, 60, 10, 50);  // the end marker above and left of the top marker
  s.type("Dy").run();
  const ProgramState& st = s.state();
  EXPECT_TRUE(PictureIs(s, [](int stitch, int row) {
    const bool inside = row >= 50 && row <= 60 && stitch >= 10 && stitch <= 20;
    return inside ? 1 : Pattern(stitch, row);
  }));
  EXPECT_FALSE(st.design.designSaved);
  // Delete orders only its own copy of the corners.
  EXPECT_EQ(st.design.topMarkerRow, 60);
  EXPECT_EQ(st.design.topMarkerStitch, 20);
  EXPECT_TRUE(st.design.topMarkerSet);
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 4, 4), "Row:");
  testing::ExpectMenuWordAtRest(screen, 12, "Delete");
}

TEST(DeleteBlock, SingleCellAndTheFrameRebuilt) {
  Session s;
  s.start();
  PaintPattern(s);
  s.markBlock(16, 166, 16, 166);  // the needle's own cell
  s.type("Dy").run();
  EXPECT_EQ(CellColour(s.state().design, 16, 166), 1);
  EXPECT_EQ(CellColour(s.state().design, 17, 166), Pattern(17, 166));
  // Frame column 17, row 16 still shows its pattern colour inside its outline.
  const CellBox b = FrameCellBox(s.state().frame, 17, 16);
  EXPECT_EQ(s.console().Pixel(0, b.x1 + 2, b.y1 + 2), Pattern(17, 166));
}

struct RefusedCase {
  const char* keys;
  bool marked;
  const char* shown;  // row 25 from column 8 while the command waits
};

TEST(BlockCommands, WithoutBothMarkersOrAYesNothingChanges) {
  const RefusedCase cases[] = {
      {"D", false, "       Block top or end not marked - press any key"},
      {"I", false, "       Block top or end not marked - press any key"},
      {"D", true, "Delete block? - press Y for Yes or any other key for No"},
      {"I", true, "Insert block? - press Y for Yes or any other key for No"},
  };
  for (const RefusedCase& c : cases) {
    for (const char* answer : {"", "n", "Y"}) {
      Session s;
      s.start();
      PaintPattern(s);
      if (c.marked) {
        s.markBlock(1, 1, 5, 5);
      } else {
        s.state().design.topMarkerSet = true;  // only one marker
      }
      const std::string before = s.state().design.designGrid;
      s.type(c.keys).type(answer).run();
      if (*answer == '\0') {
        EXPECT_EQ(s.screen().text(25, 8, static_cast<int>(std::string(c.shown).size())), c.shown);
        continue;
      }
      if (c.marked && *answer == 'Y') continue;  // done by the tests above and below
      EXPECT_EQ(s.state().design.designGrid, before) << c.keys << answer;
      EXPECT_TRUE(s.state().design.designSaved) << c.keys << answer;
      EXPECT_EQ(s.screen().text(25, 4, 4), "Row:") << c.keys << answer;
    }
  }
}

TEST(InsertBlock, OneRowBelowTheTopShiftsTheBlockWithoutSmearing) {
  Session s;
  s.start();
  PaintPattern(s);
  s.markBlock(54, 104, 50, 100);
  PutNeedle(s, 50, 101);
  s.type("Iy").run();
  const ProgramState& st = s.state();
  // Each row of the block receives the one above it as it was.
  EXPECT_TRUE(PictureIs(s, [](int stitch, int row) {
    const bool inside = row >= 101 && row <= 105 && stitch >= 50 && stitch <= 54;
    return inside ? Pattern(stitch, row - 1) : Pattern(stitch, row);
  }));
  // The shared corners are left in order; the needle stays.
  EXPECT_EQ(st.design.topMarkerRow, 100);
  EXPECT_EQ(st.design.topMarkerStitch, 50);
  EXPECT_EQ(st.design.endMarkerRow, 104);
  EXPECT_EQ(st.design.endMarkerStitch, 54);
  EXPECT_EQ(st.frame.needleRow, 101);
  EXPECT_EQ(st.frame.needleStitch, 50);
  EXPECT_FALSE(st.design.designSaved);
}

struct MoveCase {
  int needleStitch, needleRow;
};

TEST(InsertBlock, CopiesAsTheBlockWasInEveryDirection) {
  // Overlapping moves up, down, left, right and diagonally, and onto itself.
  const MoveCase cases[] = {{50, 100}, {52, 103}, {47, 98}, {53, 97}, {48, 102}, {50, 99}, {49, 100}};
  for (const MoveCase& c : cases) {
    Session s;
    s.start();
    PaintPattern(s);
    s.markBlock(50, 100, 54, 104);
    PutNeedle(s, c.needleStitch, c.needleRow);
    s.type("Iy").run();
    EXPECT_TRUE(PictureIs(s,
                          [&](int stitch, int row) {
                            const int dr = row - c.needleRow;
                            const int ds = stitch - c.needleStitch;
                            const bool inside = dr >= 0 && dr <= 4 && ds >= 0 && ds <= 4;
                            return inside ? Pattern(50 + ds, 100 + dr) : Pattern(stitch, row);
                          }))
        << c.needleStitch << "," << c.needleRow;
  }
}

TEST(InsertBlock, ClipsAtTheGridsEdge) {
  Session s;
  s.start();
  PaintPattern(s);
  s.markBlock(1, 1, 30, 30);
  PutNeedle(s, 160, 170);
  s.type("Iy").run();
  // Only the 11 rows and 21 stitches that fit are copied.
  EXPECT_TRUE(PictureIs(s, [](int stitch, int row) {
    const bool inside = row >= 170 && stitch >= 160;
    return inside ? Pattern(stitch - 159, row - 169) : Pattern(stitch, row);
  }));
  // Nothing of the picture spills over the border of the Otherview page.
  for (int y = 170; y <= 186; ++y) EXPECT_EQ(s.console().Pixel(1, 546, y), 15) << y;
  for (int x = 480; x <= 547; ++x) EXPECT_EQ(s.console().Pixel(1, x, 186), 15) << x;
}

TEST(InsertBlock, InOtherviewModeDrawsOnTheShownPicture) {
  Session s;
  s.start();
  PaintPattern(s);
  s.markBlock(10, 10, 12, 12);
  PutNeedle(s, 100, 100);
  s.type("OIy").run();
  ASSERT_EQ(s.state().otherview.viewMode, 1);
  EXPECT_EQ(CellColour(s.state().design, 102, 100), Pattern(12, 10));
  // Page 0's frame area shows the copy (on the row the sprite leaves free);
  // page 1 catches up when the mode ends.
  EXPECT_EQ(s.console().Pixel(0, OverviewX(102), OverviewY(100)), Pattern(12, 10));
  EXPECT_EQ(s.console().Pixel(0, OverviewX(100), OverviewY(100)), Pattern(10, 10));
  EXPECT_EQ(OverviewColour(s, 102, 100), Pattern(102, 100));
  EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
}

}  // namespace
}  // namespace vortan
