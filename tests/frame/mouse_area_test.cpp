// The mouse serves the frame, Otherview's picture and the colour menu's strip:
// a pointer outside the area of the view moves and paints nothing.
#include <gtest/gtest.h>

#include "frame/frame_fixture.hpp"

namespace vortan {
namespace {

using testing::CellInside;
using testing::CellX;
using testing::CellY;
using testing::EnterOtherviewAt;
using testing::Session;
using testing::WithMouse;

TEST(MouseArea, AClickOutsideTheFrameNeitherMovesNorPaints) {
  // Beside the frame's edge cells: the options menu, the border, the status line.
  const struct {
    int x, y;
  } outside[] = {{620, 122}, {600, 20}, {547, 100}, {2, 100}, {300, 3}, {300, 188}, {300, 196}};
  for (const auto& o : outside) {
    SCOPED_TRACE(std::to_string(o.x) + "," + std::to_string(o.y));
    Session s(WithMouse());
    s.start();
    s.host().QueueMouse({1, o.x, o.y});
    s.host().QueueMouse({0, o.x, o.y});
    s.run();
    EXPECT_EQ(s.state().frame.needleFrameCol, 16);
    EXPECT_EQ(s.state().frame.needleFrameRow, 16);
    EXPECT_EQ(s.state().design.designSaved, true) << "nothing painted";
    EXPECT_EQ(CellColour(s.state().design, 30, 166), 1);
    EXPECT_EQ(CellColour(s.state().design, 16, 180), 1);
  }
}

TEST(MouseArea, DraggingOutOfTheFrameStopsPaintingAtItsEdge) {
  Session s(WithMouse());
  s.start();
  for (int c = 27; c <= 30; ++c) s.host().QueueMouse({1, CellX(c), CellY(10)});
  s.host().QueueMouse({1, 560, CellY(10)});
  s.host().QueueMouse({1, 600, CellY(20)});
  s.run();
  EXPECT_EQ(s.state().frame.needleFrameCol, 30);
  EXPECT_EQ(s.state().frame.needleFrameRow, 10);
  for (int c = 27; c <= 30; ++c) EXPECT_EQ(CellInside(s, c, 10), 7) << c;
  EXPECT_EQ(CellColour(s.state().design, 30, 170), 1) << "the move out painted nothing further down";
  EXPECT_EQ(s.state().mouse.mouseButtons, 0) << "the stroke has ended";
}

TEST(MouseArea, TheRightColumnOfTheLastCellIsStillInTheFrame) {
  // Beyond the pointer range but inside the frame: kept within the range, so it is column 30.
  Session s(WithMouse());
  s.start();
  s.host().QueueMouse({1, 543, 183});
  s.host().QueueMouse({0, 543, 183});
  s.run();
  EXPECT_EQ(s.state().frame.needleFrameCol, 30);
  EXPECT_EQ(s.state().frame.needleFrameRow, 30);
  EXPECT_EQ(CellInside(s, 30, 30), 7);
}

TEST(MouseArea, InOtherviewAClickBesideThePictureNeitherMovesNorPaints) {
  Session s(WithMouse());
  s.start();
  EnterOtherviewAt(s, 16, 166);
  s.host().QueueMouse({1, 600, 122});
  s.host().QueueMouse({0, 600, 122});
  s.host().QueueMouse({1, 300, 195});
  s.host().QueueMouse({0, 300, 195});
  s.run();
  EXPECT_EQ(s.state().frame.needleStitch, 16);
  EXPECT_EQ(s.state().frame.needleRow, 166);
  EXPECT_EQ(s.state().design.designSaved, true);
  s.host().QueueMouse({1, 7 + 3 * 99, 6 + 50});
  s.host().QueueMouse({0, 7 + 3 * 99, 6 + 50});
  s.run();
  EXPECT_EQ(s.state().frame.needleStitch, 100) << "inside the picture the mouse serves as before";
  EXPECT_EQ(s.state().frame.needleRow, 50);
}

TEST(MouseArea, TheColourMenuServesItsStripOnly) {
  Session s(WithMouse());
  s.start();
  s.type("C");
  s.host().QueueMouse({0, 275, 190});
  s.host().QueueMouse({1, 300, 100});  // over the frame: had it been "5", colour 7 would be chosen
  s.host().QueueMouse({0, 300, 100});
  s.host().QueueMouse({0, 4 * 24 + 5, 190});
  s.host().QueueMouse({1, 4 * 24 + 5, 190});
  s.host().QueueMouse({0, 4 * 24 + 5, 190});
  s.run();
  EXPECT_EQ(s.state().design.foreColour, 4) << "only the click on the strip chose";
  EXPECT_EQ(s.state().design.designSaved, true);
}

}  // namespace
}  // namespace vortan
