#include "menus/colour_menu.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/expectations.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

TEST(ColourMenu, DrawsItsLineWithTheMarkOnTheCurrentColour) {
  Session s;
  s.start();
  s.type("C").run();
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(10, 71, 6), "Colour");
  EXPECT_EQ(screen.colourAt(10, 71), 10);
  EXPECT_EQ(screen.text(25, 2, 1), "A");
  EXPECT_EQ(screen.colourAt(25, 2), 14);
  // Colour 0 is the outline of its text cell.
  EXPECT_EQ(s.console().Pixel(0, 24, 192), 15);
  EXPECT_EQ(s.console().Pixel(0, 31, 199), 15);
  EXPECT_EQ(s.console().Pixel(0, 27, 195), 0);
  for (int i = 1; i < 16; ++i) {
    EXPECT_EQ(screen.text(25, 4 * i + 2, 1), std::string(1, static_cast<char>('A' + i)));
    EXPECT_EQ(screen.colourAt(25, 4 * i + 2), 14);
    EXPECT_EQ(screen.text(25, 4 * i + 4, 1), "\xdb");
    EXPECT_EQ(screen.colourAt(25, 4 * i + 4), i);
  }
  EXPECT_EQ(screen.text(25, 66, 7), "\x1b \x18 \x19 \x1a");
  EXPECT_EQ(screen.colourAt(25, 72), 11);
  EXPECT_EQ(screen.text(25, 74, 3), "Esc");
  EXPECT_EQ(screen.colourAt(25, 74), 14);
  // The fore colour 7 is current: its block at column 32 between the marks.
  EXPECT_EQ(screen.text(25, 31, 3), "<\xdb>");
  EXPECT_EQ(screen.colourAt(25, 31), 15);
  EXPECT_EQ(screen.colourAt(25, 33), 15);
}

struct MarkCase {
  const char* keys;
  int left, right;  // columns of "<" and ">"
};

TEST(ColourMenu, MarkMovesAndTabCyclesThroughArrowsAndEscBackToTheStart) {
  // "J" makes colour 9 current; the menu opened again starts there.
  const MarkCase cases[] = {
      {"CJC", 39, 41},
      {"CJC\\T", 65, 67},
      {"CJC\\T\\T", 73, 77},
      {"CJC\\T\\T\\T", 39, 41},
      {"CJC\\T4", 63, 65},
      {"CJC\\T\\T6", 73, 77},
      {"C\\<\\<\\<\\<\\<\\<\\<\\<", 3, 5},  // stops at colour 0
      {"CJC66\\>", 51, 53},
  };
  for (const MarkCase& c : cases) {
    Session s;
    s.start();
    s.type(c.keys).run();
    const auto screen = s.screen();
    EXPECT_EQ(screen.text(25, c.left, 1), "<") << c.keys;
    EXPECT_EQ(screen.text(25, c.right, 1), ">") << c.keys;
    int marks = 0;
    for (int col = 1; col <= 80; ++col) marks += screen.at(25, col) == '<' || screen.at(25, col) == '>';
    EXPECT_EQ(marks, 2) << c.keys;  // the old pair was blanked
  }
}

struct ChoiceCase {
  int handUsesBack;
  const char* keys;
  int fore, back;
};

TEST(ColourMenu, ChoosesTheCurrentForeOrBackColour) {
  const ChoiceCase cases[] = {
      {0, "C\\<\\<\\<5", 4, 1},                           // "5" sets the fore colour...
      {-1, "C666", 7, 1},                                 // (the menu still open)
      {-1, "C6665", 4, 1},                                // ...whichever colour is current
      {-1, "C666+", 7, 4},                                // "+" the back colour
      {0, "C666+", 7, 10},      {-1, "C666\\R", 7, 4},    // Enter the current colour
      {0, "C666\\R", 10, 1},    {0, "Cd", 3, 1},          // a letter names the colour
      {-1, "Cp", 7, 15},        {0, "C6\\[", 7, 1},       // Esc changes nothing
      {0, "C6-", 7, 1},         {0, "C\\T\\T\\R", 7, 1},  // nor does the Esc item
      {0, "C\\Tx5", 7, 1},  // other keys are ignored, the arrow item pushes its key
  };
  for (const ChoiceCase& c : cases) {
    Session s;
    s.start();
    s.state().design.handUsesBack = c.handUsesBack;
    s.type(c.keys).run();
    EXPECT_EQ(s.state().design.foreColour, c.fore) << c.keys;
    EXPECT_EQ(s.state().design.backColour, c.back) << c.keys;
  }
}

