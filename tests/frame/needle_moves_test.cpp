#include <gtest/gtest.h>

#include <string>

#include "frame/frame_fixture.hpp"

namespace vortan {
namespace {

using testing::ExpectSamePixels;
using testing::FrameArea;
using testing::PlaceWindow;
using testing::RebuiltFrame;
using testing::Session;

struct MoveCase {
  const char* what;
  int firstStitch, firstRow, col, row;
  const char* keys;
  int toFirstStitch, toFirstRow, toCol, toRow;
};

// clang-format off
const MoveCase kMoves[] = {
    {"4 at the grid's left edge",           1, 151,  1, 16, "4",     1, 151,  1, 16},
    {"code 17 at the grid's left edge",     1, 151,  1, 16, "\\x11", 1, 151,  1, 16},
    {"6 at stitch 180",                   151, 151, 30, 16, "6",   151, 151, 30, 16},
    {"2 at row 180",                       71, 151,  5, 30, "2",    71, 151,  5, 30},
    {"8 at row 1",                         71,   1,  5,  1, "8",    71,   1,  5,  1},
    {"6 inside the window",                71,  91,  5,  5, "6",    71,  91,  6,  5},
    {"> is 6",                             71,  91,  5,  5, ">",    71,  91,  6,  5},
    {"v is 2",                             71,  91,  5,  5, "v",    71,  91,  5,  6},
    {"6 at column 30 scrolls right",       71,  91, 30, 10, "6",    72,  91, 30, 10},
    {"4 at column 1 scrolls left",         71,  91,  1, 10, "4",    70,  91,  1, 10},
    {"8 at frame row 1 scrolls up",        71,  91,  5,  1, "8",    71,  90,  5,  1},
    {"^ at frame row 1 scrolls up",        71,  91,  5,  1, "^",    71,  90,  5,  1},
    {"2 at frame row 30 scrolls down",     71,  91,  5, 30, "2",    71,  92,  5, 30},
    {"3 inside the window",                51,  91,  5,  5, "3",    51,  91,  6,  6},
    {"7 at column 1 scrolls both ways",    51,  91,  1, 10, "7",    50,  90,  1, 10},
    {"7 with the rows at the grid's top",  51,   1,  1, 10, "7",    51,   1,  1, 10},
    {"9 at frame row 1 scrolls both ways", 51,  91, 10,  1, "9",    52,  90, 10,  1},
    {"1 at the bottom left corner",        51,  91,  1, 30, "1",    50,  92,  1, 30},
    {"3 in the grid's last corner",       151, 151, 30, 30, "3",   151, 151, 30, 30},
    {"3 at column 30, stitches at 180",   151,  91, 30,  5, "3",   151,  91, 30,  5},
    {"PgUp",                               51,  91,  5,  5, "\\k49", 51,  91,  5,  1},
    {"PgUp at the top edge",               51,  91,  5,  1, "\\k49", 51,  91,  5,  1},
    {"PgDn",                               51,  91,  5,  5, "\\k51", 51,  91,  5, 30},
    {"Home",                               51,  91,  5,  5, "\\k47", 51,  91,  1,  5},
    {"End",                                51,  91,  5,  5, "\\k4F", 51,  91, 30,  5},
    {"code 30 goes up and scrolls",        51,  91,  5,  5, "\\x1E", 51,  90,  5,  1},
    {"code 30 at the grid's top",          51,   1,  5,  5, "\\x1E", 51,   1,  5,  1},
    {"code 31 goes down and scrolls",      51,  91,  5,  5, "\\x1F", 51,  92,  5, 30},
    {"code 17 goes left and scrolls",      51,  91,  5,  5, "\\x11", 50,  91,  1,  5},
    {"code 16 goes right and scrolls",     51,  91,  5,  5, "\\x10", 52,  91, 30,  5},
    {". to mid frame",                     51,  91,  5, 27, ".",    51,  91, 16, 16},
    {"Right from 27",                      51,  91, 27,  5, "\\k4D", 51,  91, 30,  5},
    {"Right from 25",                      51,  91, 25,  5, "\\k4D", 51,  91, 30,  5},
    {"Right from 24",                      51,  91, 24,  5, "\\k4D", 51,  91, 29,  5},
    {"Right from 30",                      51,  91, 30,  5, "\\k4D", 51,  91, 30,  5},
    {"Left from 7",                        51,  91,  7,  5, "\\k4B", 51,  91,  2,  5},
    {"Left from 5",                        51,  91,  5,  5, "\\k4B", 51,  91,  1,  5},
    {"Up from 6",                          51,  91,  5,  6, "\\k48", 51,  91,  5,  1},
    {"Up from 3",                          51,  91,  5,  3, "\\k48", 51,  91,  5,  1},
    {"Down from 25",                       51,  91,  5, 25, "\\k50", 51,  91,  5, 30},
    {"Down from 24",                       51,  91,  5, 24, "\\k50", 51,  91,  5, 29},
};
// clang-format on

TEST(NeedleMoves, KeysMoveTheNeedleAndScrollTheWindowAsFarAsTheGridGoes) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.what);
    Session s;
    s.start();
    testing::FillPattern(s.state());
    // Markers near the window's edges, so scrolling brings them in or takes them out.
    ProgramState& st = s.state();
    st.design.topMarkerSet = st.design.endMarkerSet = true;
    st.design.topMarkerStitch = c.firstStitch + 30;
    st.design.topMarkerRow = c.firstRow + 4;
    st.design.endMarkerStitch = c.firstStitch + 4;
    st.design.endMarkerRow = c.firstRow - 1;
    PlaceWindow(s, c.firstStitch, c.firstRow, c.col, c.row);
    const auto before = FrameArea(s.console());
    s.type(c.keys);
    s.run();

