#include <gtest/gtest.h>

#include <string>

#include "frame/frame_fixture.hpp"

namespace vortan {
namespace {

using testing::CellInside;
using testing::OverviewCell;
using testing::Session;

// The needle starts on (16, 166), frame column and row 16.
TEST(Painting, FiveAndPlusPaintForeAndBackWhicheverColourIsCurrent) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  st.design.backColour = 4;
  s.type("B5");
  s.run();
  EXPECT_EQ(CellColour(st.design, 16, 166), 7);
  EXPECT_EQ(CellInside(s, 16, 16), 7);
  EXPECT_EQ(OverviewCell(s.console(), 1, 16, 166), 7);
  EXPECT_FALSE(st.design.designSaved);
  // The needle is drawn again over the painted cell: 7 is light, so a white outer outline.
  const CellBox b = FrameCellBox(st.frame, 16, 16);
  EXPECT_EQ(s.console().Pixel(0, b.x1, b.y1), 15);
  EXPECT_EQ(s.console().Pixel(0, b.x1 + 1, b.y1 + 1), 0);
  s.type("F+6");
  s.run();
  EXPECT_EQ(CellColour(st.design, 16, 166), 4);
  EXPECT_EQ(CellInside(s, 16, 16), 4);
  EXPECT_EQ(s.console().Pixel(0, b.x1, b.y1), 0);  // the grid outline once the needle has left
  EXPECT_EQ(OverviewCell(s.console(), 1, 16, 166), 4);
}

TEST(Painting, HandModeAndCurrentColourWordsOnTheStatusLine) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  st.design.backColour = 4;
  const struct {
    const char* keys;
    bool paintOnMove, handUsesBack;
    int handWord, foreWord, backWord, slash;
  } steps[] = {
      {"H", true, false, 7, 14, 7, 7},   {"0", false, false, 14, 14, 7, 7}, {"B", false, true, 14, 7, 14, 4},
      {"B", false, true, 14, 7, 14, 4},  {"/", false, false, 14, 14, 7, 7}, {"/", false, true, 14, 7, 14, 4},
      {"F", false, false, 14, 14, 7, 7}, {"F", false, false, 14, 14, 7, 7},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys);
    s.type(step.keys);
    s.run();
    EXPECT_EQ(st.design.paintOnMove, step.paintOnMove);
    EXPECT_EQ(st.design.handUsesBack, step.handUsesBack);
    const auto screen = s.screen();
    EXPECT_EQ(screen.text(25, 57, 8), "and-mode");
    EXPECT_EQ(screen.colourAt(25, 57), step.handWord);
    EXPECT_EQ(screen.colourAt(25, 37), step.foreWord);
    EXPECT_EQ(screen.colourAt(25, 47), step.backWord);
    EXPECT_EQ(screen.text(25, 66, 1), "/");
    EXPECT_EQ(screen.colourAt(25, 66), step.slash);
  }
}

TEST(Painting, WindowColourCyclesThroughSixteenOnBothPages) {
  Session s;
  s.start();
  const Console& con = s.console();
  for (int press = 1; press <= 16; ++press) {
    s.type("W");
    s.run();
    const int colour = (15 + press) % 16;
    ASSERT_EQ(s.state().design.windowColour, colour);
    for (int page = 0; page <= 1; ++page) {
      EXPECT_EQ(con.Pixel(page, 4, 100), colour) << page;
      EXPECT_EQ(con.Pixel(page, 300, 5), colour) << page;
      EXPECT_EQ(con.Pixel(page, 547, 186), colour) << page;
    }
    if (colour != 0) {
      EXPECT_EQ(s.screen().colourAt(25, 32), colour);
    }
  }
  EXPECT_EQ(s.state().design.windowColour, 15);
}

// Corners of a cell tell the diagonals apart: the Endmarker runs through the
// top left one, the Topmarker through the top right one.
struct Diagonals {
  bool top, end;
};
Diagonals DiagonalsOn(Session& s, int frameCol, int frameRow) {
  const CellBox b = FrameCellBox(s.state().frame, frameCol, frameRow);
  const int w = s.state().design.windowColour;
  return {s.console().Pixel(0, b.x2, b.y1) == w, s.console().Pixel(0, b.x1, b.y1) == w};
}

