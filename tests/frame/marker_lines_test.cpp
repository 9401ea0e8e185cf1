#include "frame/marker_lines.hpp"

#include <gtest/gtest.h>

#include "frame/frame_fixture.hpp"

namespace vortan {
namespace {

using testing::EnterOtherviewAt;
using testing::Session;
using testing::WholePage;

// How many pixels of page 0 differ, leaving out the menu words that the marker keys recolour.
int Differences(const testing::Picture& a, const testing::Picture& b) {
  int n = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool menuWord = y >= 17 * 8 && y < 19 * 8 && x >= 70 * 8;
      const auto i = static_cast<std::size_t>(y * kScreenWidth + x);
      n += !menuWord && a.pixels[i] != b.pixels[i] ? 1 : 0;
    }
  }
  return n;
}

TEST(MarkerLines, TopmarkerAloneDrawsTwoLinesToTheDesignsEdgesAndTakesThemAway) {
  Session s;
  s.start();
  testing::FillPattern(s.state());
  EnterOtherviewAt(s, 1, 31);
  s.state().design.windowColour = 13;
  const auto before = WholePage(s.console(), 0);
  // "T" without a key to go on: the lines stay up for a look.
  s.type("T");
  s.run();
  const Console& con = s.console();
  for (int x = 6; x <= 545; ++x) ASSERT_EQ(con.Pixel(0, x, 36), 13) << x;
  for (int y = 36; y <= 185; ++y) ASSERT_EQ(con.Pixel(0, 6, y), 13) << y;
  EXPECT_EQ(con.Pixel(0, 7, 37), before.at(7, 37));
  EXPECT_EQ(s.screen().text(25, 24, 25), "Press any key to continue");
  EXPECT_EQ(s.screen().colourAt(25, 30), 14);
}

TEST(MarkerLines, TheLinesGoAgainPixelForPixel) {
  const struct {
    const char* what;
    int topStitch, topRow, endStitch, endRow;
  } cases[] = {
      {"both on one cell", 40, 40, 40, 40},
      {"a block", 20, 30, 120, 150},
      {"corners given the wrong way round", 120, 150, 20, 30},
      {"the design's corners", 1, 1, 180, 180},
  };
  for (const auto& c : cases) {
    for (const bool keyTyped : {false, true}) {
      SCOPED_TRACE(c.what);
      Session s;
      s.start();
      testing::FillPattern(s.state());
      EnterOtherviewAt(s, c.endStitch, c.endRow);
      ProgramState& st = s.state();
      st.design.topMarkerSet = true;
      st.design.topMarkerStitch = c.topStitch;
      st.design.topMarkerRow = c.topRow;
      const auto before = WholePage(s.console(), 0);
      s.type(keyTyped ? "Ex" : "E");
      s.run();
      if (keyTyped) {
        // What the lines, the message row and the sprite covered returns.
        EXPECT_EQ(Differences(WholePage(s.console(), 0), before), 0);
        EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
        continue;
      }
      // Lines are up: the four edges of the block in the window colour.
      const int left = std::min(c.topStitch, c.endStitch), right = std::max(c.topStitch, c.endStitch);
      const int top = std::min(c.topRow, c.endRow), bottom = std::max(c.topRow, c.endRow);
      EXPECT_EQ(st.design.topMarkerStitch, left) << "the corners are put in order";
      EXPECT_EQ(st.design.endMarkerRow, bottom);
      const Console& con = s.console();
      EXPECT_EQ(con.Pixel(0, OverviewX(left), OverviewY(top)), 15);
      EXPECT_EQ(con.Pixel(0, OverviewX(right) + 2, OverviewY(top)), 15);
      EXPECT_EQ(con.Pixel(0, OverviewX(left), OverviewY(bottom)), 15);
      EXPECT_EQ(con.Pixel(0, OverviewX(right) + 2, OverviewY(bottom)), 15);
      // Lines 3 and 4 run on the left pixels of the left cells and the right pixels of the right ones.
      const int midRow = OverviewY((top + bottom) / 2);
      EXPECT_EQ(con.Pixel(0, OverviewX(left), midRow), 15);
      EXPECT_EQ(con.Pixel(0, OverviewX(right) + 2, midRow), 15);
      if (right - left > 1 && bottom > top) {
        EXPECT_EQ(con.Pixel(0, OverviewX(left) + 1, midRow), before.at(OverviewX(left) + 1, midRow));
      }
    }
  }
}

TEST(MarkerLines, WithoutMarkersOnlyTheMessageShows) {
  Session s;
  s.start();
  testing::FillPattern(s.state());
  EnterOtherviewAt(s, 40, 40);
  const auto before = WholePage(s.console(), 0);
  EXPECT_THROW(ShowMarkerLines(s.app()), InputExhausted);
  EXPECT_EQ(s.screen().text(25, 16, 41), "No top or end markers set - press any key");
  EXPECT_EQ(s.screen().colourAt(25, 50), 14);
  const auto shown = WholePage(s.console(), 0);
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const auto i = static_cast<std::size_t>(y * kScreenWidth + x);
      ASSERT_EQ(shown.pixels[i], before.pixels[i]) << "nothing drawn at " << x << "," << y;
    }
  }
  s.type("x");
  ShowMarkerLines(s.app());
  EXPECT_EQ(Differences(WholePage(s.console(), 0), before), 0);
}

TEST(MarkerLines, SettingAMarkerInTheFrameViewDrawsNoLines) {
  Session s;
  s.start();
  s.type("T");
  s.run();
  EXPECT_TRUE(s.state().design.topMarkerSet);
  EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
}

}  // namespace
}  // namespace vortan
