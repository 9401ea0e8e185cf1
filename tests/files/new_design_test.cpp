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
  return s.designGrid == std::string(kGridCells, static_cast<char>(colour));
}

TEST(NewDesign, AsksToEraseASavedDesign) {
  Session s;
  s.start();
  s.state().designName = "ROSE      ";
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
  st.designName = "ROSE      ";
  st.backColour = 5;
  SetCellColour(st, 100, 100, 9);
  s.type("Ny").run();
  EXPECT_TRUE(GridIsAll(st, 5));
  EXPECT_EQ(st.designName, "UNTITLED  ");
  EXPECT_EQ(st.designSaved, kTrue);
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
  SetCellColour(s.state(), 100, 100, 9);
  s.state().designName = "ROSE      ";
  s.type("Nx").run();
  EXPECT_EQ(CellColour(s.state(), 100, 100), 9);
  EXPECT_EQ(s.state().designName, "ROSE      ");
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
    EXPECT_EQ(s.state().designSaved, kTrue);
  }
  {
    Session s;
    s.start();
    s.type("5N\\[").run();
    EXPECT_EQ(CellColour(s.state(), 16, 166), 7);
    EXPECT_EQ(s.state().designSaved, 0);
    EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
  }
}

TEST(NewDesign, WithHandModeOffTheNeedlePaintsItsCellAgain) {
  Session s;
  s.start();
  s.state().paintOnMove = kTrue;
  s.type("Ny").run();
  EXPECT_EQ(CellColour(s.state(), 16, 166), 7);
  EXPECT_EQ(CellColour(s.state(), 17, 166), 1);
  EXPECT_EQ(s.state().designSaved, 0);
}

TEST(NewDesign, TheResetAloneKeepsTheGrid) {
  Session s;
  s.start();
  ProgramState& st = s.state();
  st.designName = "ROSE      ";
  st.designSaved = 0;
  st.topMarkerSet = kTrue;
  SetCellColour(st, 16, 160, 9);
  NewDesign(s.app(), 0);
  EXPECT_EQ(st.designName, "UNTITLED  ");
  EXPECT_EQ(st.designSaved, kTrue);
  EXPECT_EQ(st.topMarkerSet, kTrue);
  EXPECT_EQ(CellColour(st, 16, 160), 9);
  EXPECT_EQ(s.console().Pixel(1, OverviewX(16), 165), 1);
}

TEST(NewDesign, InOtherviewTheShownPictureIsCleared) {
  Session s;
  s.start();
  s.state().backColour = 3;
  s.type("ONy").run();
  ASSERT_EQ(s.state().viewMode, 1);
  EXPECT_EQ(s.console().Pixel(0, 6, 6), 3);
  EXPECT_EQ(s.console().Pixel(0, 545, 185), 3);
  EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
}

}  // namespace
}  // namespace vortan
