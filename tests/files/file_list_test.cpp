#include "files/file_list.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

// Design files N000.KD, N001.KD ... in the session's folder.
void WriteDesigns(Session& s, int count) {
  for (int i = 0; i < count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "N%03d.KD", i);
    s.folder().write(name, "x");
  }
}

std::string Listed(int i) {
  char name[8];
  std::snprintf(name, sizeof name, "N%03d", i);
  return name;
}

void ExpectDrivePrompt(const ScreenReader& screen) {
  const std::string prompt = "A-Z = drive listing, \x11\xd9 = default listing, / = file type, or Esc";
  EXPECT_EQ(screen.text(25, 4, static_cast<int>(prompt.size())), prompt);
  EXPECT_EQ(screen.colourAt(25, 4), 14);
  EXPECT_EQ(screen.colourAt(25, 8), 15);
  EXPECT_EQ(screen.colourAt(25, 25), 14);
}

TEST(FileList, HeadingAndNoDesignsFoundBox) {
  Session s;
  s.start();
  Shots shots(s);
  TypeThenPause(s, "?\\R");
  s.type("/\\R");
  s.run();
  ASSERT_EQ(shots.size(), 2U);
  const ScreenReader first = shots.screen(0);
  EXPECT_EQ(first.text(21, 71, 7), "? files");
  EXPECT_EQ(first.colourAt(21, 71), 10);
  EXPECT_EQ(first.text(2, 13, 2), "\xc9\xcd");
  EXPECT_EQ(first.at(4, 57), '\xbc');
  EXPECT_EQ(first.colourAt(2, 13), 15);
  EXPECT_EQ(first.text(3, 15, 41), "LIST OF DESIGN FILES IN CURRENT DIRECTORY");
  EXPECT_EQ(first.colourAt(3, 15), 10);
  EXPECT_EQ(first.colourAt(3, 23), 15);
  EXPECT_EQ(first.colourAt(3, 30), 10);
  EXPECT_EQ(first.text(13, 21, 29), "*** No DESIGN files found ***");
  EXPECT_EQ(first.colourAt(13, 21), 15);
  EXPECT_EQ(first.at(11, 16), '\xc9');
  EXPECT_EQ(first.at(15, 54), '\xbc');
  EXPECT_EQ(first.colourAt(11, 16), 14);
  ExpectDrivePrompt(first);

  const ScreenReader second = shots.screen(1);
  EXPECT_EQ(second.text(3, 15, 41), "LIST OF  AUTO  FILES IN CURRENT DIRECTORY");
  EXPECT_EQ(second.text(13, 21, 29), "*** No  AUTO  files found ***");
}

TEST(FileList, OneNameIsShownWithoutItsExtensionInGrey) {
  Session s;
  s.folder().write("rose.kd", "x");
  s.folder().write("ROSE.AUT", "x");
  s.start();
  Shots shots(s);
  s.type("?\\R").run();
  const ScreenReader screen = shots.screen(0);
  EXPECT_EQ(screen.text(7, 7, 5), "ROSE ");
  EXPECT_EQ(screen.colourAt(7, 7), 7);
  EXPECT_EQ(screen.text(8, 7, 4), "    ");
  EXPECT_EQ(screen.text(13, 21, 7), "       ");
  ExpectDrivePrompt(screen);
}

TEST(FileList, SeventyFiveNamesFillOnePageAndAFurtherKeyFindsNoMore) {
  Session s;
  WriteDesigns(s, 75);
  s.start();
  Shots shots(s);
  TypeThenPause(s, "?\\R");
  s.type(" ").run();
  const ScreenReader full = shots.screen(0);
  for (int i = 0; i < 75; ++i) {
    EXPECT_EQ(full.text(7 + i % 15, 7 + 12 * (i / 15), 4), Listed(i)) << i;
  }
  EXPECT_EQ(full.text(25, 13, 46), "Press any key for more files, or Esc to finish");
  EXPECT_EQ(full.colourAt(25, 19), 14);
  const ScreenReader after = shots.screen(1);
  EXPECT_EQ(after.text(7, 7, 4), "    ");
  EXPECT_EQ(after.text(21, 55, 4), "    ");
  EXPECT_EQ(after.text(13, 21, 7), "       ");
  ExpectDrivePrompt(after);
}

