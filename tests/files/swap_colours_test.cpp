#include "files/swap_colours.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frame/design_frame.hpp"
#include "frame/overview.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

// Runs the swap with the keys given; false when it was still waiting.
bool Swap(Session& s, const std::string& keys) {
  s.type(keys);
  try {
    SwapColours(s.app());
  } catch (const InputExhausted&) {
    return false;
  }
  return true;
}

// Fore colour 7, back colour 1 and a cell of colour 4 on the needle's row.
void ThreeColours(Session& s) {
  ProgramState& st = s.state();
  SetCellColour(st.design, 1, 166, 7);
  SetCellColour(st.design, 2, 166, 4);
  SetCellColour(st.design, 180, 1, 7);
}

TEST(SwapColours, PreviewsTheExchangeWhileAsking) {
  Session s;
  s.start();
  EXPECT_FALSE(Swap(s, ""));
  EXPECT_EQ(s.console().PaletteEntry(7), 1);
  EXPECT_EQ(s.console().PaletteEntry(1), 7);
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 5, 61), "Swap back and fore colours? - Yes, or any other key to Cancel");
  EXPECT_EQ(screen.colourAt(25, 35), 14);
  EXPECT_EQ(screen.colourAt(25, 36), 15);
}

TEST(SwapColours, YesExchangesForeAndBackInEveryCellTwiceRestores) {
  Session s;
  s.start();
  ThreeColours(s);
  const std::string before = s.state().design.designGrid;
  ASSERT_TRUE(Swap(s, "y"));
  const ProgramState& st = s.state();
  EXPECT_EQ(s.console().PaletteEntry(7), 7);
  EXPECT_EQ(s.console().PaletteEntry(1), 1);
  EXPECT_EQ(CellColour(st.design, 1, 166), 1);
  EXPECT_EQ(CellColour(st.design, 2, 166), 4);
  EXPECT_EQ(CellColour(st.design, 3, 166), 7);
  EXPECT_EQ(CellColour(st.design, 180, 1), 1);
  EXPECT_EQ(CellColour(st.design, 1, 1), 7);
  EXPECT_EQ(st.design.foreColour, 7);
  EXPECT_EQ(st.design.backColour, 1);
  EXPECT_FALSE(st.design.designSaved);
  // The Otherview page and the frame show the new picture.
  EXPECT_EQ(s.console().Pixel(1, OverviewX(3), OverviewY(166)), 7);
  EXPECT_EQ(s.console().Pixel(1, OverviewX(1), OverviewY(166)), 1);
  const CellBox b = FrameCellBox(st.frame, 3, 16);
  EXPECT_EQ(s.console().Pixel(0, b.x1 + 2, b.y1 + 2), 7);
  ASSERT_TRUE(Swap(s, "Y"));
  EXPECT_EQ(st.design.designGrid, before);
}

TEST(SwapColours, EqualColoursOnlyMarkTheDesignChanged) {
  Session s;
  s.start();
  ThreeColours(s);
  s.state().design.backColour = 7;
  const std::string before = s.state().design.designGrid;
  ASSERT_TRUE(Swap(s, "Y"));
  EXPECT_EQ(s.state().design.designGrid, before);
  EXPECT_FALSE(s.state().design.designSaved);
}

TEST(SwapColours, AnyOtherKeyCancels) {
  for (const char* key : {"n", "\\[", "-"}) {
    Session s;
    s.start();
    ThreeColours(s);
    const std::string before = s.state().design.designGrid;
    ASSERT_TRUE(Swap(s, key));
    EXPECT_EQ(s.state().design.designGrid, before) << key;
    EXPECT_TRUE(s.state().design.designSaved) << key;
    EXPECT_EQ(s.console().PaletteEntry(7), 7) << key;
  }
}

TEST(SwapColours, InOtherviewTheShownPictureIsRedrawn) {
  Session s;
  s.start();
  ThreeColours(s);
  s.type("O").run();
  ASSERT_EQ(s.state().otherview.viewMode, 1);
  ASSERT_TRUE(Swap(s, "y"));
  EXPECT_EQ(s.console().Pixel(0, OverviewX(3), OverviewY(166)), 7);
  EXPECT_EQ(s.console().Pixel(0, OverviewX(180), OverviewY(1)), 1);
  EXPECT_EQ(s.console().Pixel(1, OverviewX(3), OverviewY(166)), 7);
}

}  // namespace
}  // namespace vortan
