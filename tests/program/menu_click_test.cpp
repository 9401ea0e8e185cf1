// A click on a word of the options menu types its key, in both views.
#include <gtest/gtest.h>

#include "frame/frame_fixture.hpp"
#include "menus/options_menu.hpp"

namespace vortan {
namespace {

using testing::ClickText;
using testing::EnterOtherviewAt;
using testing::Session;
using testing::TextX;
using testing::TextY;
using testing::WithMouse;

TEST(MenuClick, EachWordGivesItsHighlightedKey) {
  ProgramState frame;
  ProgramState other;
  other.otherview.viewMode = 1;
  const struct {
    int row, column;
    const char* key;
    const char* inOtherview;
  } cases[] = {
      {4, 71, "L", "L"},  {4, 74, "L", "L"},  {4, 75, "", ""},    {5, 72, "S", "S"},  {13, 79, "O", "O"},
      {14, 77, "K", "K"}, {15, 74, "Q", "Q"}, {17, 75, "M", "M"}, {17, 76, "", ""},   {18, 79, "T", "T"},
      {19, 71, "E", "E"}, {20, 72, "\r", ""}, {20, 77, "\r", ""}, {21, 71, "?", "?"}, {22, 79, "#", "#"},
      {23, 78, "X", "X"}, {2, 72, "", ""},    {16, 72, "", ""},   {24, 72, "", ""},   {10, 70, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OptionsMenuKeyAt(frame, TextX(c.column), TextY(c.row)), c.key) << c.row << "," << c.column;
    EXPECT_EQ(OptionsMenuKeyAt(other, TextX(c.column), TextY(c.row)), c.inOtherview)
        << c.row << "," << c.column;
  }
  EXPECT_EQ(OptionsMenuKeyAt(frame, 560, 24), "L") << "the word's first pixel";
  EXPECT_EQ(OptionsMenuKeyAt(frame, 591, 31), "L") << "its last";
}

TEST(MenuClick, AClickOnLoadOpensLoadAndOnPeekTheProgressView) {
  Session s(WithMouse());
  s.start();
  ClickText(s, 4, 72);
  s.run();
  EXPECT_EQ(s.screen().text(25, 4, 14), "Load method - ");
  s.type("\\[");
  s.run();
  ClickText(s, 20, 75);
  s.run();
  EXPECT_EQ(s.console().VisiblePage(), 1) << "Enter shows the progress view";
  EXPECT_EQ(s.state().design.designSaved, true) << "nothing was painted on the way";
}

TEST(MenuClick, InOtherviewAClickOnOtherviewLeavesIt) {
  Session s(WithMouse());
  s.start();
  EnterOtherviewAt(s, 16, 166);
  ASSERT_EQ(s.state().otherview.viewMode, 1);
  ClickText(s, 13, 73);
  s.run();
  EXPECT_EQ(s.state().otherview.viewMode, 0);
  EXPECT_EQ(s.state().frame.needleStitch, 16);
}

TEST(MenuClick, AClickDuringAPromptIsNoCommandAfterIt) {
  Session s(WithMouse());
  s.start();
  s.type("L");
  s.run();
  // While Load asks for its method, the window takes a click on "Keylist".
  ClickText(s, 14, 72);
  s.host().MouseRead();
  s.host().MouseRead();
  s.type("\\[");
  s.run();
  EXPECT_NE(s.screen().text(3, 30, 10), "<KEY LIST>");
  s.host().QueueMouse({0, TextX(72), TextY(14)});
  ClickText(s, 14, 72);
  s.run();
  EXPECT_EQ(s.screen().text(3, 30, 10), "<KEY LIST>") << "the same click at the command loop works";
}

}  // namespace
}  // namespace vortan
