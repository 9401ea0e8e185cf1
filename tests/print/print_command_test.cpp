#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "print/printout.hpp"
#include "print_fixture.hpp"

namespace vortan {
namespace {

using testing::kCrLf;
using testing::Session;
using testing::Times;
using testing::TypeAndRun;

// Text and colour of each piece of a row-25 prompt, from its first column.
void ExpectPieces(Session& s, int col, std::initializer_list<std::pair<int, std::string>> pieces) {
  for (const auto& [colour, text] : pieces) {
    EXPECT_EQ(s.screen().text(25, col, static_cast<int>(text.size())), text) << col;
    const std::size_t mark = text.find_first_not_of(' ');
    EXPECT_EQ(s.screen().colourAt(25, col + static_cast<int>(mark)), colour) << text;
    col += static_cast<int>(text.size());
  }
}

// Looks at the screen while the program first waits for a key, then types the keys given.
void AtFirstWait(Session& s, std::function<void()> look, const std::string& keys) {
  auto done = std::make_shared<bool>(false);
  s.host().OnIdle([&s, look, keys, done] {
    if (*done) return;
    *done = true;
    look();
    s.type(keys);
  });
}

TEST(PrintCommand, TheMenuOffersSixChoicesAndEscSendsNothing) {
  Session s;
  s.start();
  AtFirstWait(
      s,
      [&] {
        ExpectPieces(s, 6,
                     {{14, "L"},
                      {15, "eft margin, "},
                      {14, "T"},
                      {15, "ext print - '"},
                      {14, "C"},
                      {15, "olour', "},
                      {14, "D"},
                      {15, "raw, "},
                      {14, "M"},
                      {15, "ylar, "},
                      {14, "P"},
                      {15, "unch - "},
                      {14, "Esc"}});
        EXPECT_EQ(s.screen().text(7, 71, 5), "Print");
        EXPECT_EQ(s.screen().colourAt(7, 71), 10);
      },
      "\\[");
  TypeAndRun(s, "p");
  EXPECT_EQ(s.screen().colourAt(7, 71), 15);
  EXPECT_EQ(s.screen().colourAt(7, 72), 7);
  EXPECT_NE(s.screen().text(25, 6, 4), "Left");
  EXPECT_TRUE(s.printer().bytes().empty());
  EXPECT_TRUE(s.printer().jobEnds().empty());
}

TEST(PrintCommand, EscAtTheSectionOrModeQuestionSendsNothing) {
  struct Case {
    const char* keys;
    int col;
    std::initializer_list<std::pair<int, std::string>> pieces;
  };
  const Case cases[] = {
      {"PC",
       14,
       {{15, "Design section? - "},
        {14, "1"},
        {15, ", "},
        {14, "2"},
        {15, ", "},
        {14, "3"},
        {15, ", or "},
        {14, "Esc"},
        {15, " to Cancel"}}},
      {"PM", 14, {{15, "Design section? - "}}},
      {"PP", 14, {{15, "Design section? - "}}},
      {"PD",
       4,
       {{15, "Mode? - "},
        {14, "B"},
        {15, "ack colour, "},
        {14, "F"},
        {15, "ore colour, "},
        {14, "C"},
        {15, "olour, "},
        {14, "M"},
        {15, "ono, "},
        {14, "R"},
        {15, "everse, or "},
        {14, "Esc"}}},
  };
  for (const Case& c : cases) {
    Session s;
    s.start();
    // One marker alone is no block.
    s.state().design.topMarkerSet = true;
    AtFirstWait(
        s, [&] { ExpectPieces(s, c.col, c.pieces); }, "-");
    TypeAndRun(s, c.keys);
    EXPECT_TRUE(s.printer().bytes().empty()) << c.keys;
    EXPECT_EQ(s.screen().colourAt(7, 71), 15) << c.keys;
  }
}

TEST(PrintCommand, LeftMarginIsKeptUnlessAValueIsEntered) {
  Session s;
  s.start();
  AtFirstWait(
      s,
      [&] {
        // The field's cursor stands on the first place inside the brackets.
        ExpectPieces(s, 8,
                     {{15, "Left margin ["},
                      {10, "\xB1"},
                      {15, "  ] - enter value (0-99), or "},
                      {14, "Esc "},
                      {15, "to Cancel"}});
      },
      "7\\R");
  const std::pair<const char*, int> steps[] = {
      {"PL", 7}, {"PL\\R", 7}, {"PL12\\[", 7}, {"PL0\\R", 0}, {"PL99\\R", 99}};
  for (const auto& [keys, margin] : steps) {
    TypeAndRun(s, keys);
    EXPECT_EQ(s.state().printer.leftMargin, margin) << keys;
  }
  EXPECT_TRUE(s.printer().bytes().empty());
}

TEST(PrintCommand, TextPrintSendsTheTypedLineAfterTheMargin) {
  Session s;
  s.start();
  TypeAndRun(s, "PL4\\RPTabc\\[");
  EXPECT_TRUE(s.printer().bytes().empty());
  TypeAndRun(s, "PTHello, World\\R");
  EXPECT_EQ(s.printer().bytes(), "    Hello, World" + kCrLf);
  EXPECT_EQ(s.printer().jobEnds().size(), 1U);
}

TEST(PrintCommand, HoldShowsItsMessageAndAnyKeyGoesOn) {
  Session s;
  s.start();
  int holds = 0;
  s.host().OnIdle([&] {
    if (s.screen().text(25, 10, 7) != "Holding" || s.host().KeysLeft() != 0) return;
    ++holds;
    ExpectPieces(s, 10, {{15, "Holding print operation - press "}, {14, "any key"}, {15, " to continue"}});
    EXPECT_EQ(s.screen().text(25, 71, 4), "Row:");
    EXPECT_EQ(s.screen().colourAt(25, 71), 10);
    EXPECT_EQ(s.screen().text(25, 75, 5), " 150 ");
    EXPECT_EQ(s.screen().colourAt(25, 76), 10);
    s.host().AddKey("x");
  });
  TypeAndRun(s, "PM2H");
  EXPECT_EQ(holds, 1);
  const std::string& bytes = s.printer().bytes();
  EXPECT_EQ(bytes.substr(bytes.size() - 2), testing::kReset);
  EXPECT_NE(bytes.find("    001 "), std::string::npos);
}

TEST(PrintCommand, EscWhileHoldingEndsThePrintoutAfterTheRow) {
  Session s;
  s.start();
  s.host().OnIdle([&] {
    if (s.screen().text(25, 10, 7) == "Holding" && s.host().KeysLeft() == 0) s.host().AddKey("\x1b");
  });
  TypeAndRun(s, "PP1h");
  const std::string header =
      "Design Name: UNTITLED    F=H B=B   Section: 1" + std::string(13, ' ') + "Page: 1" + kCrLf;
  EXPECT_EQ(s.printer().bytes(), header + kCrLf + "150  " + Times("-", 60) + kCrLf);
  EXPECT_EQ(s.printer().jobEnds().size(), 1U);
}

TEST(PrintCommand, ThePrintingStatusLine) {
  Session s;
  s.start();
  BeginPrintingStatus(s.app());
  ShowPrintedRow(s.app(), 7);
  ExpectPieces(s, 15,
               {{15, "Printing - press "}, {14, "H"}, {15, " to Hold or "}, {14, "Esc"}, {15, " to Cancel"}});
  EXPECT_EQ(s.screen().text(25, 1, 14), std::string(14, ' '));
  EXPECT_EQ(s.screen().text(25, 71, 8), "Row: 7  ");
  EXPECT_EQ(s.screen().colourAt(25, 71), 10);
  EXPECT_EQ(s.screen().colourAt(25, 76), 10);
}

TEST(PrintCommand, AMarkedBlockShowsItsMarkersWhilePrintingAndIsPutInOrder) {
  Session s;
  s.start();
  s.markBlock(20, 100, 11, 90);
  AtFirstWait(
      s,
      [&] {
        EXPECT_EQ(s.screen().text(18, 71, 9), "Topmarker");
        EXPECT_EQ(s.screen().colourAt(18, 71), s.state().design.growthColour);
        EXPECT_EQ(s.screen().colourAt(19, 79), s.state().design.growthColour);
      },
      "D\\[");
  TypeAndRun(s, "P");
  EXPECT_EQ(s.screen().colourAt(18, 71), 15);
  EXPECT_EQ(s.screen().colourAt(18, 72), 14);
  EXPECT_EQ(s.screen().colourAt(19, 71), 15);
  EXPECT_EQ(s.screen().colourAt(19, 72), 14);
  const ProgramState& st = s.state();
  EXPECT_EQ(std::make_tuple(st.design.topMarkerStitch, st.design.topMarkerRow, st.design.endMarkerStitch,
                            st.design.endMarkerRow),
            std::make_tuple(11, 90, 20, 100));
}

}  // namespace
}  // namespace vortan
