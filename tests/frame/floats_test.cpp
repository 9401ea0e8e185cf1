#include "frame/floats.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/design_format.hpp"
#include "frame/frame_fixture.hpp"
#include "frame/knitting_view.hpp"
#include "support/run_vortan.hpp"

namespace vortan {
namespace {

using testing::RunVortan;
using testing::Session;
using testing::TempFolder;

// A row written as hexadecimal digits, one colour a stitch.
std::vector<int> Row(const std::string& digits) {
  std::vector<int> colours;
  for (char c : digits) colours.push_back(c <= '9' ? c - '0' : c - 'a' + 10);
  return colours;
}

std::string Text(const std::vector<RowFloat>& floats) {
  std::string text;
  for (const RowFloat& f : floats) {
    text += (text.empty() ? "" : " ") + std::to_string(f.colour) + ":" + std::to_string(f.length) + "@" +
            std::to_string(f.first) + "-" + std::to_string(f.last);
  }
  return text;
}

TEST(FloatRule, RunsBetweenTwoStitchesOfAColourLongerThanTheLimit) {
  const struct {
    const char* row;
    bool repeats;
    int limit;
    const char* floats;  // colour:length@first-last, offsets from 0
  } cases[] = {
      // The run after the last 0 wraps into the stitches before the first one.
      {"11110000111", true, 6, "0:7@8-3"},
      {"11110000111", false, 6, ""},
      {"11110000111", true, 7, ""},
      {"5555555555", true, 2, ""},
      // Each colour of three floats behind the other two.
      {"1222222221333333331", true, 7, "1:8@1-8 2:11@9-0 1:8@10-17 3:11@18-9"},
      // The limit's edges: 7 stitches pass, 8 do not.
      {"100000001", false, 7, ""},
      {"1000000001", false, 7, "1:8@1-8"},
      {"1001", false, 2, ""},
      {"10001", true, 2, "1:3@1-3"},
      {"10000000000000000000000000", true, 24, "1:25@1-25"},
      {"1000000000000000000000000", true, 24, ""},
      // One stitch of a colour in a repeating row: its yarn goes round to the next repeat.
      {"0001000", true, 5, "1:6@4-2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Text(LongRowFloats(Row(c.row), c.repeats, c.limit)), c.floats);
  }
}

// Bottom row (row index 180) of back colour 1 with colour 15 at the given stitches.
DesignState BottomRowWith(const std::vector<int>& stitches) {
  DesignState d;
  for (int st : stitches) SetCellColour(d, st, kGridSize, 15);
  return d;
}

TEST(FloatRule, TheRowRepeatsAtTheKnittedWidth) {
  DesignState d = BottomRowWith({1, 13, 24});
  SetCellColour(d, 24, kGridSize, 1);
  SetCellColour(d, 24, kGridSize - 1, 15);
  // The drawn part: stitches 1 to 24; the float of colour 15 from 14 wraps to stitch 24.
  std::vector<LongFloat> drawn = LongFloatsOfRow(d, KnittedRange(d), kGridSize, 7);
  ASSERT_EQ(drawn.size(), 2U);
  EXPECT_EQ(drawn[0].firstStitch, 2);
  EXPECT_EQ(drawn[0].lastStitch, 12);
  EXPECT_EQ(drawn[1].firstStitch, 14);
  EXPECT_EQ(drawn[1].lastStitch, 24);
  // A block narrower than the card: the row wraps at the block's 12 stitches.
  d.topMarkerSet = d.endMarkerSet = true;
  d.topMarkerStitch = 1;
  d.endMarkerStitch = 12;
  d.topMarkerRow = d.endMarkerRow = kGridSize;
  std::vector<LongFloat> block = LongFloats(d, KnittedRange(d), 7);
  ASSERT_EQ(block.size(), 1U);
  EXPECT_EQ(block[0].length, 11);
  EXPECT_EQ(block[0].firstStitch, 2);
  EXPECT_EQ(block[0].lastStitch, 12);
  EXPECT_EQ(FloatSummary(block, 7), "1 long float in 1 row (limit 7)");
}

// Row index 170 (shown row 11): colour 15 at stitches 1 and 10, a float of
// 8 between; the needle on stitch 5 of it.
constexpr int kFloatRow = 170;
void DrawFloatRow(Session& s) {
  s.start();
  SetCellColour(s.state().design, 1, kFloatRow, 15);
  SetCellColour(s.state().design, 10, kFloatRow, 15);
  s.state().design.foreColour = 15;
  testing::PlaceWindow(s, 1, 151, 5, kFloatRow - 150);
}

// The pixel in the middle of frame cell (stitch, row) of the window at stitch 1, row 151.
int FrameMark(Session& s, int stitch, int row) {
  const CellBox b = FrameCellBox(s.state().frame, stitch, row - 150);
  return s.console().Pixel(0, b.x1 + 8, b.y1 + 2);
}

int OtherviewMark(Session& s, int page, int stitch, int row) {
  return s.console().Pixel(page, OverviewX(stitch) + 1, OverviewY(row));
}

std::string Row25(Session& s) {
  std::string t = s.screen().text(25, 1, 80);
  return t.erase(t.find_last_not_of(' ') + 1);
}

TEST(FloatMarks, ShowInTheFrameFollowPaintsAndGoWithU) {
  Session s;
  DrawFloatRow(s);
  s.type("U");
  s.run();
  EXPECT_EQ(Row25(s), " 1 long float in 1 row (limit 7), the first in row 11 at stitches 2-9");
  for (int stitch = 1; stitch <= 11; ++stitch) {
    SCOPED_TRACE(stitch);
    // White on the blue cells under the float; the two ends and the rest stay as drawn.
    EXPECT_EQ(FrameMark(s, stitch, kFloatRow),
              stitch >= 2 && stitch <= 9 ? 15 : CellColour(s.state().design, stitch, kFloatRow));
  }
  EXPECT_EQ(OtherviewMark(s, 1, 3, kFloatRow), 1) << "the whole-design page has no marks";
  // The next key puts the status line back; painting stitch 5 white splits the float.
  s.type("5");
  s.run();
  EXPECT_EQ(Row25(s).find("long float"), std::string::npos);
  for (int stitch = 2; stitch <= 9; ++stitch)
    EXPECT_NE(FrameMark(s, stitch, kFloatRow), stitch == 5 ? 1 : 15);
  // Paint it back: the marks return; "U" takes them off.
  s.type("+");
  s.run();
  EXPECT_EQ(FrameMark(s, 3, kFloatRow), 15);
  EXPECT_EQ(FrameMark(s, 5, kFloatRow), 15) << "the mark reads inside the needle too";
  s.type("U");
  s.run();
  EXPECT_EQ(FrameMark(s, 3, kFloatRow), 1);
  EXPECT_EQ(testing::FrameArea(s.console()), testing::RebuiltFrame(s));
}

TEST(FloatMarks, ShowInOtherviewAndStayOffTheWholeDesignPage) {
  Session s;
  DrawFloatRow(s);
  // A light cell under the float takes a dark mark.
  SetCellColour(s.state().design, 4, kFloatRow, 14);
  testing::PlaceWindow(s, 1, 151, 5, kFloatRow - 150);
  s.type("OU");
  s.run();
  EXPECT_EQ(OtherviewMark(s, 0, 3, kFloatRow), 15);
  EXPECT_EQ(OtherviewMark(s, 0, 4, kFloatRow), 0);
  // The yellow's yarn goes round the repeat behind stitches 5 to 10 and 1 to 3.
  EXPECT_EQ(OtherviewMark(s, 0, 10, kFloatRow), 0);
  EXPECT_EQ(OtherviewMark(s, 0, 11, kFloatRow), 1);
  EXPECT_EQ(testing::OverviewCell(s.console(), 0, 3, kFloatRow), -1);
  // Leaving, the picture goes back to page 1 as the design is; the frame shows the marks.
  s.type("O");
  s.run();
  for (int stitch = 1; stitch <= 11; ++stitch)
    EXPECT_EQ(testing::OverviewCell(s.console(), 1, stitch, kFloatRow),
              CellColour(s.state().design, stitch, kFloatRow));
  EXPECT_EQ(FrameMark(s, 3, kFloatRow), 15);
  EXPECT_EQ(FrameMark(s, 4, kFloatRow), 0);
}

TEST(FloatMarks, TheKnittingViewNamesTheLongestFloatOfTheRow) {
  Session s;
  DrawFloatRow(s);
  s.type("G");
  s.run();
  // Ten stitches centred: L5 to R5, the float on the second to the ninth.
  EXPECT_EQ(s.screen().text(kKnitRunsHeading, 24, 19), "float 8 at L4 to R4");
  EXPECT_EQ(s.screen().colourAt(kKnitRunsHeading, 24), 12);
}

TEST(FloatMarks, TheKnittingViewNamesAFloatRoundTheRepeat) {
  Session s;
  DrawFloatRow(s);
  // One yellow stitch: its yarn goes from stitch 6 round to stitch 4, behind 9;
  // on the bed as the knitter faces it stitch 5 is on R1, the float from R2
  // round to L1.
  SetCellColour(s.state().design, 5, kFloatRow, 14);
  s.type("G");
  s.run();
  EXPECT_EQ(s.screen().text(kKnitRunsHeading, 24, 36), "float 9 at R2 to L1 round the repeat");
}

TEST(FloatMarks, TheKnittingViewSaysNothingOfShortFloats) {
  Session s;
  DrawFloatRow(s);
  s.state().floats.maxFloat = 8;
  s.type("G");
  s.run();
  EXPECT_EQ(s.screen().text(kKnitRunsHeading, 24, 19), std::string(19, ' '));
}

// A design file: back colour 1, colour 15 at (stitch, shown row).
std::string DesignFile(const std::vector<std::pair<int, int>>& cells) {
  ProgramState s;
  s.design.foreColour = 15;
  for (const auto& [stitch, row] : cells) SetCellColour(s.design, stitch, kGridSize + 1 - row, 15);
  return DesignHeaderBytes(s, kGridSize, kGridSize, 1, 1) + s.design.designGrid;
}

TEST(FloatsCommand, ListsEveryLongFloatThenTheSummary) {
  TempFolder dir;
  // Row 1: 15 at 1 and 12 (a float of 10 between, 0 round the 12 stitches);
  // row 3: 15 at 1 only: its yarn goes round the repeat behind 11 stitches.
  dir.write("TILE.KD", DesignFile({{1, 1}, {12, 1}, {1, 3}}));
  const struct {
    const char* args;
    const char* env;
    const char* output;
  } cases[] = {
      {"", "",
       "row 1 colour 15 length 10 stitches 2-11\nrow 3 colour 15 length 11 stitches 2-12\n"
       "2 long floats in 2 rows (limit 7)\n"},
      {" --max 10", "", "row 3 colour 15 length 11 stitches 2-12\n1 long float in 1 row (limit 10)\n"},
      {"", "VORTAN_MAX_FLOAT=10",
       "row 3 colour 15 length 11 stitches 2-12\n1 long float in 1 row (limit 10)\n"},
      {" --max 11", "", "0 long floats in 0 rows (limit 11)\n"},
      // Rows that repeat at 24 stitches: row 1's yarn goes round from 13 to 24.
      {" --stitches 24", "",
       "row 1 colour 15 length 10 stitches 2-11\nrow 1 colour 15 length 12 stitches 13-24\n"
       "row 3 colour 15 length 23 stitches 2-24\n3 long floats in 2 rows (limit 7)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const testing::RunResult r = RunVortan(dir.path(), c.env, std::string("--floats TILE.KD") + c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, c.output);
  }
  const testing::RunResult bad = RunVortan(dir.path(), "", "--floats TILE.KD --max 1");
  EXPECT_EQ(bad.status, 2);
}

}  // namespace
}  // namespace vortan
