#include "frame/overview.hpp"

#include <gtest/gtest.h>

#include "frame/frame_fixture.hpp"

namespace vortan {
namespace {

using testing::Session;

TEST(Overview, DrawOverviewPutsEveryCellOnPageOneWhicheverPageIsActive) {
  Session s;
  s.start();
  testing::FillPattern(s.state());
  SetCellColour(s.state().design, 180, 180, 0x2B);  // a byte above 15 from a file draws its low four bits
  const auto page0 = testing::WholePage(s.console(), 0);
  const auto border = testing::TakePicture(s.console(), 1, 0, 0, 639, 5);
  DrawOverview(s.app());
  EXPECT_EQ(s.console().ActivePage(), 0);
  EXPECT_EQ(s.console().VisiblePage(), 0);
  for (int row = 1; row <= kGridSize; ++row) {
    for (int stitch = 1; stitch <= kGridSize; ++stitch) {
      ASSERT_EQ(testing::OverviewCell(s.console(), 1, stitch, row), CellColour(s.state().design, stitch, row))
          << stitch << "," << row;
    }
  }
  EXPECT_EQ(testing::OverviewCell(s.console(), 1, 180, 180), 11);
  testing::ExpectSamePixels(testing::WholePage(s.console(), 0), page0, "page 0");
  testing::ExpectSamePixels(testing::TakePicture(s.console(), 1, 0, 0, 639, 5), border, "border");
  s.console().SetPages(1, 0);
  SetCellColour(s.state().design, 1, 1, 9);
  DrawOverview(s.app());
  EXPECT_EQ(s.console().ActivePage(), 1);
  EXPECT_EQ(testing::OverviewCell(s.console(), 1, 1, 1), 9);
}

TEST(ProgressView, EnterShowsTheWholeDesignWithTheWindowOutlinedUntilAKey) {
  for (const bool keyTyped : {false, true}) {
    SCOPED_TRACE(keyTyped);
    Session s;
    s.start();
    testing::FillPattern(s.state());
    testing::PlaceWindow(s, 41, 61, 5, 5);
    const auto page1 = testing::WholePage(s.console(), 1);
    s.type(keyTyped ? "\\Rx" : "\\R");
    s.run();
    const Console& con = s.console();
    if (keyTyped) {
      EXPECT_EQ(s.state().otherview.viewMode, 0);
      EXPECT_EQ(con.VisiblePage(), 0);
      EXPECT_EQ(con.ActivePage(), 0);
      testing::ExpectSamePixels(testing::WholePage(con, 1), page1, "page 1");
      continue;
    }
    EXPECT_EQ(s.state().otherview.viewMode, -1);
    EXPECT_EQ(con.VisiblePage(), 1);
    // Stitches 41..70 and rows 61..90: x 126..215, y 66..95.
    const int outline[][2] = {{126, 66}, {215, 66}, {126, 95}, {215, 95},
                              {170, 66}, {126, 80}, {215, 80}, {170, 95}};
    for (const auto& p : outline) EXPECT_EQ(con.Pixel(1, p[0], p[1]), 15) << p[0] << "," << p[1];
    EXPECT_EQ(con.Pixel(1, 125, 66), page1.at(125, 66));
    EXPECT_EQ(con.Pixel(1, 127, 67), page1.at(127, 67));
    EXPECT_EQ(s.screen().text(25, 23, 25), "Press any key to continue");
  }
}

}  // namespace
}  // namespace vortan
