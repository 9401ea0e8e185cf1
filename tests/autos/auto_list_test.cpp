#include "autos/auto_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/frame_fixture.hpp"
#include "support/expectations.hpp"
#include "support/pictures.hpp"
#include "support/session.hpp"
#include "support/shots.hpp"

namespace vortan {
namespace {

using testing::Session;
using testing::Shots;
using testing::TypeThenPause;

void StartWithAutos(Session& s, const std::vector<std::string>& lines) {
  std::string file;
  for (const std::string& l : lines) file += l + "\r\n";
  s.folder().write("VORTAN20.DAT", file);
  s.start();
}

const std::vector<std::string> kFourAutos = {
    "!AUTO-F01 paint a row",
    "5656",
    "!AUTO-F02",
    "5",
    "!AUTO-F03 !lock!",
    "6",
    "!AUTO-F04 *inner part",
    "4",
    "!AUTO-F07 " + std::string(50, 'c') + "ut here, as the frame's edge is there",
};

TEST(AutoList, ShowsEveryAutoInTheColourOfItsState) {
  Session s;
  StartWithAutos(s, kFourAutos);
  Shots shots(s);
  s.type("A").run();
  const ScreenReader screen = shots.screen(0);
  EXPECT_EQ(screen.text(9, 71, 4), "Auto");
  EXPECT_EQ(screen.colourAt(9, 71), 10);
  EXPECT_EQ(screen.at(3, 9), '\xc9');
  EXPECT_EQ(screen.at(5, 60), '\xbc');
  EXPECT_EQ(screen.text(4, 11, 48), "LIST OF AUTO NUMBERS AND COMMENTS FROM AUTO FILE");
  EXPECT_EQ(screen.colourAt(4, 11), 10);
  EXPECT_EQ(screen.text(8, 6, 36), "AUTO    COMMENTS LINE FROM AUTO FILE");
  EXPECT_EQ(screen.text(9, 6, 10), "\xc4\xc4\xc4\xc4    \xc4\xc4");
  EXPECT_EQ(screen.at(9, 41), '\xc4');
  EXPECT_EQ(screen.at(9, 42), ' ');
  struct Line {
    int row;
    int col;
    std::string label;
    std::string text;
    int colour;
  };
  const std::vector<Line> lines = {
      {11, 7, "F1", "paint a row", 14},
      {12, 7, "F2", "<no comments>", 7},
      {13, 7, "F3", "<auto space locked by another auto>", 2},
      {14, 7, "F4", "*inner part", 14},
      {15, 7, "F5", "<auto not defined>", 7},
      {17, 7, "F7", std::string(50, 'c') + "ut he", 14},
      {19, 7, "F9", "<auto not defined>", 7},
      {21, 6, "F10", "<auto not defined>", 7},
  };
  for (const Line& l : lines) {
    EXPECT_EQ(screen.text(l.row, l.col, static_cast<int>(l.label.size())), l.label) << l.row;
    EXPECT_EQ(screen.colourAt(l.row, l.col), 15) << l.row;
    EXPECT_EQ(screen.text(l.row, 14, static_cast<int>(l.text.size())), l.text) << l.row;
    EXPECT_EQ(screen.colourAt(l.row, 14), l.colour) << l.row;
  }
  EXPECT_EQ(screen.text(17, 71, 10), "Mouse     ");
  EXPECT_EQ(screen.text(18, 2, 5), "     ");
  EXPECT_EQ(screen.text(20, 2, 60), std::string(60, ' '));
  EXPECT_EQ(screen.text(25, 3, 65), "Clear, Left attach, Right attach, Unattach both, or Esc to Cancel");
  EXPECT_EQ(screen.colourAt(25, 3), 14);
  EXPECT_EQ(screen.colourAt(25, 4), 15);
  EXPECT_EQ(screen.colourAt(25, 55), 14);
}

TEST(AutoList, AnUndefinedOrInnerAutoCannotBeAttachedAndEscKeepsTheOldAttachment) {
  Session s;
  StartWithAutos(s, kFourAutos);
  s.state().mouse.leftAttached = true;
  s.state().mouse.leftAttachKey = "Q";
  Shots shots(s);
  TypeThenPause(s, "AL");
  TypeThenPause(s, "\\5");
  TypeThenPause(s, " ");
  TypeThenPause(s, "\\4");
  s.type(" \\[\\[").run();
  EXPECT_EQ(shots.screen(0).text(25, 3, 70),
            "F1-F10 auto attachment, Esc to Cancel, or any other key to attach" + std::string(5, ' '));
  EXPECT_EQ(shots.screen(0).colourAt(25, 3), 14);
  EXPECT_EQ(shots.screen(0).colourAt(25, 10), 15);
  for (std::size_t i : {1U, 3U}) {
    EXPECT_EQ(shots.screen(i).text(25, 16, 39), "Auto number not defined - press any key") << i;
    EXPECT_EQ(shots.screen(i).colourAt(25, 16), 15) << i;
    EXPECT_EQ(shots.screen(i).colourAt(25, 48), 14) << i;
  }
  EXPECT_EQ(shots.screen(2).text(25, 3, 6), "F1-F10");
  EXPECT_TRUE(s.state().mouse.leftAttached);
  EXPECT_EQ(s.state().mouse.leftAttachKey, "Q");
}

TEST(AutoList, AttachedKeysComeFromTheButtonKeysUntilUnattached) {
  Session s;
  StartWithAutos(s, kFourAutos);
  s.type("ARx\\[").run();
  EXPECT_TRUE(s.state().mouse.rightAttached);
  EXPECT_EQ(s.state().mouse.rightAttachKey, "X");
  Shots shots(s);
  s.type("+").run();
  EXPECT_EQ(shots.screen(0).text(25, 3, 8), "Auto-sav");

  s.type("\\[AL\\1\\[").run();
  EXPECT_EQ(s.state().mouse.leftAttachKey, std::string("\0;", 2));
  const int stitch = s.state().frame.needleStitch;
  s.type("5").run();
  EXPECT_EQ(CellColour(s.state().design, stitch, 166), 7);
  EXPECT_EQ(CellColour(s.state().design, stitch + 1, 166), 7);
  EXPECT_EQ(s.state().frame.needleStitch, stitch + 2);

  s.type("AU\\[+").run();
  EXPECT_FALSE(s.state().mouse.leftAttached);
  EXPECT_FALSE(s.state().mouse.rightAttached);
  s.state().design.backColour = 4;
  s.type("+").run();
  EXPECT_EQ(CellColour(s.state().design, stitch + 2, 166), 4);
  EXPECT_EQ(s.state().frame.needleStitch, stitch + 2);
}

TEST(AutoList, ClearAsksTheKeyboardAndRestoresTheFrame) {
  Session s;
  StartWithAutos(s, kFourAutos);
  testing::FillPattern(s.state());
  testing::PlaceWindow(s, 20, 30, 4, 5);
  const auto before = testing::WholePage(s.console(), 0);
  Shots shots(s);
  TypeThenPause(s, "AC");
  s.type("N\\[").run();
  const ScreenReader asked = shots.screen(0);
  EXPECT_EQ(asked.text(25, 7, 55), "Clear autos? - press Y for Yes, or any other key for No");
  EXPECT_EQ(asked.colourAt(25, 28), 14);
  EXPECT_EQ(asked.colourAt(25, 42), 14);
  EXPECT_TRUE(s.state().autos.autoDefined[1]);

  s.type("AC-Y\\[").run();
  EXPECT_TRUE(s.state().autos.autoDefined[1]);
  s.type("ACY").run();
  for (int n = 1; n <= kAutoCount; ++n)
    EXPECT_FALSE(s.state().autos.autoDefined[static_cast<std::size_t>(n)]);
  testing::ExpectSamePixels(testing::WholePage(s.console(), 0), before, "page");
  testing::ExpectMenuWordAtRest(s.screen(), 9, "Auto");
}

}  // namespace
}  // namespace vortan
