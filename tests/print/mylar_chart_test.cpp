#include <gtest/gtest.h>

#include <set>
#include <string>

#include "print/print_range.hpp"
#include "print_fixture.hpp"

namespace vortan {
namespace {

using testing::Bytes;
using testing::Esc;
using testing::kCrLf;
using testing::kMicroFeed;
using testing::kMylarSpacing;
using testing::kOff;
using testing::kOn;
using testing::kPageSetup;
using testing::kReset;
using testing::Session;
using testing::Times;
using testing::TypeAndRun;

const std::string kGap = Bytes({0});

TEST(MylarChart, FourteenStitchLineHasSixGapsAndNoneAfterStitchFourteen) {
  Session s;
  s.start();
  s.markBlock(1, 100, 14, 100);
  for (int stitch : {1, 13, 14}) SetCellColour(s.state().design, stitch, 100, s.state().design.foreColour);
  TypeAndRun(s, "PM");
  // Printing order 14 .. 1; gaps after 12, 10, 8, 6, 4 and 2.
  const std::string columns = kOn + kOn + kOff + kGap + kOff + kOff + kGap + kOff + kOff + kGap + kOff +
                              kOff + kGap + kOff + kOff + kGap + kOff + kOff + kGap + kOn;
  ASSERT_EQ(columns.size(), 76U);
  const std::string expected =
      kReset + kPageSetup + kMylarSpacing + "Design Name: UNTITLED    F=H B=B  Rows: 81-81  Stitches: 1-14" +
      kCrLf + kCrLf + kCrLf + kCrLf + "081     " + Esc({'K', 76, 0}) + columns + kCrLf + kReset;
  EXPECT_PRINTED(s.printer().bytes(), expected);
  EXPECT_EQ(s.printer().jobEnds(), (std::vector<std::size_t>{expected.size()}));
}

TEST(MylarChart, LabelsAlternateAndRowSeventyFiveFeedsTwice) {
  Session s;
  s.start();
  s.markBlock(1, 74, 60, 78);
  TypeAndRun(s, "PL2\\RPM");
  const std::set<int> gapsAfter = {60, 58, 54, 52, 50, 48, 46, 44, 40, 38, 36, 34, 32,
                                   30, 26, 24, 22, 20, 18, 16, 12, 10, 8,  6,  4,  2};
  std::string columns;
  for (int stitch = 60; stitch >= 1; --stitch) columns += kOff + (gapsAfter.count(stitch) ? kGap : "");
  ASSERT_EQ(columns.size(), 326U);
  const std::string line = Esc({'K', 70, 1}) + columns + kCrLf;
  const std::string expected = kReset + kPageSetup + kMylarSpacing +
                               "  Design Name: UNTITLED    F=H B=B  Rows: 107-103  Stitches: 1-60" + kCrLf +
                               kCrLf + kCrLf + kCrLf +                          //
                               "  107     " + line +                            // row index 74
                               "      106 " + line + kMicroFeed + kMicroFeed +  // 75
                               "  105     " + line +                            // 76
                               "      104 " + line +                            // 77
                               "  103     " + line + kMicroFeed +               // 78
                               kReset;
  EXPECT_PRINTED(s.printer().bytes(), expected);
}

TEST(MylarChart, EverySectionPrintsOneHundredFiftyLinesOf326Columns) {
  for (int section = 1; section <= 3; ++section) {
    Session s;
    s.start();
    TypeAndRun(s, "PM" + std::to_string(section));
    const std::string& bytes = s.printer().bytes();
    const std::string header =
        kReset + kPageSetup + kMylarSpacing +
        "Design Name: UNTITLED    Fore-colour=H Back-colour=B   Page: " + std::to_string(section) + kCrLf +
        kCrLf + kCrLf + kCrLf;
    ASSERT_EQ(bytes.substr(0, header.size()), header) << section;
    EXPECT_EQ(bytes.substr(header.size(), 8 + 4), "150     " + Esc({'K', 70, 1})) << section;
    int lines = 0;
    int feeds = 0;
    for (std::size_t at = 0; (at = bytes.find(Esc({'K', 70, 1}), at)) != std::string::npos; at += 4) ++lines;
    for (std::size_t at = 0; (at = bytes.find(kMicroFeed, at)) != std::string::npos; at += 3) ++feeds;
    EXPECT_EQ(lines, 150) << section;
    // The 50 multiples of 3 among the row indices 31 to 180, and 75 once more.
    EXPECT_EQ(feeds, 51) << section;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), kReset) << section;
  }
}

TEST(MylarChart, EscDuringTheChartEndsItAfterTheRowWithTheClosingReset) {
  Session s;
  s.start();
  TypeAndRun(s, "PM1\\[");
  const std::string& bytes = s.printer().bytes();
  EXPECT_EQ(bytes.find(Esc({'K', 70, 1})), bytes.rfind(Esc({'K', 70, 1})));
  EXPECT_EQ(bytes.substr(bytes.size() - 4), kCrLf + kReset);
  EXPECT_EQ(s.printer().jobEnds().size(), 1U);
}

TEST(MylarChart, AnAutoSetsTheMarginAndPrintsAChart) {
  Session s;
  s.folder().write("VORTAN20.DAT", "!AUTO-F01 margin 3, mylar of section 1\r\nPL3\\RPM1\r\n");
  s.start();
  TypeAndRun(s, "\\1");
  EXPECT_EQ(s.state().printer.leftMargin, 3);
  const std::string& bytes = s.printer().bytes();
  const std::string start = kReset + kPageSetup + kMylarSpacing + "   Design Name: UNTITLED  ";
  EXPECT_EQ(bytes.substr(0, start.size()), start);
  EXPECT_NE(bytes.find(kCrLf +
                       "   "
                       "    001 " +
                       Esc({'K', 70, 1})),
            std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), kReset);
  EXPECT_EQ(s.printer().jobEnds().size(), 1U);
  EXPECT_FALSE(s.state().autos.autoPlaying);
}

}  // namespace
}  // namespace vortan
