#include "prompts/line_input.hpp"

#include <gtest/gtest.h>

#include <string>

#include "prompts/yes_no.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

constexpr char kFieldCursor = '\xb1';

struct Typed {
  std::string text;
  int beeps;
  int endKey;
};

// Types the keys into a field at row 25, column 20 and returns what it gave.
Typed TypeInto(Session& s, int maxLength, const char* mode, const std::string& keys) {
  s.type(keys);
  s.console().MoveTextCursor(25, 20);
  const int beepsBefore = s.host().Beeps();
  std::string text = InputLine(s.app(), maxLength, mode);
  return {text, s.host().Beeps() - beepsBefore, s.state().prompt.inputEndKey};
}

struct FieldCase {
  const char* mode;
  int maxLength;
  const char* keys;
  const char* result;
  int beeps;
};

TEST(InputLine, EachModeTakesOnlyItsCharacters) {
  const FieldCase cases[] = {
      {"F", 10, "1A\\R", "A", 1},                     // a name begins with a letter
      {"F", 10, "A1\\R", "A1", 0},                    // then digits are fine
      {"F", 10, "A:1B2\\R", "A:B2", 1},               // after a drive, a letter again
      {"F", 10, ":A\\R", "A", 1},                     // ":" only as the second character
      {"F", 10, "AB:C\\R", "ABC", 1},                 //
      {"F", 10, "ABCDEFGHI\\R", "ABCDEFGH", 1},       // eight without a drive
      {"F", 10, "A:BCDEFGHI\\R", "A:BCDEFGHI", 0},    // all ten with one
      {"F", 10, "A:BCDEFGHIJK\\R", "A:BCDEFGHI", 0},  // a full field drops keys silently
      {"F", 10, "rose\\R", "ROSE", 0},                // capitals
      {"F", 10, "A B\\R", "AB", 1},                   // never a blank
      {"F", 10, "A\\^B\\R", "AB", 1},                 // nor an extended key
      {"F", 10, "A.KD\\R", "AKD", 1},                 //
      {"X", 20, "Rose d'Or 2\\R", "Rose d'Or 2", 0},  // free text as typed
      {"X", 20, "a\\x7fb\\x01c\\xffd\\xfe\\R", "abcd\xfe", 3},
      {"X", 20, "a\\<b\\R", "ab", 1},
      {"9", 3, "1a2\\R", "12", 1},
      {"9", 3, "12345\\R", "123", 0},
      {"9", 3, "\\>7\\R", "7", 1},
  };
  for (const FieldCase& c : cases) {
    Session s;
    s.start();
    const Typed t = TypeInto(s, c.maxLength, c.mode, c.keys);
    EXPECT_EQ(t.text, c.result) << c.mode << " " << c.keys;
    EXPECT_EQ(t.beeps, c.beeps) << c.mode << " " << c.keys;
    EXPECT_EQ(s.state().prompt.inputCursor, static_cast<int>(std::string(c.result).size())) << c.keys;
    EXPECT_EQ(t.endKey, 13) << c.keys;
    EXPECT_EQ(s.host().KeysLeft(), 0u) << c.keys;
  }
}

TEST(InputLine, FieldShowsTheTextAndItsCursorInTheTextColour) {
  Session s;
  s.start();
  s.console().SetTextColour(10);
  const Typed t = TypeInto(s, 10, "F", "ROSEX\\B\\R");
  EXPECT_EQ(t.text, "ROSE");
  const auto screen = s.screen();
  EXPECT_EQ(screen.text(25, 20, 6), std::string("ROSE") + kFieldCursor + " ");
  EXPECT_EQ(screen.colourAt(25, 20), 10);
  EXPECT_EQ(screen.colourAt(25, 24), 10);
}

struct EndCase {
  const char* mode;
  const char* keys;
  const char* result;
  int endKey;
  int cursor;
  std::size_t keysLeft;
};

TEST(InputLine, EscTabAndBackspace) {
  const EndCase cases[] = {
      {"F", "\\B\\BAB\\B\\BC\\R", "C", 13, 1, 0},  // Backspace in an empty field does nothing
      {"F", "AB\\[", "", 27, 0, 0},
      {"X", "ab-", "", 27, 0, 0},  // "-" is Esc wherever keys come through NextKey
      {"F", "AB\\TC", "AB", 9, 2, 1},
  };
  for (const EndCase& c : cases) {
    Session s;
    s.start();
    const Typed t = TypeInto(s, 10, c.mode, c.keys);
    EXPECT_EQ(t.text, c.result) << c.keys;
    EXPECT_EQ(t.endKey, c.endKey) << c.keys;
    EXPECT_EQ(t.beeps, 0) << c.keys;
    EXPECT_EQ(s.state().prompt.inputCursor, c.cursor) << c.keys;
    EXPECT_EQ(s.host().KeysLeft(), c.keysLeft) << c.keys;
  }
}

TEST(AskYesNo, WarnsInTheGrowthColourOnlyWithUnsavedChanges) {
  struct Case {
    int warn;
    int designSaved;
    int yesColour;
  };
  for (const Case& c : {Case{1, 0, 12}, Case{1, -1, 14}, Case{0, 0, 14}}) {
    Session s;
    s.start();
    s.state().design.designSaved = c.designSaved;
    s.type("y");
    s.console().MoveTextCursor(25, 8);
    s.console().PrintText("Erase design?");
    EXPECT_EQ(AskYesNo(s.app(), c.warn), "Y");
    const auto screen = s.screen();
    EXPECT_EQ(screen.text(25, 8, 55), "Erase design? - press Y for Yes or any other key for No");
    EXPECT_EQ(screen.colourAt(25, 30), c.yesColour) << c.warn << " " << c.designSaved;
    EXPECT_EQ(screen.colourAt(25, 32), 15);
    EXPECT_EQ(screen.colourAt(25, 44), 14);
    EXPECT_EQ(screen.colourAt(25, 58), 15);
  }
}

}  // namespace
}  // namespace vortan
