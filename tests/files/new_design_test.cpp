#include "files/new_design.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frame/overview.hpp"
#include "support/expectations.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

bool GridIsAll(const ProgramState& s, int colour) {
  return s.design.designGrid == std::string(kGridCells, static_cast<char>(colour));
}

TEST(NewDesign, AsksToEraseASavedDesign) {
  Session s;
  s.start();
  s.state().design.designName = "ROSE      ";
  s.type("N").run();
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 8, 55), "Erase design? - press Y for Yes or any other key for No");
  EXPECT_EQ(screen.colourAt(25, 30), 14);
  EXPECT_EQ(screen.text(6, 71, 3), "New");
  EXPECT_EQ(screen.colourAt(6, 71), 10);
}

TEST(NewDesign, YesErasesToTheBackColourAndResets) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  st.design.designName = "ROSE      ";
  st.design.backColour = 5;
  SetCellColour(st.design, 100, 100, 9);
  s.type("Ny").run();
  EXPECT_TRUE(GridIsAll(st, 5));
  EXPECT_EQ(st.design.designName, "UNTITLED  ");
  EXPECT_TRUE(st.design.designSaved);
  // The Otherview page and the frame show the back colour.
  EXPECT_EQ(s.console().Pixel(1, 6, 6), 5);
  EXPECT_EQ(s.console().Pixel(1, 545, 185), 5);
  EXPECT_EQ(s.console().Pixel(0, 8, 8), 5);
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 4, 4), "Row:");
  testing::ExpectMenuWordAtRest(screen, 6, "New");
}

TEST(NewDesign, AnyOtherAnswerKeepsTheDesign) {
  Session s;
  s.start();
  SetCellColour(s.state().design, 100, 100, 9);
  s.state().design.designName = "ROSE      ";
  s.type("Nx").run();
  EXPECT_EQ(CellColour(s.state().design, 100, 100), 9);
  EXPECT_EQ(s.state().design.designName, "ROSE      ");
  EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
}

TEST(NewDesign, WithUnsavedChangesTheSaveOfferDecides) {
  {
    Session s;
    s.start();
    s.type("5N").run();
    EXPECT_EQ(s.screen().colourAt(6, 71), 12);
    EXPECT_EQ(s.screen().text(25, 4, 31), "Whole design has not been saved");
  }
  {
    Session s;
    s.start();
    s.type("5Nn").run();  // no second question
    EXPECT_TRUE(GridIsAll(s.state(), 1));
    EXPECT_TRUE(s.state().design.designSaved);
  }
  {
    Session s;
    s.start();
    s.type("5N\\[").run();
    EXPECT_EQ(CellColour(s.state().design, 16, 166), 7);
    EXPECT_FALSE(s.state().design.designSaved);
    EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
  }
}

TEST(NewDesign, WithHandModeOffTheNeedlePaintsItsCellAgain) {
  Session s;
  s.start();
  s.state().design.paintOnMove = true;
  s.type("Ny").run();
  EXPECT_EQ(CellColour(s.state().design, 16, 166), 7);
  EXPECT_EQ(CellColour(s.state().design, 17, 166), 1);
  EXPECT_FALSE(s.state().design.designSaved);
}

TEST(NewDesign, TheResetAloneKeepsTheGrid) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  st.design.designName = "ROSE      ";
  st.design.designSaved = false;
  st.design.topMarkerSet = true;
  SetCellColour(st.design, 16, 160, 9);
  NewDesign(s.app(), 0);
  EXPECT_EQ(st.design.designName, "UNTITLED  ");
  EXPECT_TRUE(st.design.designSaved);
  EXPECT_TRUE(st.design.topMarkerSet);
  EXPECT_EQ(CellColour(st.design, 16, 160), 9);
  EXPECT_EQ(s.console().Pixel(1, OverviewX(16), 165), 1);
}

TEST(NewDesign, InOtherviewTheShownPictureIsCleared) {
  Session s;
  s.start();
  s.state().design.backColour = 3;
  s.type("ONy").run();
  ASSERT_EQ(s.state().otherview.viewMode, 1);
  EXPECT_EQ(s.console().Pixel(0, 6, 6), 3);
  EXPECT_EQ(s.console().Pixel(0, 545, 185), 3);
  EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
}

}  // namespace
}  // namespace vortan