    EXPECT_EQ(st.frame.frameFirstStitch, c.toFirstStitch);
    EXPECT_EQ(st.frame.frameLastStitch, c.toFirstStitch + 29);
    EXPECT_EQ(st.frame.frameFirstRow, c.toFirstRow);
    EXPECT_EQ(st.frame.frameLastRow, c.toFirstRow + 29);
    EXPECT_EQ(st.frame.needleFrameCol, c.toCol);
    EXPECT_EQ(st.frame.needleFrameRow, c.toRow);
    testing::ExpectNeedle(s, c.toFirstStitch + c.toCol - 1, c.toFirstRow + c.toRow - 1);
    // Between moves the target is the needle's position.
    EXPECT_EQ(st.frame.targetStitch, st.frame.needleStitch);
    EXPECT_EQ(st.frame.targetRow, st.frame.needleRow);
    EXPECT_EQ(st.frame.targetFrameCol, st.frame.needleFrameCol);
    EXPECT_EQ(st.frame.targetFrameRow, st.frame.needleFrameRow);
    const auto after = FrameArea(s.console());
    // The frame shows what a full rebuild would draw: cells, needle and markers.
    ExpectSamePixels(after, RebuiltFrame(s), "rebuilt");
    const bool moved = c.toFirstStitch != c.firstStitch || c.toFirstRow != c.firstRow || c.toCol != c.col ||
                       c.toRow != c.row;
    if (!moved) {
      ExpectSamePixels(after, before, "unmoved");  // a move that does nothing draws nothing
    }
  }
}

TEST(NeedleMoves, ScrollCopiesThePictureInsteadOfRedrawingIt) {
  Session s;
  s.start();
  testing::FillPattern(s.state());
  PlaceWindow(s, 71, 91, 1, 10);
  // A mark on the screen only: a rebuild would wipe it, the image copy carries it along.
  Console& con = s.console();
  con.PlotPixel(0, 200, 100, 13);
  s.type("4");
  s.run();
  EXPECT_EQ(con.Pixel(0, 218, 100), 13);
  PlaceWindow(s, 71, 91, 5, 1);
  con.PlotPixel(0, 200, 100, 13);
  s.type("8");
  s.run();
  EXPECT_EQ(con.Pixel(0, 200, 106), 13);
}

TEST(NeedleMoves, KeysTypedAheadDuringAScrollAreDropped) {
  Session s;
  s.start();
  PlaceWindow(s, 71, 91, 30, 10);
  s.type("66");
  s.run();
  EXPECT_EQ(s.state().frame.frameFirstStitch, 72);
  EXPECT_EQ(s.state().frame.needleStitch, 101);
  // Inside the window nothing is dropped.
  PlaceWindow(s, 71, 91, 5, 10);
  s.type("66");
  s.run();
  EXPECT_EQ(s.state().frame.needleFrameCol, 7);
}

TEST(NeedleMoves, HandModeOffPaintsTheCellLeftNotTheCellReached) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  st.design.backColour = 4;
  s.type("H6");
  s.run();
  const Console& con = s.console();
  // A = (16, 166) in frame column 16, B = (17, 166) in column 17.
  EXPECT_EQ(CellColour(st.design, 16, 166), 7);
  EXPECT_EQ(CellColour(st.design, 17, 166), 1);
  EXPECT_EQ(testing::CellInside(s, 16, 16), 7);
  EXPECT_EQ(testing::CellInside(s, 17, 16), 1);
  EXPECT_EQ(con.Pixel(0, FrameCellBox(st.frame, 16, 16).x1, FrameCellBox(st.frame, 16, 16).y1),
            0);  // grid outline back
  EXPECT_EQ(testing::OverviewCell(con, 1, 16, 166), 7);
  EXPECT_EQ(testing::OverviewCell(con, 1, 17, 166), 1);
  EXPECT_FALSE(st.design.designSaved);
  // With the back colour current the trail is the back colour; "5" still paints the fore colour.
  s.type("B65");
  s.run();
  EXPECT_EQ(CellColour(st.design, 17, 166), 4);
  EXPECT_EQ(CellColour(st.design, 18, 166), 7);
  EXPECT_EQ(testing::CellInside(s, 17, 16), 4);
  EXPECT_EQ(testing::CellInside(s, 18, 16), 7);
  EXPECT_EQ(testing::OverviewCell(con, 1, 17, 166), 4);
  EXPECT_EQ(testing::OverviewCell(con, 1, 18, 166), 7);
}

TEST(NeedleMoves, MidFrameOnTheMiddleCellDoesNothingEvenWithHandModeOff) {
  Session s;
  s.start();
  const std::string grid = s.state().design.designGrid;
  const auto before = FrameArea(s.console());
  s.type("H.");
  s.run();
  EXPECT_EQ(s.state().design.designGrid, grid);
  EXPECT_TRUE(s.state().design.designSaved);
  ExpectSamePixels(FrameArea(s.console()), before, "frame");
}

}  // namespace
}  // namespace vortan
