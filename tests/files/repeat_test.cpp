#include "files/repeat.hpp"

#include <gtest/gtest.h>

#include "support/expectations.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

TEST(Repeat, PromptAndFields) {
  Session s;
  s.start();
  s.type("R6\\R").run();
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 3, 65), "Enter [6 ] (command) and [\xb1   ] (repeat number), or Esc to Cancel");
  EXPECT_EQ(screen.colourAt(25, 10), 10);
  EXPECT_EQ(screen.colourAt(25, 29), 10);
  EXPECT_EQ(screen.colourAt(25, 56), 14);
  EXPECT_EQ(screen.text(8, 71, 6), "Repeat");
  EXPECT_EQ(screen.colourAt(8, 71), 10);
}

struct RepeatCase {
  const char* keys;
  int needleStitch, needleRow;
};

TEST(Repeat, RunsTheCommandTheNumberOfTimes) {
  const RepeatCase cases[] = {
      {"R6\\R5\\R", 21, 166},     // five passes, no key pressed
      {"R6\\T10\\T", 26, 166},    //
      {"Rv\\R3\\R", 16, 169},     // a lower-case command repeats in capitals
      {"R6\\R\\R", 16, 166},      // no number: set, not run
      {"R6\\R0\\R", 16, 166},     //
      {"R\\[6", 17, 166},         // Esc in either field cancels
      {"R6\\R5\\[", 16, 166},     //
      {"R6\\R5\\R\\[", 17, 166},  // Esc stops the rest after the current pass
      {"R6\\R5\\R-", 17, 166},    //
      {"R6\\R5\\Rx", 21, 166},    // other keys are dropped
  };
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s;
    s.start();
    s.type(c.keys).run();
    testing::ExpectNeedle(s, c.needleStitch, c.needleRow);
    EXPECT_EQ(s.state().prompt.repeatCount, 0) << c.keys;
    EXPECT_EQ(s.host().KeysLeft(), 0u) << c.keys;
    const auto screen = s.screen();
    EXPECT_EQ(screen.text(25, 4, 4), "Row:") << c.keys;
    testing::ExpectMenuWordAtRest(screen, 8, "Repeat");
  }
}

TEST(Repeat, SetsTheCommandKeyInCapitalsAndTheCount) {
  Session s;
  s.start();
  s.type("q\\R999\\R");
  RepeatCommand(s.app());  // outside the loop, so without its count rule
  EXPECT_EQ(s.state().prompt.commandKey, "Q");
  EXPECT_EQ(s.state().prompt.repeatCount, 999);
}

}  // namespace
}  // namespace vortan
