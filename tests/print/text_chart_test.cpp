#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print_fixture.hpp"

namespace vortan {
namespace {

using testing::kCrLf;
using testing::Session;
using testing::Times;
using testing::TypeAndRun;

const std::string kKey =
    "     A = black    E = red        I = dk grey     M = lt red\r\n"
    "     B = blue     F = magenta    J = lt blue     N = lt magenta\r\n"
    "     C = green    G = brown      K = lt green    O = yellow\r\n"
    "     D = cyan     H = lt grey    L = lt cyan     P = white\r\n";

// Answers every "Print next page?" with the key given and counts the questions.
void AnswerNextPage(Session& s, const std::string& answer, int& asked) {
  s.host().OnIdle([&s, answer, &asked] {
    if (s.screen().text(25, 6, 16) == "Print next page?" && s.host().KeysLeft() == 0) {
      ++asked;
      s.host().AddKey(answer);
    }
  });
}

std::string ColourHeader(const std::string& tail) {
  return "Design Name: UNTITLED    F=E B=B   " + tail + kCrLf + kCrLf + kKey + kCrLf;
}

TEST(TextChart, ColourChartOfSectionTwoRunsOverThreePages) {
  Session s;
  s.start();
  s.state().design.foreColour = 4;
  int asked = 0;
  AnswerNextPage(s, "Y", asked);
  TypeAndRun(s, "PC2");
  std::string expected;
  for (int page = 1; page <= 3; ++page) {
    expected += ColourHeader("Section: 2" + std::string(13, ' ') + "Page: " + std::to_string(page));
    for (int shown = 200 - 50 * page; shown > 150 - 50 * page; --shown) {
      std::string label = std::to_string(shown);
      label = std::string(3 - label.size(), '0') + label;
      expected += label + "  " + Times("b", 60) + kCrLf;
    }
  }
  EXPECT_PRINTED(s.printer().bytes(), expected);
  // No question after the last row: there is no page left to print.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(s.printer().jobEnds().size(), 1U);
}

TEST(TextChart, ColourLettersAreCapitalsForTheForeColourAndCellsAboveFifteenUseTheirLowBits) {
  Session s;
  s.start();
  s.state().design.foreColour = 4;
  s.markBlock(10, 60, 14, 60);
  SetCellColour(s.state().design, 10, 60, 4);
  SetCellColour(s.state().design, 11, 60, 0x24);  // low bits 4: the fore colour
  SetCellColour(s.state().design, 12, 60, 15);
  SetCellColour(s.state().design, 13, 60, 0xFF);
  SetCellColour(s.state().design, 14, 60, 0);
  TypeAndRun(s, "PC");
  EXPECT_PRINTED(s.printer().bytes(), ColourHeader("Stitches: 10-14      Page: 1") + "121  EEppa" + kCrLf);
}

TEST(TextChart, TheLeftMarginStandsBeforeEveryLineButTheEmptyOnes) {
  Session s;
  s.start();
  s.state().design.foreColour = 4;
  // Esc typed ahead ends the chart after its first row.
  TypeAndRun(s, "PL5\\RPC1\\[");
  const std::string m(5, ' ');
  std::string key;
  for (std::size_t at = 0; at < kKey.size();) {
    const std::size_t end = kKey.find(kCrLf, at) + 2;
    key += m + kKey.substr(at, end - at);
    at = end;
  }
  EXPECT_PRINTED(s.printer().bytes(), m + "Design Name: UNTITLED    F=E B=B   Section: 1" +
                                          std::string(13, ' ') + "Page: 1" + kCrLf + kCrLf + key + kCrLf + m +
                                          "150  " + Times("b", 60) + kCrLf);
  EXPECT_EQ(s.printer().jobEnds().size(), 1U);
}

TEST(TextChart, PunchChartRunsInMirrorOrderAndItsHeadingTurnsFromPageTwo) {
  Session s;
  s.start();
  s.markBlock(11, 31, 20, 90);
  SetCellColour(s.state().design, 20, 31, 7);
  SetCellColour(s.state().design, 13, 31, 7);
  SetCellColour(s.state().design, 11, 90, 7);
  int asked = 0;
  AnswerNextPage(s, "y", asked);
  TypeAndRun(s, "PP");
  const std::string& bytes = s.printer().bytes();
  const std::string page1 = "Design Name: UNTITLED    F=H B=B   Stitches: 11-20      Page: 1" + kCrLf +
                            kCrLf + "150  O------O--" + kCrLf + "149  ----------" + kCrLf;
  EXPECT_EQ(bytes.substr(0, page1.size()), page1);
  const std::string page2 = "Design Name: UNTITLED    F=H B=B   Stitches: 20-11      Page: 2" + kCrLf +
                            kCrLf + "100  ----------" + kCrLf;
  EXPECT_NE(bytes.find(page2), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 17), "091  ---------O" + kCrLf);
  EXPECT_EQ(asked, 1);
}

TEST(TextChart, ColourChartHeadingKeepsItsStitchOrderOnPageTwo) {
  Session s;
  s.start();
  s.markBlock(11, 31, 20, 90);
  int asked = 0;
  AnswerNextPage(s, "Y", asked);
  TypeAndRun(s, "PC");
  EXPECT_NE(s.printer().bytes().find("Stitches: 11-20      Page: 2"), std::string::npos);
}

TEST(TextChart, AnyKeyButYAtPrintNextPageEndsTheChartAfterFiftyRows) {
  Session s;
  s.start();
  int asked = 0;
  AnswerNextPage(s, "N", asked);
  TypeAndRun(s, "PP3");
  const std::string& bytes = s.printer().bytes();
  const std::string last = "101  " + Times("-", 60) + kCrLf;
  EXPECT_EQ(bytes.substr(bytes.size() - last.size()), last);
  EXPECT_EQ(bytes.find("Page: 2"), std::string::npos);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(s.printer().jobEnds().size(), 1U);
  EXPECT_EQ(s.screen().text(7, 71, 5), "Print");
  EXPECT_EQ(s.screen().colourAt(7, 72), 7);
}

TEST(TextChart, LargeBlocksAreCutToSixtyStitchesAndOneHundredFiftyRows) {
  struct Case {
    int topStitch, topRow, endStitch, endRow;
    const char* heading;
    int rows;
  };
  const Case cases[] = {
      {150, 180, 51, 1, "Stitches: 51-110", 150},  // 100 x 180, markers given end first
      {1, 161, 180, 180, "Stitches: 1-60", 20},
  };
  for (const Case& c : cases) {
    Session s;
    s.start();
    s.markBlock(c.topStitch, c.topRow, c.endStitch, c.endRow);
    int asked = 0;
    AnswerNextPage(s, "Y", asked);
    TypeAndRun(s, "PP");
    const std::string& bytes = s.printer().bytes();
    EXPECT_NE(bytes.find(c.heading), std::string::npos) << c.heading;
    int rows = 0;
    for (std::size_t at = 0; (at = bytes.find("  " + Times("-", 60) + kCrLf, at)) != std::string::npos; ++at)
      ++rows;
    EXPECT_EQ(rows, c.rows) << c.heading;
  }
}

}  // namespace
}  // namespace vortan
