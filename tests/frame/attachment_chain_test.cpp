#include <gtest/gtest.h>

#include <string>

#include "frame/frame_fixture.hpp"

namespace vortan {
namespace {

using testing::CellInside;
using testing::Session;

// What the user meant by the key or click on the needle's cell (16, 166):
// 'F' paints the fore colour (7), 'B' the back colour (4), 'W' runs the
// window colour key and paints nothing, '1' plays auto 1 (the window colour
// key twice),
// 'A' opens the auto list.
void ExpectOutcome(Session& s, char outcome) {
  const ProgramState& st = s.state();
  const int cell = CellColour(st.design, 16, 166);
  switch (outcome) {
    case 'F':
    case 'B':
      EXPECT_EQ(cell, outcome == 'F' ? 7 : 4);
      EXPECT_EQ(CellInside(s, 16, 16), cell);
      break;
    case 'W':
      EXPECT_EQ(cell, 1);
      EXPECT_EQ(st.design.windowColour, 0);
      break;
    case '1':
      EXPECT_EQ(cell, 1);
      EXPECT_EQ(st.design.windowColour, 1);
      break;
    case 'A':
      EXPECT_EQ(cell, 1);
      EXPECT_EQ(s.screen().text(4, 11, 20), "LIST OF AUTO NUMBERS");
      break;
    default:
      FAIL() << "no such outcome";
  }
}

// Starts with back colour 4, auto 1 defined and the keys attached through
// the auto list; false when they did not attach.
bool Attach(Session& s, const char* left, const char* right) {
  s.start();
  s.state().design.backColour = 4;
  testing::DefineAuto1(s, "WW");
  s.type(std::string("AL") + left + "R" + right + "\\[");
  s.run();
  return s.state().mouse.leftAttached && s.state().mouse.rightAttached;
}

struct Pair {
  const char* left;   // attached to the left button and "5", as typed at the attach prompt
  const char* right;  // attached to the right button and "+"
  // Outcomes of typing "5", typing "+", a left click and a right click.
  const char* outcomes;
};

// clang-format off
const Pair kPairs[] = {
    {"5",   "+",   "FBFB"},  // each key attached to itself
    {"+",   "5",   "BFBF"},  // swapped: the buttons swap their colours
    {"5",   "5",   "FFFF"},
    {"+",   "W",   "WWWW"},  // "5" pushes "+", which pushes "W"
    {"W",   "+",   "WBWB"},
    {"\\1", "\\1", "1111"},  // an auto on both buttons
    {"A",   "5",   "AAAA"},  // a key that opens a command
};
// clang-format on

TEST(AttachmentChain, EveryPairEndsAndDoesWhatTheUserMeant) {
  for (const Pair& p : kPairs) {
    for (int input = 0; input < 4; ++input) {
      SCOPED_TRACE(std::string(p.left) + "/" + p.right + " input " + std::to_string(input));
      Session s(testing::WithMouse());
      ASSERT_TRUE(Attach(s, p.left, p.right));
      if (input < 2) {
        s.type(input == 0 ? "5" : "+");
      } else {
        // The pointer rests on the needle's cell, where the program put it.
        s.host().QueueMouse({input == 2 ? 1 : 2, 276, 96});
        s.host().QueueMouse({0, 276, 96});
      }
      s.run();
      ExpectOutcome(s, p.outcomes[input]);
      // The program reads keys again: "0" toggles hand mode.
      const bool handOff = s.state().design.paintOnMove;
      s.type("\\[0");
      s.run();
      EXPECT_NE(s.state().design.paintOnMove, handOff);
    }
  }
}

struct RepeatedPaint {
  const char* left;   // attached to the left button and "5", as typed at the attach prompt
  const char* right;  // attached to the right button and "+"
  char key;           // the paint key repeated
  int count;
  // After the repetition: the needle's cell (16, 166 before), the stitch the
  // needle is on and the window colour (auto 1 raises it by two).
  int cell, stitch, windowColour;
};

// Each pass of a repetition pushes the attached key and the next pass's stop
// check drops it, so nothing is painted; the key pushed by the last pass runs
// once after the repetition.
// clang-format off
const RepeatedPaint kRepeatedPaints[] = {
    {"6",   "+",   '5', 1, 1, 17, 15},
    {"6",   "+",   '5', 2, 1, 17, 15},
    {"6",   "+",   '5', 3, 1, 17, 15},
    {"6",   "+",   '5', 4, 1, 17, 15},
    {"5",   "\\1", '+', 2, 1, 16, 1},   // auto 1 starts once
    {"5",   "\\1", '+', 3, 1, 16, 1},
    {"+",   "5",   '5', 2, 4, 16, 15},  // swapped: the chain still ends, "+" paints
    {"+",   "5",   '+', 3, 7, 16, 15},
    {"+",   "W",   '5', 2, 1, 16, 0},   // "+" pushes "W" after the repetition
};
// clang-format on

TEST(AttachmentChain, ARepeatedPaintKeyRunsTheAttachedKeyOnceAfterTheRepetition) {
  for (const RepeatedPaint& c : kRepeatedPaints) {
    for (const bool byClick : {false, true}) {
      SCOPED_TRACE(std::string(c.left) + "/" + c.right + " " + c.key + " x" + std::to_string(c.count) +
                   (byClick ? " by click" : " by key"));
      Session s(testing::WithMouse());
      ASSERT_TRUE(Attach(s, c.left, c.right));
      if (byClick) {
        // A click on the options menu word "Repeat" gives "R"; the loop reads
        // the mouse once in each pause, before the prompt takes the keys.
        testing::ClickText(s, 8, 72);
        s.host().QueueMouse({0, testing::TextX(72), testing::TextY(8)});
        s.host().AddPause();
        s.host().AddPause();
      } else {
        s.type("R");
      }
      s.type(std::string(1, c.key) + "\\R" + std::to_string(c.count) + "\\R");
      s.run();
      const ProgramState& st = s.state();
      EXPECT_EQ(st.prompt.repeatCount, 0);
      EXPECT_EQ(CellColour(st.design, 16, 166), c.cell);
      EXPECT_EQ(st.frame.needleStitch, c.stitch);
      EXPECT_EQ(st.design.windowColour, c.windowColour);
      EXPECT_EQ(CellInside(s, 16, 16), c.cell) << "the cell as drawn";
      EXPECT_EQ(s.screen().text(25, 4, 4), "Row:");
      testing::ExpectMenuWordAtRest(s.screen(), 8, "Repeat");
      const bool handOff = st.design.paintOnMove;
      s.type("0");
      s.run();
      EXPECT_NE(st.design.paintOnMove, handOff) << "the program reads keys again";
    }
  }
}

TEST(AttachmentChain, SwappedAttachmentsSwapTheColoursInOtherviewToo) {
  Session s;
  s.start();
  s.state().design.backColour = 4;
  s.type("AL+R5\\[O5");
  s.run();
  EXPECT_EQ(CellColour(s.state().design, 16, 166), 4);
  s.type("6+");
  s.run();
  EXPECT_EQ(CellColour(s.state().design, 17, 166), 7);
}

}  // namespace
}  // namespace vortan
