#include <gtest/gtest.h>

#include <string>

#include "frame/frame_fixture.hpp"

namespace vortan {
namespace {

using testing::CellInside;
using testing::CellX;
using testing::CellY;
using testing::Session;
using testing::WithMouse;

TEST(FrameMouse, PointerCellRoundsHalvesToTheEvenNeighbour) {
  const struct {
    int x, y, col, row;
  } cases[] = {
      {537, 180, 30, 30}, {15, 9, 2, 2}, {14, 8, 1, 1},      {33, 21, 2, 4},
      {51, 6, 4, 1},      {6, 6, 1, 1},  {300, 100, 17, 17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Session s(WithMouse());
    s.start();
    s.host().QueueMouse({0, c.x, c.y});
    s.run();
    EXPECT_EQ(s.state().frame.needleFrameCol, c.col);
    EXPECT_EQ(s.state().frame.needleFrameRow, c.row);
    testing::ExpectNeedle(s, c.col, 150 + c.row);
    // The pointer is put back on the needle, so the next poll leaves it there.
    EXPECT_EQ(s.host().Mouse().x, CellX(c.col));
    EXPECT_EQ(s.host().Mouse().y, CellY(c.row));
  }
}

TEST(FrameMouse, ButtonsPaintForeAndBackBothTogetherOnlyMove) {
  const struct { int buttons, colour; } cases[] = {{1, 7}, {2, 4}, {3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buttons);
    Session s(WithMouse());
    s.start();
    s.state().design.backColour = 4;
    s.host().QueueMouse({c.buttons, CellX(20), CellY(10)});
    s.host().QueueMouse({0, CellX(20), CellY(10)});
    s.run();
    EXPECT_EQ(s.state().frame.needleFrameCol, 20);
    EXPECT_EQ(s.state().frame.needleFrameRow, 10);
    EXPECT_EQ(CellColour(s.state().design, 20, 160), c.colour);
    EXPECT_EQ(CellInside(s, 20, 10), c.colour);
    EXPECT_EQ(testing::OverviewCell(s.console(), 1, 20, 160), c.colour);
    EXPECT_EQ(s.state().design.designSaved, c.buttons == 3);
  }
}

TEST(FrameMouse, DraggingWithHandModeOffLeavesATrail) {
  Session s(WithMouse());
  s.start();
  s.type("H");
  for (int c = 16; c <= 19; ++c) s.host().QueueMouse({0, CellX(c), CellY(16)});
  s.run();
  EXPECT_EQ(s.state().frame.needleFrameCol, 19);
  for (int c = 16; c <= 18; ++c) EXPECT_EQ(CellInside(s, c, 16), 7) << c;
  EXPECT_EQ(CellColour(s.state().design, 19, 166), 1);
}

TEST(FrameMouse, KeyboardMovesCarryThePointerAlong) {
  Session s(WithMouse());
  s.start();
  s.type("66");
  s.run();
  EXPECT_EQ(s.host().Mouse().x, CellX(18));
  EXPECT_EQ(s.host().Mouse().y, CellY(16));
  EXPECT_EQ(s.state().frame.needleFrameCol, 18) << "the poll after the keys did not pull the needle back";
}

TEST(FrameMouse, MouseOffIgnoresThePointerButAttachedKeysStillWork) {
  Session s(WithMouse());
  s.start();
  ProgramState& st = s.state();
  s.type("M");
  s.run();
  EXPECT_TRUE(st.mouse.mouseOff);
  EXPECT_EQ(s.screen().text(17, 72, 4), "ouse");
  EXPECT_EQ(s.screen().colourAt(17, 72), 7);
  s.host().QueueMouse({1, CellX(5), CellY(5)});
  s.host().QueueMouse({0, CellX(5), CellY(5)});
  s.run();
  EXPECT_EQ(st.frame.needleFrameCol, 16);
  EXPECT_EQ(CellColour(st.design, 5, 155), 1);
  st.mouse.leftAttached = true;
  st.mouse.leftAttachKey = "W";
  s.host().QueueMouse({1, CellX(5), CellY(5)});
  s.host().QueueMouse({0, CellX(5), CellY(5)});
  s.run();
  EXPECT_EQ(st.design.windowColour, 0);
  // "M" again: in use, and the pointer is put on the needle.
  s.type("M");
  s.run();
  EXPECT_FALSE(st.mouse.mouseOff);
  EXPECT_EQ(s.screen().colourAt(17, 72), 14);
  EXPECT_EQ(s.host().Mouse().x, CellX(16));
  EXPECT_EQ(s.host().Mouse().y, CellY(16));
}

TEST(FrameMouse, RightClickPaintsWhenOnlyTheLeftButtonHasAKey) {
  Session s(WithMouse());
  s.start();
  ProgramState& st = s.state();
  st.design.backColour = 4;
  st.mouse.leftAttached = true;
  st.mouse.leftAttachKey = "W";
  s.host().QueueMouse({2, CellX(16), CellY(16)});
  s.host().QueueMouse({0, CellX(16), CellY(16)});
  s.run();
  EXPECT_EQ(st.design.windowColour, 15);
  EXPECT_EQ(CellColour(st.design, 16, 166), 4);
  EXPECT_EQ(CellInside(s, 16, 16), 4);
  // A right button with its own key gives that key instead.
  st.mouse.rightAttached = true;
  st.mouse.rightAttachKey = "W";
  s.host().QueueMouse({2, CellX(3), CellY(3)});
  s.host().QueueMouse({0, CellX(16), CellY(16)});
  s.run();
  EXPECT_EQ(st.design.windowColour, 0);
  EXPECT_EQ(CellColour(st.design, 3, 153), 1);
}

TEST(FrameMouse, MWithoutAMouseDoesNothing) {
  Session s;
  s.start();
  s.type("M");
  s.run();
  EXPECT_FALSE(s.state().mouse.mouseOff);
  EXPECT_EQ(s.screen().colourAt(17, 72), 7);
}

}  // namespace
}  // namespace vortan