TEST(ColourMenu, AfterAChoiceTheStatusLineShowsTheNewColours) {
  Session s;
  s.start();
  s.type("C\\<\\<\\<5").run();
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 4, 4), "Row:");
  EXPECT_EQ(screen.colourAt(25, 42), 4);
  testing::ExpectMenuWordAtRest(screen, 10, "Colour");
}

struct ArrowCase {
  const char* keys;
  int frameCol, frameRow;
};

TEST(ColourMenu, ArrowItemsMoveTheNeedleToTheWindowsEdge) {
  const ArrowCase cases[] = {
      {"C\\T\\R", 1, 16},
      {"C\\T65", 16, 1},
      {"C\\T66+", 16, 30},
      {"C\\T666\\R", 30, 16},
  };
  for (const ArrowCase& c : cases) {
    Session s;
    s.start();
    s.type(c.keys).run();
    EXPECT_EQ(s.state().frame.needleFrameCol, c.frameCol) << c.keys;
    EXPECT_EQ(s.state().frame.needleFrameRow, c.frameRow) << c.keys;
    EXPECT_EQ(s.state().design.foreColour, 7) << c.keys;
    EXPECT_EQ(s.state().design.backColour, 1) << c.keys;
  }
}

TEST(ColourMenu, MouseStripSelectsAndItsButtonsChoose) {
  Session s(Session::Options{.mouse = true});
  s.start();
  s.type("C");
  s.host().QueueMouse({0, 275, 95});          // no button down on opening
  s.host().QueueMouse({0, 4 * 24 + 5, 190});  // over colour 4
  s.host().QueueMouse({1, 4 * 24 + 5, 190});  // left button: "5"
  s.host().QueueMouse({0, 4 * 24 + 5, 190});  // released
  s.run();
  EXPECT_EQ(s.state().design.foreColour, 4);
  EXPECT_EQ(s.state().design.backColour, 1);
  // Back in the frame, the pointer is on the needle (frame column and row 16).
  EXPECT_EQ(s.host().Mouse().x, 276);
  EXPECT_EQ(s.host().Mouse().y, 96);
}

TEST(ColourMenu, MousePointerFollowsTheSelectionWithinTheStrip) {
  Session s(Session::Options{.mouse = true});
  s.start();
  s.type("C\\T");
  s.run();
  // On the left arrow item: the pointer at 24 x 16 + 12, on the strip.
  EXPECT_EQ(s.host().Mouse().x, 396);
  EXPECT_EQ(s.host().Mouse().y, 186);
  EXPECT_EQ(s.screen().text(25, 65, 1), "<");
  // Far right on the strip is the Esc item; its right button leaves the colours.
  s.type("C");
  s.host().QueueMouse({0, 600, 199});  // no button down on opening
  s.host().QueueMouse({0, 600, 199});
  s.host().QueueMouse({2, 639, 199});
  s.host().QueueMouse({0, 639, 199});
  s.run();
  EXPECT_EQ(s.state().design.foreColour, 7);
  EXPECT_EQ(s.state().design.backColour, 1);
}

TEST(ColourMenu, RightButtonInOtherviewPutsThePointerOnTheSprite) {
  Session s(Session::Options{.mouse = true});
  s.start();
  s.type("OC");
  s.host().QueueMouse({0, 100, 100});         // no button down on opening
  s.host().QueueMouse({0, 2 * 24 + 1, 187});  // colour 2
  s.host().QueueMouse({2, 2 * 24 + 1, 187});  // right button: "+"
  s.host().QueueMouse({0, 2 * 24 + 1, 187});
  s.run();
  EXPECT_EQ(s.state().otherview.viewMode, 1);
  EXPECT_EQ(s.state().design.backColour, 2);
  EXPECT_EQ(s.host().Mouse().x, (16 - 1) * 3 + 7);
  EXPECT_EQ(s.host().Mouse().y, 166 + 6);
}

}  // namespace
}  // namespace vortan
