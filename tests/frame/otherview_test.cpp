#include "frame/otherview.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frame/frame_fixture.hpp"
#include "frame/frame_keys.hpp"
#include "frame/needle_sprite.hpp"

namespace vortan {
namespace {

using testing::EnterOtherviewAt;
using testing::ExpectSpriteAt;
using testing::Session;
using testing::WholePage;

testing::Picture PageWithoutSprite(Session& s) {
  EraseSpriteNeedle(s.app());
  auto clean = WholePage(s.console(), 0);
  DrawSpriteNeedle(s.app());
  return clean;
}

TEST(Otherview, EnteringShowsTheWholeDesignWithTheSpriteBesideTheNeedle) {
  Session s;
  s.start();
  testing::FillPattern(s.state());
  EnterOtherviewAt(s, 16, 166);
  EXPECT_EQ(s.state().otherview.viewMode, 1);
  EXPECT_EQ(s.console().VisiblePage(), 0);
  const auto clean = PageWithoutSprite(s);
  for (int y = 6; y <= 185; ++y) {
    for (int x = 6; x <= 545; ++x) {
      ASSERT_EQ(clean.at(x, y), s.console().Pixel(1, x, y)) << x << "," << y;
    }
  }
  ExpectSpriteAt(s, 16, 166, clean);
  // The needle's own cell stays visible above and left of the sprite.
  EXPECT_EQ(testing::OverviewCell(s.console(), 0, 16, 166), CellColour(s.state().design, 16, 166));
  EXPECT_EQ(s.screen().text(20, 71, 8), "        ");
  EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
}

struct OtherviewMoveCase {
  const char* what;
  int stitch, row;
  const char* keys;
  int toStitch, toRow;
};

// clang-format off
const OtherviewMoveCase kOtherviewMoves[] = {
    {". to the middle of the design",  16, 166, ".",       91,  91},
    {"8 up",                           50,  50, "8",       50,  49},
    {"^ up",                           50,  50, "^",       50,  49},
    {"2 down",                         50,  50, "2",       50,  51},
    {"6 right",                        50,  50, "6",       51,  50},
    {"4 left",                         50,  50, "4",       49,  50},
    {"7",                              50,  50, "7",       49,  49},
    {"9",                              50,  50, "9",       51,  49},
    {"1",                              50,  50, "1",       49,  51},
    {"3",                              50,  50, "3",       51,  51},
    {"8 at row 1",                     50,   1, "8",       50,   1},
    {"2 at row 180",                   50, 180, "2",       50, 180},
    {"6 at stitch 180",               180,  50, "6",      180,  50},
    {"4 at stitch 1",                   1,  50, "4",        1,  50},
    {"7 at stitch 1",                   1,  50, "7",        1,  50},
    {"3 at row 180",                   50, 180, "3",       50, 180},
    {"code 17 to the first stitch",    50,  50, "\\x11",    1,  50},
    {"Home to the first stitch",       50,  50, "\\k47",    1,  50},
    {"code 16 to the last stitch",     50,  50, "\\x10",  180,  50},
    {"End to the last stitch",         50,  50, "\\k4F",  180,  50},
    {"code 30 to the first row",       50,  50, "\\x1E",   50,   1},
    {"PgUp to the first row",          50,  50, "\\k49",   50,   1},
    {"code 31 to the last row",        50,  50, "\\x1F",   50, 180},
    {"PgDn to the last row",           50,  50, "\\k51",   50, 180},
    {"Right moves 15",                 50,  50, "\\k4D",   65,  50},
    {"Right from 170 stops at 180",   170,  50, "\\k4D",  180,  50},
    {"Left from 10 stops at 1",        10,  50, "\\k4B",    1,  50},
    {"Up moves 15",                    50,  50, "\\k48",   50,  35},
    {"Up from 10 stops at 1",          50,  10, "\\k48",   50,   1},
    {"Down from 170 stops at 180",     50, 170, "\\k50",   50, 180},
    {"Tab without an auto",            50,  50, "\\T",     50,  50},
    {"Enter is no key of the mode",    50,  50, "\\R",     50,  50},
};
// clang-format on

TEST(Otherview, KeysMoveTheSpriteAndStopAtTheDesignsEdges) {
  for (const OtherviewMoveCase& c : kOtherviewMoves) {
    SCOPED_TRACE(c.what);
    Session s;
    s.start();
    testing::FillPattern(s.state());
    EnterOtherviewAt(s, c.stitch, c.row);
    const auto clean = PageWithoutSprite(s);
    const std::string grid = s.state().design.designGrid;
    s.type(c.keys);
    s.run();
    EXPECT_EQ(s.state().otherview.viewMode, 1);
    EXPECT_EQ(s.console().VisiblePage(), 0);
    EXPECT_EQ(s.state().frame.needleStitch, c.toStitch);
    EXPECT_EQ(s.state().frame.needleRow, c.toRow);
    EXPECT_EQ(s.state().design.designGrid, grid) << "hand mode is on: nothing painted";
    ExpectSpriteAt(s, c.toStitch, c.toRow, clean);
    // Only the row: at row 180 the sprite lies over the stitch number.
    const std::string shownRow = std::to_string(181 - c.toRow) + " ";
    EXPECT_EQ(s.screen().text(25, 9, static_cast<int>(shownRow.size())), shownRow);
  }
}

TEST(Otherview, HandModeOffPaintsTheCellLeftAlsoWhenTheMoveStaysInPlace) {
  Session s;
  s.start();
  EnterOtherviewAt(s, 180, 50);
  s.type("H\\k4D");
  s.run();
  EXPECT_EQ(CellColour(s.state().design, 180, 50), 7) << "Right at stitch 180 still paints";
  EXPECT_EQ(testing::OverviewCell(s.console(), 0, 180, 50), 7);
  s.type(".");
  s.run();
  testing::ExpectNeedle(s, 91, 91);
  EXPECT_EQ(CellColour(s.state().design, 91, 91), 1);
  EXPECT_FALSE(s.state().design.designSaved);
}

TEST(Otherview, TheSpriteLeavesThePictureExactlyAsItWasAlsoAtTheEdges) {
  Session s;
  s.start();
  testing::FillPattern(s.state());
  EnterOtherviewAt(s, 178, 178);
  const auto clean = PageWithoutSprite(s);
  s.type("\\k4F\\k51");
  s.run();
  // At the corner the sprite reaches over the border, to pixel column 561 and row 193.
  ExpectSpriteAt(s, 180, 180, clean);
  EXPECT_NE(s.console().Pixel(0, 547, 186), clean.at(547, 186));
  s.type("4488");
  s.run();
  EXPECT_EQ(s.state().frame.needleStitch, 178);
  EraseSpriteNeedle(s.app());
  testing::ExpectSamePixels(WholePage(s.console(), 0), clean, "page 0");
}

TEST(Otherview, PaintedCellsReachTheOtherviewPageOnlyWhenTheModeEnds) {
  Session s;
  s.start();
  EnterOtherviewAt(s, 50, 50);
  s.state().design.backColour = 4;
  s.type("5");
  s.run();
  EXPECT_EQ(CellColour(s.state().design, 50, 50), 7);
  EXPECT_EQ(testing::OverviewCell(s.console(), 0, 50, 50), 7);
  EXPECT_EQ(testing::OverviewCell(s.console(), 1, 50, 50), 1);
  EXPECT_FALSE(s.state().design.designSaved);
  s.type("6+");
  s.run();
  EXPECT_EQ(testing::OverviewCell(s.console(), 0, 51, 50), 4);
  // Leave, then look with the progress view (no key yet: it is still showing).
  s.type("O\\R");
  s.run();
  EXPECT_EQ(s.state().otherview.viewMode, -1);
  EXPECT_EQ(s.console().VisiblePage(), 1);
  EXPECT_EQ(testing::OverviewCell(s.console(), 1, 50, 50), 7);
  EXPECT_EQ(testing::OverviewCell(s.console(), 1, 51, 50), 4);
}

TEST(Otherview, LeavingCentresTheWindowOnTheNeedleAndRebuildsTheFrame) {
  Session s;
  s.start();
  testing::FillPattern(s.state());
  EnterOtherviewAt(s, 5, 175);
  s.type("O");
  s.run();
  const ProgramState& st = s.state();
  EXPECT_EQ(st.otherview.viewMode, 0);
  EXPECT_EQ(st.frame.frameFirstStitch, 1);
  EXPECT_EQ(st.frame.frameLastStitch, 30);
  EXPECT_EQ(st.frame.frameFirstRow, 151);
  EXPECT_EQ(st.frame.frameLastRow, 180);
  EXPECT_EQ(st.frame.needleFrameCol, 5);
  EXPECT_EQ(st.frame.needleFrameRow, 25);
  EXPECT_EQ(st.frame.targetStitch, 5);
  EXPECT_EQ(st.frame.targetFrameRow, 25);
  testing::ExpectSamePixels(testing::FrameArea(s.console()), testing::RebuiltFrame(s), "frame");
  EXPECT_EQ(s.screen().text(20, 71, 2), "\x11\xd9");
  EXPECT_EQ(s.screen().colourAt(20, 71), 15);
  EXPECT_EQ(s.screen().text(20, 73, 5), " peek");
  EXPECT_EQ(s.screen().colourAt(20, 74), 7);
  EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
  // In the middle of the design the needle lands in frame column and row 16.
  EnterOtherviewAt(s, 5, 175);
  s.type("\\k4D\\k4D\\k4D\\k48\\k48\\k48O");
  s.run();
  testing::ExpectNeedle(s, 50, 130);
  EXPECT_EQ(st.frame.frameFirstStitch, 35);
  EXPECT_EQ(st.frame.frameFirstRow, 115);
  EXPECT_EQ(st.frame.needleFrameCol, 16);
  EXPECT_EQ(st.frame.needleFrameRow, 16);
}

TEST(Otherview, AutoTabCodesMoveByTheTabStepOnlyWhileAnAutoPlays) {
  Session s;
  s.start();
  EnterOtherviewAt(s, 100, 100);
  App& app = s.app();
  ProgramState& st = s.state();
  st.autos.tabStep = 7;
  EXPECT_TRUE(OtherviewKey(app, "\t"));
  EXPECT_EQ(st.frame.needleStitch, 100);
  st.autos.autoPlaying = true;
  const struct {
    const char* key;
    int step, stitch, row;
  } steps[] = {
      {"\t", 7, 107, 100},   {"\b", 7, 100, 100},  {"\x19", 7, 100, 107}, {"\x18", 7, 100, 100},
      {"\t", 100, 180, 100}, {"\b", 100, 80, 100}, {"\b", 100, 1, 100},   {"\x18", 100, 1, 1},
  };
  for (const auto& step : steps) {
    st.autos.tabStep = step.step;
    EXPECT_TRUE(OtherviewKey(app, step.key));
    EXPECT_EQ(st.frame.needleStitch, step.stitch);
    EXPECT_EQ(st.frame.needleRow, step.row);
  }
  EXPECT_FALSE(OtherviewKey(app, "$"));
  EXPECT_FALSE(OtherviewKey(app, "\r"));
}

TEST(Otherview, DollarEntersTheModeOnlyInsideAnAuto) {
  Session s;
  s.start();
  App& app = s.app();
  EXPECT_TRUE(FrameKey(app, "$"));
  EXPECT_EQ(s.state().otherview.viewMode, 0);
  EXPECT_FALSE(FrameKey(app, "\t"));
  s.state().autos.autoPlaying = true;
  EXPECT_TRUE(FrameKey(app, "$"));
  EXPECT_EQ(s.state().otherview.viewMode, 1);
  EXPECT_TRUE(s.state().otherview.needleShown);
}

TEST(Otherview, CommandsRunWithTheSpriteTakenOffAndPutBack) {
  Session s;
  s.start();
  EnterOtherviewAt(s, 60, 60);
  auto clean = PageWithoutSprite(s);
  s.type("W");
  s.run();
  EXPECT_EQ(s.state().design.windowColour, 0);
  EXPECT_EQ(s.console().Pixel(0, 4, 100), 0);
  EXPECT_EQ(s.console().Pixel(1, 4, 100), 0);
  EXPECT_TRUE(s.state().otherview.needleShown);
  for (int x = 4; x <= 547; ++x)
    clean.pixels[static_cast<std::size_t>(5 * kScreenWidth + x)] = 0;  // the border's top line, now colour 0
  ExpectSpriteAt(s, 60, 60, clean);
}

TEST(Otherview, MouseFollowsThePointerAndTheRightButtonPaintsTheForeColourWithHandModeOff) {
  Session s(testing::WithMouse());
  s.start();
  EnterOtherviewAt(s, 50, 50);
  EXPECT_EQ(s.host().Mouse().x, 7 + 49 * 3);
  EXPECT_EQ(s.host().Mouse().y, 56);
  s.state().design.backColour = 4;
  s.host().QueueMouse({0, 7 + 59 * 3 + 2, 6 + 70});
  s.run();
  testing::ExpectNeedle(s, 60, 70);
  s.type("H");
  s.host().QueueMouse({2, 7 + 60 * 3, 6 + 70});
  s.host().QueueMouse({0, 7 + 60 * 3, 6 + 70});
  s.run();
  EXPECT_EQ(s.state().frame.needleStitch, 61);
  EXPECT_EQ(CellColour(s.state().design, 60, 70), 7);
  EXPECT_EQ(testing::OverviewCell(s.console(), 0, 60, 70), 7);
  EXPECT_EQ(CellColour(s.state().design, 61, 70), 1);
  // Hand mode on: the right button paints the back colour.
  s.type("H");
  s.host().QueueMouse({2, 7 + 61 * 3, 6 + 70});
  s.host().QueueMouse({0, 7 + 61 * 3, 6 + 70});
  s.run();
  EXPECT_EQ(CellColour(s.state().design, 61, 70), 4);
  // Leaving gives the frame view's pointer range back, with the pointer on the needle.
  s.type("O");
  s.run();
  EXPECT_EQ(s.host().Mouse().x, (s.state().frame.needleFrameCol - 1) * 18 + 6);
  EXPECT_EQ(s.host().Mouse().y, (s.state().frame.needleFrameRow - 1) * 6 + 6);
}

// The pointer position that stands for (stitch, row) in Otherview mode.
MouseReading PointerAt(int buttons, int stitch, int row) {
  return {buttons, (stitch - 1) * 3 + 7, row + 6};
}

TEST(Otherview, MouseAttachedKeysBothButtonsAndMouseOff) {
  Session s(testing::WithMouse());
  s.start();
  EnterOtherviewAt(s, 50, 50);
  ProgramState& st = s.state();
  st.design.backColour = 4;
  const std::string grid = st.design.designGrid;
  // Both buttons move the needle and paint nothing.
  s.host().QueueMouse(PointerAt(3, 55, 60));
  s.host().QueueMouse(PointerAt(0, 55, 60));
  s.run();
  testing::ExpectNeedle(s, 55, 60);
  EXPECT_EQ(st.design.designGrid, grid);
  // A left click with a key attached gives the key; the needle stays and the pointer goes back onto it.
  st.mouse.leftAttached = true;
  st.mouse.leftAttachKey = "W";
  s.host().QueueMouse(PointerAt(1, 70, 80));
  s.host().QueueMouse(PointerAt(0, 55, 60));
  s.run();
  EXPECT_EQ(st.design.windowColour, 0);
  EXPECT_EQ(st.frame.needleStitch, 55);
  EXPECT_EQ(s.host().Mouse().x, (55 - 1) * 3 + 7);
  EXPECT_EQ(s.host().Mouse().y, 60 + 6);
  // "5" typed stands for the left button: the attached key runs, nothing is painted; "+" still paints.
  s.type("5+");
  s.run();
  EXPECT_EQ(st.design.windowColour, 1);
  EXPECT_EQ(CellColour(st.design, 55, 60), 4);
  EXPECT_EQ(testing::OverviewCell(s.console(), 0, 55, 60), 4);
  // With the mouse off the pointer neither moves the needle nor paints.
  st.mouse.leftAttached = false;
  s.type("M");
  s.host().QueueMouse(PointerAt(1, 90, 100));
  s.host().QueueMouse(PointerAt(0, 90, 100));
  s.run();
  EXPECT_TRUE(st.mouse.mouseOff);
  EXPECT_EQ(st.frame.needleStitch, 55);
  EXPECT_EQ(CellColour(st.design, 55, 60), 4);
  EXPECT_EQ(CellColour(st.design, 90, 100), grid[99 * 180 + 89]);
}

}  // namespace
}  // namespace vortan
