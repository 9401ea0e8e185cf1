#include <gtest/gtest.h>

#include "frame/design_frame.hpp"
#include "support/expectations.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::Session;

// A session whose default auto file holds the given lines.
void StartWithAutos(Session& s, const std::vector<std::string>& lines) {
  std::string file;
  for (const std::string& l : lines) file += l + "\r\n";
  s.folder().write("VORTAN20.DAT", file);
  s.start();
}

void ExpectIndicatorAtRest(Session& s) {
  EXPECT_FALSE(s.state().autos.autoPlaying);
  testing::ExpectMenuWordAtRest(s.screen(), 9, "Auto");
}

TEST(AutoSession, F1PaintsTheWindowRowFromTheDefaultAutoFile) {
  Session s;
  std::vector<std::string> lines = {"Autos for the row test", "!AUTO-F01 paint a row (demo)",
                                    "\\H (left edge)"};
  for (int i = 0; i < 3; ++i) lines.push_back(i < 2 ? "5656565656565656565656" : "56565656565656");
  lines.back() += "5";
  StartWithAutos(s, lines);
  s.type("\\1");
  s.run();
  const ProgramState& st = s.state();
  for (int stitch = 1; stitch <= 30; ++stitch) {
    EXPECT_EQ(CellColour(st.design, stitch, 166), 7) << stitch;
    const CellBox b = FrameCellBox(st.frame, stitch, 16);
    EXPECT_EQ(s.console().Pixel(0, (b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2), 7) << stitch;
  }
  EXPECT_EQ(CellColour(st.design, 31, 166), 1);
  EXPECT_EQ(CellColour(st.design, 30, 165), 1);
  EXPECT_EQ(st.frame.needleStitch, 30);
  ExpectIndicatorAtRest(s);
}

TEST(AutoSession, AutoSavesUnderANewName) {
  Session s;
  StartWithAutos(s, {"!AUTO-F02 save as ROSE", "S\\BRose\\R"});
  s.type("\\2");
  s.run();
  ASSERT_TRUE(s.folder().exists("ROSE.KD"));
  EXPECT_EQ(s.folder().read("ROSE.KD").size(), 32U + 32400U);
  EXPECT_EQ(s.state().design.designName, "ROSE      ");
  EXPECT_TRUE(s.state().design.designSaved);
  ExpectIndicatorAtRest(s);
}

TEST(AutoSession, SaveStopsTheAutoBeforeAskingToReplace) {
  Session s;
  s.folder().write("ROSE.KD", "old");
  StartWithAutos(s, {"!AUTO-F02 save as ROSE", "S\\BROSE\\R", "never played"});
  s.type("\\2");
  s.run();
  EXPECT_EQ(s.screen().text(25, 12, 47), "File already exists - Replace, or Esc to Cancel");
  EXPECT_EQ(s.folder().read("ROSE.KD"), "old");
  ExpectIndicatorAtRest(s);
}

TEST(AutoSession, LockedAutoStartsOnlyFromAnotherAuto) {
  Session s;
  StartWithAutos(
      s, {"!AUTO-F01 calls the sub-auto", "\\4", "!AUTO-END", "!AUTO-F04 !LOCK! three steps right", "6 6 6"});
  s.type("\\4");
  s.run();
  EXPECT_EQ(s.screen().text(25, 16, 40), "Auto key space is locked - press any key");
  EXPECT_EQ(s.state().frame.needleStitch, 16);
  // The run ended in the wait for a key; F1 starts afresh.
  s.type("\\1");
  s.run();
  EXPECT_EQ(s.state().frame.needleStitch, 19);
  ExpectIndicatorAtRest(s);
}

TEST(AutoSession, UndefinedAutoPlayedByAnAutoIsError10) {
  Session s;
  StartWithAutos(s, {"!AUTO-F01", "6\\3 6"});
  s.type("\\1");
  s.host().AddPause();  // the auto plays "6" without a key typed
  s.host().AddPause();
  s.type("x");
  s.run();
  EXPECT_EQ(s.state().frame.needleStitch, 17);
  EXPECT_EQ(s.screen().text(1, 71, 8), "AErr: 10");
  EXPECT_EQ(s.screen().colourAt(1, 71), 12);
  EXPECT_EQ(s.host().Beeps(), 1);
  ExpectIndicatorAtRest(s);
}

TEST(AutoSession, PlaybackErrorIsShownAfterThePassAndWipedByTheNext) {
  Session s;
  StartWithAutos(s, {"!AUTO-F01", "{Q"});
  // The pass that met the error ends with the next key.
  s.type("\\1");
  s.host().AddPause();  // read and dropped by the auto's "{Q"
  s.type(" ");
  s.run();
  EXPECT_EQ(s.screen().text(1, 71, 7), "AErr: 9");
  EXPECT_EQ(s.screen().colourAt(1, 71), 12);
  s.type(" ");
  s.run();
  EXPECT_EQ(s.screen().text(1, 71, 9), std::string(9, ' '));
}

TEST(AutoSession, EmptyAutoEndsAtOnce) {
  Session s;
  StartWithAutos(s, {"!AUTO-F03 nothing yet"});
  s.type("\\3");
  s.run();
  ExpectIndicatorAtRest(s);
  EXPECT_EQ(s.screen().text(1, 71, 9), std::string(9, ' '));
}

TEST(AutoSession, CommandTailLOpensLoad) {
  Session s(Session::Options{.tail = "l"});
  s.start();
  EXPECT_EQ(s.screen().text(25, 4, 14), "Load method - ");
  EXPECT_EQ(s.screen().colourAt(25, 18), 14);
}

TEST(AutoSession, EscStopsALongLoop) {
  Session s;
  // 166 x 16 passes of a step right and back.
  StartWithAutos(s, {"!AUTO-F01 a long walk", "{S {*4 {*5 64 {@5 {@4", "8"});
  s.type("\\1");
  for (int i = 0; i < 40; ++i) s.host().AddPause();
  s.type("\\[");
  s.run();
  const ProgramState& st = s.state();
  ExpectIndicatorAtRest(s);
  EXPECT_EQ(st.frame.needleRow, 166);
  // Each auto key looks at the keyboard once: the 40 pauses last through the five keys before
  // the loops and seven passes of " 64 {@5", so the Esc comes between passes, back on 16.
  EXPECT_EQ(st.frame.needleStitch, 16);
  for (int d = 0; d <= 9; ++d) EXPECT_EQ(st.autos.loopCount[static_cast<std::size_t>(d)], 0);
}

TEST(AutoSession, AutoEntersOtherviewAndMovesByItsCounts) {
  Session s;
  StartWithAutos(s, {"!AUTO-F01", "$ \\H \\U {>12 {V100 {<5 {^7 {>1234"});
  s.type("\\1");
  s.run();
  const ProgramState& st = s.state();
  EXPECT_EQ(st.otherview.viewMode, 1);
  // The digit after three is played: "4" steps left.
  testing::ExpectNeedle(s, 1 + 12 - 5 + 123 - 1, 1 + 100 - 7);
}

TEST(AutoSession, LoadMethodAutoReadsAnotherFile) {
  Session s;
  s.folder().write("MORE.AUT", "!AUTO-F05\r\n666\r\n");
  s.start();
  s.type("LAmore\\R");
  s.run();
  EXPECT_EQ(s.state().autos.autoTexts[5], "666");
  s.type("\\5");
  s.run();
  EXPECT_EQ(s.state().frame.needleStitch, 19);
}

}  // namespace
}  // namespace vortan