TEST(Painting, MarkersDrawTheirDiagonalsAndACrossOnOneCell) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  const auto frameBefore = testing::FrameArea(s.console());
  s.type("TT");
  s.run();
  EXPECT_FALSE(st.design.topMarkerSet);
  // T twice leaves no trace.
  testing::ExpectSamePixels(testing::FrameArea(s.console()), frameBefore, "frame");
  EXPECT_EQ(s.screen().colourAt(18, 72), 7);

  s.type("TE6");
  s.run();
  EXPECT_TRUE(st.design.topMarkerSet);
  EXPECT_EQ(st.design.topMarkerStitch, 16);
  EXPECT_EQ(st.design.topMarkerRow, 166);
  EXPECT_EQ(st.design.endMarkerStitch, 16);
  EXPECT_EQ(s.screen().text(18, 72, 8), "opmarker");
  EXPECT_EQ(s.screen().colourAt(18, 72), 14);
  EXPECT_EQ(s.screen().text(19, 72, 8), "ndmarker");
  EXPECT_EQ(s.screen().colourAt(19, 72), 14);
  Diagonals d = DiagonalsOn(s, 16, 16);
  EXPECT_TRUE(d.top && d.end) << "a cross";

  // Clearing the Topmarker on its cell (with the needle on it) leaves the Endmarker's diagonal.
  s.type("4T6");
  s.run();
  EXPECT_FALSE(st.design.topMarkerSet);
  EXPECT_EQ(s.screen().colourAt(18, 72), 7);
  d = DiagonalsOn(s, 16, 16);
  EXPECT_FALSE(d.top);
  EXPECT_TRUE(d.end);
  EXPECT_EQ(CellInside(s, 16, 16), 1);
}

TEST(Painting, FiveRunsTheKeyAttachedToTheLeftButtonUnlessItIsFive) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  const std::string grid = st.design.designGrid;
  st.mouse.leftAttached = true;
  st.mouse.leftAttachKey = "W";
  s.type("5");
  s.run();
  EXPECT_EQ(st.design.windowColour, 0) << "the attached W ran";
  EXPECT_EQ(st.design.designGrid, grid);
  // "+" belongs to the right button, which has nothing attached.
  s.type("+");
  s.run();
  EXPECT_EQ(CellColour(st.design, 16, 166), 1);
  EXPECT_FALSE(st.design.designSaved);
  st.mouse.leftAttachKey = "5";
  s.type("65");
  s.run();
  EXPECT_EQ(CellColour(st.design, 17, 166), 7);
  EXPECT_EQ(CellInside(s, 17, 16), 7);
}

TEST(Painting, InsideAnAutoFiveAlwaysPaints) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  st.mouse.leftAttached = true;
  st.mouse.leftAttachKey = "W";
  testing::DefineAuto1(s, "5");
  s.type("\\1");
  s.run();
  EXPECT_EQ(st.design.windowColour, 15);
  EXPECT_EQ(CellColour(st.design, 16, 166), 7);
  EXPECT_EQ(CellInside(s, 16, 16), 7);
}

TEST(Painting, AtResetsMarkersHandModeAndColourOnlyInsideAnAuto) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  s.type("TE6HB");
  s.run();
  ASSERT_TRUE(st.design.paintOnMove);
  s.type("@");
  s.run();
  EXPECT_TRUE(st.design.topMarkerSet) << "@ typed at the keyboard is no command";
  EXPECT_TRUE(st.design.paintOnMove);

  testing::DefineAuto1(s, "@");
  s.type("\\1");
  s.run();
  EXPECT_FALSE(st.design.topMarkerSet);
  EXPECT_FALSE(st.design.endMarkerSet);
  EXPECT_FALSE(st.design.paintOnMove);
  EXPECT_FALSE(st.design.handUsesBack);
  const auto screen = s.screen();
  EXPECT_EQ(screen.colourAt(18, 72), 7);
  EXPECT_EQ(screen.colourAt(19, 72), 7);
  EXPECT_EQ(screen.colourAt(25, 57), 14);
  EXPECT_EQ(screen.colourAt(25, 37), 14);
  EXPECT_EQ(screen.colourAt(25, 47), 7);
  const Diagonals d = DiagonalsOn(s, 16, 16);
  EXPECT_FALSE(d.top || d.end) << "both diagonals gone from the frame";
}

}  // namespace
}  // namespace vortan
