#include "printer/escp_printer.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "page_blobs.hpp"

namespace vortan::test {
namespace {

const std::string kEsc = "\x1B";

// The column (from 0) and the line top of the first full block on a page.
struct Probe {
  int column = -1;
  double top = -1;
};

Probe FindBlock(const PrintedPage& page) {
  for (const Mark& mark : page.marks) {
    // A full block's top row is the one mark a whole cell wide.
    if (mark.block && std::abs(mark.width - 0.1f) < 1e-4f) {
      return {static_cast<int>(std::lround((mark.x - kHeadLeftInches) * 10)), mark.y};
    }
  }
  return {};
}

TEST(EscpPrinterTest, SkipsWhatItDoesNotPrintByItsLength) {
  struct Case {
    const char* name;
    std::string stream;
    long skipped;
    int column;  // where the block after it lands
  };
  const std::string block = "\xDB";
  const Case cases[] = {
      {"the program's own set-up",
       kEsc + "@" + kEsc + "O" + kEsc + std::string("l\0", 2) + kEsc + "Q\x50" + kEsc + "8" + kEsc + "A\x05" +
           block,
       0, 0},
      {"bold", kEsc + "E" + block, 1, 0},
      {"master select", kEsc + "!\x38" + block, 1, 0},
      {"a 24-pin image", kEsc + "*\x27\x02" + std::string(1, '\0') + std::string(6, '\xDB') + block, 1, 0},
      {"an extended command", kEsc + "(U\x01" + std::string(1, '\0') + "\x0A" + block, 1, 0},
      {"nine-pin graphics", kEsc + "^" + std::string("\0\x02\0", 3) + std::string(4, '\xDB') + block, 1, 0},
      {"vertical tabs", kEsc + "B\x01\x02" + std::string(1, '\0') + block, 1, 0},
      {"horizontal tabs", kEsc + "D\x08\x10" + std::string(1, '\0') + block, 1, 0},
      {"page length in lines", kEsc + "C\x42" + block, 1, 0},
      {"page length in inches", kEsc + std::string("C\0\x0B", 3) + block, 1, 0},
      {"user characters", kEsc + std::string("&\0AB", 4) + std::string(24, '\xDB') + block, 1, 0},
      {"an unknown letter: the ESC alone", kEsc + "z" + block, 1, 1},
      {"shift out", "\x0E" + block, 1, 0},
      {"a ribbon that is not there", kEsc + "r\x09" + block, 1, 0},
      {"a left margin past the right one", kEsc + "l\x50" + block, 1, 0},
      {"a bit image of no columns", kEsc + std::string("K\0\0", 3) + block, 0, 0},
  };
  for (const Case& c : cases) {
    EscpPrinter printer(TestGlyphs(), kTestPaper);
    printer.Feed(c.stream);
    EXPECT_EQ(printer.skipped(), c.skipped) << c.name;
    const auto pages = printer.TakePages();
    EXPECT_EQ(FindBlock(pages.at(0)).column, c.column) << c.name;
  }
}

TEST(EscpPrinterTest, RightMarginWrapsTextAndDropsImageColumns) {
  // With the right margin at column 5 the sixth block goes to the next line.
  const auto wrapped = Print(kEsc + "Q\x05" + std::string(6, '\xDB'));
  ASSERT_EQ(wrapped.size(), 1u);
  int lastColumn = -1;
  double lastTop = 0;
  for (const Mark& mark : wrapped[0].marks) {
    lastColumn = static_cast<int>((mark.x - kHeadLeftInches) * 10 + 1e-4);
    lastTop = mark.y;
  }
  EXPECT_EQ(lastColumn, 0);
  EXPECT_NEAR(lastTop, kTopOfFormInches + 1.0 / 6 + 7.0 / 72, 1e-5);
  // 40 columns at 60 dpi reach past the half inch margin: only 30 print.
  const auto image =
      FindBlobs(Picture(kEsc + "Q\x05" + kEsc + "K\x28" + std::string(1, '\0') + std::string(40, '\x80')));
  EXPECT_EQ(image.size(), 30u);
}

TEST(EscpPrinterTest, PagesFollowTheContinuousPaper) {
  const double sheet = kTestPaper.height;
  struct Case {
    const char* name;
    std::string stream;
    std::size_t pages;
  };
  const Case cases[] = {
      {"nothing printed", "", 1},
      {"a line and a form feed", "\xDB\r\n\f", 1},
      {"two form feeds", "\f\f", 2},
      {"a form feed, then text", "\xDB\f\xDB", 2},
      {"line feeds past the bottom without ink", std::string(20, '\n'), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Print(c.stream).size(), c.pages) << c.name;

  // After a form feed the next page starts at the top of form again.
  const auto fed = Print("\xDB\r\n\f\xDB");
  EXPECT_NEAR(FindBlock(fed.at(1)).top, kTopOfFormInches, 1e-5);
  // Nine lines of 1/6 inch down, a block 8/72 inch high would reach into the
  // foot of the 2-inch sheet: the sheets are cut between lines, so it starts
  // the next sheet at the top of form, whole, and the next line keeps its spacing.
  const auto moved = Print(std::string(8, '\n') + "\xDB\n\xDB\n\xDB");
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_NEAR(FindBlock(moved[0]).top, kTopOfFormInches + 8.0 / 6, 1e-5);
  double lowest = 0;
  for (const Mark& mark : moved[0].marks) lowest = std::max<double>(lowest, mark.y + mark.height);
  EXPECT_LE(lowest, sheet - kSheetFootInches + 1e-5);
  std::vector<double> tops;
  for (const Mark& mark : moved[1].marks) {
    if (mark.block && std::abs(mark.width - 0.1f) < 1e-4f && (tops.empty() || mark.y > tops.back() + 0.12))
      tops.push_back(mark.y);
  }
  ASSERT_EQ(tops.size(), 2u);
  EXPECT_NEAR(tops[0], kTopOfFormInches, 1e-5);
  EXPECT_NEAR(tops[1] - tops[0], 1.0 / 6, 1e-5);
}

TEST(EscpPrinterTest, MarksFarDownTheRollStayOnTheirOwnSheet) {
  // Far down the roll a float position is coarser than a pin's edge,
  // which once put glyph rows below a perforation onto the sheet above it.
  std::string stream;
  for (int i = 0; i < 9000; ++i) stream += kEsc + "J\xFF";
  for (int step = 0; step < 60000; ++step) stream += kEsc + "J\x01\r\xDB";
  const auto pages = Print(stream, kA4Paper);
  ASSERT_GT(pages.size(), 900u);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (const Mark& mark : pages[p].marks) {
      ASSERT_TRUE(mark.block);
      ASSERT_LE(mark.y, kA4Paper.height + 1e-5) << "page " << p + 1;
      ASSERT_GE(mark.y + mark.height, -1e-5) << "page " << p + 1;
    }
  }
}

TEST(EscpPrinterTest, StaysBoundedOnEndlessFeedsAndCutStreams) {
  EscpPrinter feeds(TestGlyphs(), kTestPaper);
  for (int i = 0; i < 5000; ++i) feeds.Feed("\xDB\f" + kEsc + "A\xFF\n\n\n");
  EXPECT_EQ(feeds.PageCount(), EscpPrinter::kMaxPages);
  EXPECT_GT(feeds.dropped(), 0);
  EXPECT_EQ(feeds.TakePages().size(), static_cast<std::size_t>(EscpPrinter::kMaxPages));

  // A bit image cut short still shows the columns that came.
  const auto cut = FindBlobs(Picture(kEsc + "K\xFF\xFF\x80\x80"));
  EXPECT_EQ(cut.size(), 2u);
  for (const std::string& stream : {kEsc, kEsc + "K\x05", kEsc + "(", kEsc + "B\x01", kEsc + "C"}) {
    EXPECT_EQ(Print(stream).size(), 1u);
  }
}

}  // namespace
}  // namespace vortan::test