TEST(FileList, TheSeventySixthNameOpensTheSecondPageAndEscKeepsTheFirst) {
  Session s;
  WriteDesigns(s, 76);
  s.start();
  Shots shots(s);
  TypeThenPause(s, "?\\R ");
  s.type("\\R\\[").run();
  const ScreenReader second = shots.screen(0);
  EXPECT_EQ(second.text(7, 7, 4), Listed(75));
  EXPECT_EQ(second.text(8, 7, 4), "    ");
  EXPECT_EQ(second.text(7, 19, 4), "    ");
  ExpectDrivePrompt(second);
  const ScreenReader kept = shots.screen(1);
  EXPECT_EQ(kept.text(21, 55, 4), Listed(74));
  ExpectDrivePrompt(kept);
}

TEST(FileList, TheTypeCyclesAndIsOfferedFirstTheNextTime) {
  Session s;
  s.folder().write("PIC.PCX", "x");
  s.start();
  Shots shots(s);
  s.type("?");
  for (int i = 0; i < 4; ++i) TypeThenPause(s, "/");
  TypeThenPause(s, "/\\R");
  s.type("\\[?").run();
  const char* names[] = {" AUTO ", " .PCX ", "DESIGN", " AUTO "};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(shots.screen(i).text(3, 23, 6), names[i]);
    EXPECT_EQ(shots.screen(i).colourAt(3, 24), 15);
  }
  EXPECT_EQ(shots.screen(4).text(7, 7, 3), "PIC");
  EXPECT_EQ(shots.screen(5).text(3, 15, 41), "LIST OF  .PCX  FILES IN CURRENT DIRECTORY");
  EXPECT_EQ(s.state().files.listType, "PCX");
}

TEST(FileList, ThePcxTypeListsThePicturesLoadReadsEachBaseNameOnce) {
  Session s;
  for (const char* name : {"ROSE.PCX", "rose.png", "LEAF.GIF", "STEM.BMP", "Bud.jpg", "SEED.TXT", "N1.KD"})
    s.folder().write(name, "x");
  s.start();
  s.state().files.listType = "PCX";
  s.state().files.listTypeName = " .PCX ";
  Shots shots(s);
  s.type("?\\R").run();
  const ScreenReader screen = shots.screen(0);
  const char* listed[] = {"ROSE", "LEAF", "STEM", "BUD ", "    "};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(screen.text(7 + i, 7, 4), listed[i]) << i;
}

TEST(FileList, ADriveLetterListsThatDriveAndAnUnsetOneIsReported) {
  Session s;
  s.folder().write("ROSE.KD", "x");
  s.start();
  Shots shots(s);
  TypeThenPause(s, "?C");
  TypeThenPause(s, "B");
  s.host().AddPause();  // the report drops keys typed before it
  s.type(" ").run();
  EXPECT_EQ(shots.screen(0).text(7, 7, 4), "ROSE");
  const ScreenReader reported = shots.screen(1);
  EXPECT_EQ(reported.text(25, 16, 40), "Device/drive unavailable - press any key");
  EXPECT_EQ(reported.colourAt(25, 16), 12);
  EXPECT_EQ(reported.text(7, 7, 4), "    ");
  ExpectDrivePrompt(shots.screen(2));
}

TEST(FileList, EscPutsTheDesignFrameBackExactly) {
  Session s;
  s.folder().write("ROSE.KD", "x");
  s.start();
  testing::FillPattern(s.state());
  testing::PlaceWindow(s, 40, 50, 7, 9);
  const auto before = testing::WholePage(s.console(), 0);
  s.type("?\\R\\[").run();
  testing::ExpectSamePixels(testing::WholePage(s.console(), 0), before, "page");
  testing::ExpectMenuWordAtRest(s.screen(), 21, "? files");
}

}  // namespace
}  // namespace vortan
