#include "files/load.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/design_format.hpp"
#include "frame/scroll.hpp"
#include "support/expectations.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

std::string Header(int width, int length, int x, int y, int window, int fore, int back) {
  ProgramState s;
  s.design.windowColour = window;
  s.design.foreColour = fore;
  s.design.backColour = back;
  return DesignHeaderBytes(s, width, length, x, y);
}

// A block whose cell in file row i, column c has the colour (i + c) % 16.
std::string BlockFile(int width, int length, int x, int y, int window = 14, int fore = 2, int back = 5) {
  std::string file = Header(width, length, x, y, window, fore, back);
  for (int i = 0; i < length; ++i) {
    for (int c = 0; c < width; ++c) file += static_cast<char>((i + c) % 16);
  }
  return file;
}

// Blanks the bottom line of the whole-design page, which start-up wrote.
void BlankPageOneBottomLine(Console& con) {
  con.SetPages(1, 0);
  con.MoveTextCursor(25, 1);
  con.PrintText(std::string(79, ' '));
  con.SetPages(0, 0);
}

// The colour of a cell on the whole-design page.
int OverviewPixel(const testing::Session& s, int page, int stitch, int row) {
  return const_cast<testing::Session&>(s).console().Pixel(page, 6 + (stitch - 1) * 3, 5 + row);
}

class LoadTest : public ::testing::Test {
 protected:
  void SetUp() override { s.start(); }
  ProgramState& st() { return s.state(); }
  std::string Row25(int col, const std::string& text, int page = -1) {
    return s.screen(page).text(25, col, static_cast<int>(text.size()));
  }
  testing::Session s;
};

TEST_F(LoadTest, DesignOfABlockPutsItBackAtItsPlaceOnItsBackColour) {
  s.folder().write("BLOCK.KD", BlockFile(2, 3, 10, 20));
  s.type("LD\\BBLOCK\\R").run();
  for (int row = 1; row <= kGridSize; ++row) {
    for (int stitch = 1; stitch <= kGridSize; ++stitch) {
      const bool inside = stitch >= 10 && stitch <= 11 && row >= 20 && row <= 22;
      ASSERT_EQ(CellColour(st().design, stitch, row), inside ? (row - 20 + stitch - 10) % 16 : 5)
          << stitch << "," << row;
    }
  }
  EXPECT_EQ(st().design.windowColour, 14);
  EXPECT_EQ(st().design.foreColour, 2);
  EXPECT_EQ(st().design.backColour, 5);
  EXPECT_EQ(st().design.designName, "BLOCK     ");
  EXPECT_TRUE(st().design.designSaved);
  EXPECT_EQ(OverviewPixel(s, 1, 11, 22), 3);
  EXPECT_EQ(OverviewPixel(s, 1, 100, 100), 5);
  EXPECT_EQ(Row25(23, "Press any key to continue", 1), "Press any key to continue");
  EXPECT_EQ(Row25(4, "Row:"), "Row:");
  testing::ExpectMenuWordAtRest(s.screen(), 4, "Load");
}

TEST_F(LoadTest, MergeIsClippedAtTheNeedleAndEveryRowUsesItsWholeWidth) {
  s.folder().write("MERGE.KD", BlockFile(10, 20, 3, 4));
  PlaceNeedle(st().frame, 175, 170);
  st().design.designName = "ROSE      ";
  s.type("LM\\BMERGE\\R").run();
  for (int row = 1; row <= kGridSize; ++row) {
    for (int stitch = 1; stitch <= kGridSize; ++stitch) {
      const bool inside = stitch >= 175 && row >= 170;
      ASSERT_EQ(CellColour(st().design, stitch, row), inside ? (row - 170 + stitch - 175) % 16 : 1)
          << stitch << "," << row;
    }
  }
  EXPECT_EQ(st().design.designName, "ROSE      ") << "Merge never renames";
  EXPECT_FALSE(st().design.designSaved);
  EXPECT_EQ(st().design.foreColour, 7) << "Merge keeps the colours";
  EXPECT_EQ(st().design.backColour, 1);
}

TEST_F(LoadTest, MergeOfAWholeDesignReplacesItAndCountsAsSaved) {
  s.folder().write("WHOLE.KD", Header(180, 180, 1, 1, 3, 3, 3) + std::string(kGridCells, '\x06'));
  st().design.designSaved = false;
  st().design.designName = "ROSE      ";
  s.type("LMN\\BWHOLE\\R").run();
  EXPECT_EQ(st().design.designGrid, std::string(kGridCells, '\x06'));
  EXPECT_EQ(st().design.designName, "ROSE      ");
  EXPECT_TRUE(st().design.designSaved);
  EXPECT_EQ(st().design.windowColour, 15);
  EXPECT_EQ(st().design.foreColour, 7);
}

TEST_F(LoadTest, NamePromptOffersTheDesignName) {
  st().design.designName = "ROSE      ";
  s.type("LD").run();
  EXPECT_EQ(Row25(5, "Load"), "Load");
  EXPECT_EQ(Row25(10, "ROSE\xb1      - type name then press Enter, or Esc to Cancel"),
            "ROSE\xb1      - type name then press Enter, or Esc to Cancel");
  EXPECT_EQ(s.screen().colourAt(25, 10), 10);
  EXPECT_EQ(s.screen().colourAt(25, 44), 14);
}

TEST_F(LoadTest, EnterAtTheNamePromptLoadsTheDesignNamesFile) {
  s.folder().write("ROSE.KD", BlockFile(1, 1, 1, 1, 15, 7, 9));
  st().design.designName = "ROSE      ";
  s.type("LDX\\R").run();
  EXPECT_EQ(CellColour(st().design, 2, 1), 9) << "a letter at the prompt does nothing; Enter loads ROSE.KD";
  EXPECT_EQ(st().design.designName, "ROSE      ");
}

TEST_F(LoadTest, ANameWithADriveIgnoresTheDesignFolder) {
  s.folder().write("ROSE.KD", BlockFile(1, 1, 1, 1, 15, 7, 9));
  st().files.designPath = "NOSUCH\\";
  s.type("LD\\BC:ROSE\\R").run();
  EXPECT_EQ(CellColour(st().design, 2, 1), 9);
  EXPECT_EQ(st().design.designName, "C:ROSE    ");
}

TEST_F(LoadTest, HostNamesOfAnotherCaseAreFound) {
  std::filesystem::create_directory(s.folder().file("designs"));
  s.folder().write("designs/rose.kd", BlockFile(1, 1, 1, 1, 15, 7, 9));
  st().files.designPath = "DESIGNS\\";
  s.type("LD\\BROSE\\R").run();
  EXPECT_EQ(CellColour(st().design, 2, 1), 9);
}

TEST_F(LoadTest, RefusedFilesAreReportedAndLeaveTheDesign) {
  std::string wrongSignature = BlockFile(1, 1, 1, 1);
  wrongSignature[0] = '?';
  std::string wrongFormat = BlockFile(1, 1, 1, 1);
  wrongFormat[10] = 7;
  struct Case {
    const char* what;
    std::string bytes;  // empty: no file
    int column;
    const char* message;
  };
  const Case cases[] = {
      {"no file", "", 21, "File not found"},
      {"not a design file", wrongSignature, 14, "File is not in VORTAN format"},
      {"another format", wrongFormat, 7, "File is not in uncompressed VORTAN format"},
      {"a block off the grid", BlockFile(2, 1, 180, 1), 2,
       "Invalid x, y, width, length, or colour data in file"},
      {"shorter than its header", BlockFile(1, 1, 1, 1).substr(0, 10), 12, "Corrupted file - size too small"},
  };
  for (const Case& c : cases) {
    testing::Session t;
    t.start();
    if (!c.bytes.empty()) t.folder().write("ROSE.KD", c.bytes);
    t.state().design.designName = "ROSE      ";
    SetCellColour(t.state().design, 1, 1, 12);
    const std::string before = t.state().design.designGrid;
    t.type("LD\\R").run();
    EXPECT_EQ(t.screen().text(25, c.column, static_cast<int>(std::string(c.message).size())), c.message)
        << c.what;
    EXPECT_EQ(t.screen().colourAt(25, c.column), 12) << c.what;
    EXPECT_EQ(t.state().design.designGrid, before) << c.what;
    EXPECT_EQ(t.state().design.foreColour, 7) << c.what;
  }
}

TEST_F(LoadTest, AFolderInsteadOfAFileIsRefused) {
  std::filesystem::create_directory(s.folder().file("ROSE.KD"));
  st().design.designName = "ROSE      ";
  s.type("LD\\R").run();
  EXPECT_EQ(Row25(5, "Disc or file with same name is write protected"),
            "Disc or file with same name is write protected");
}

TEST_F(LoadTest, AFileThatEndsEarlyChangesNothing) {
  const std::string block = BlockFile(4, 4, 20, 20, 14, 2, 5);
  const std::string whole = Header(180, 180, 1, 1, 3, 3, 3) + std::string(kGridCells, '\x06');
  struct Case {
    const char* keys;
    std::string bytes;
  };
  const Case cases[] = {
      {"LMN\\BSHORT\\R", block.substr(0, block.size() - 1)},
      {"LDN\\BSHORT\\R", block.substr(0, block.size() - 1)},
      {"LMN\\BSHORT\\R", whole.substr(0, whole.size() - 1)},
      {"LDN\\BSHORT\\R", whole.substr(0, 40)},
  };
  for (const Case& c : cases) {
    testing::Session t;
    t.start();
    t.folder().write("SHORT.KD", c.bytes);
    t.state().design.designName = "ROSE      ";
    t.state().design.designSaved = false;
    SetCellColour(t.state().design, 25, 25, 12);
    const std::string before = t.state().design.designGrid;
    const int pagePixel = OverviewPixel(t, 1, 25, 25);
    bool reported = false;
    t.host().OnIdle([&] { reported |= t.screen().text(25, 12, 31) == "Corrupted file - size too small"; });
    t.type(c.keys);
    t.host().AddPause();  // dropped by the report
    t.host().AddPause();  // the wait that shows it
    t.type(" ").run();
    EXPECT_TRUE(reported) << c.keys;
    EXPECT_EQ(t.state().design.designGrid, before) << c.keys;
    EXPECT_EQ(t.state().design.designName, "ROSE      ") << c.keys << ": not the failed file's name";
    EXPECT_FALSE(t.state().design.designSaved) << c.keys << ": Quit still offers to save";
    EXPECT_EQ(t.state().design.foreColour, 7) << c.keys;
    EXPECT_EQ(OverviewPixel(t, 1, 25, 25), pagePixel) << c.keys << ": the whole-design page is left alone";
    EXPECT_EQ(t.screen().text(25, 4, 4), "Row:") << c.keys;
  }
}

TEST_F(LoadTest, CancellingLoadsNothing) {
  struct Case {
    const char* keys;
    bool bottomLine;
  };
  for (const Case c : {Case{"L\\[", false}, Case{"LD\\[", true}, Case{"LP\\[", true}, Case{"LA\\R", true}}) {
    testing::Session t;
    t.start();
    const std::string before = t.state().design.designGrid;
    BlankPageOneBottomLine(t.console());
    t.type(c.keys).run();
    EXPECT_EQ(t.state().design.designGrid, before) << c.keys;
    EXPECT_EQ(t.screen(1).text(25, 23, 25) == "Press any key to continue", c.bottomLine) << c.keys;
    EXPECT_EQ(t.screen().text(25, 4, 4), "Row:") << c.keys;
    SCOPED_TRACE(c.keys);
    testing::ExpectMenuWordAtRest(t.screen(), 4, "Load");
  }
}

TEST_F(LoadTest, OnlyTheDesignMethodsOfferToSaveFirst) {
  st().design.designSaved = false;
  s.type("LA").run();
  EXPECT_EQ(Row25(18, "- type .AUT name then press Enter"), "- type .AUT name then press Enter");

  testing::Session t;
  t.start();
  t.state().design.designSaved = false;
  t.type("LD").run();
  EXPECT_EQ(t.screen().text(25, 4, 32), "Whole design has not been saved ");
  EXPECT_EQ(t.screen().colourAt(4, 71), 12) << "the menu word warns of unsaved changes";
}

TEST_F(LoadTest, APcxPictureKeepsTheNameAndTheSavedFlag) {
  std::string pcx(128, '\0');
  pcx[0] = 10;
  pcx[3] = 8;
  pcx[8] = 1;  // 2 x 1 pixels, 2 bytes per line
  pcx[66] = 2;
  s.folder().write("PIC.PCX", pcx + "\x0B\x0C");
  st().design.designName = "ROSE      ";
  st().design.designSaved = false;
  s.type("LPNPIC\\R").run();
  EXPECT_EQ(CellColour(st().design, 1, 1), 11);
  EXPECT_EQ(CellColour(st().design, 2, 1), 12);
  EXPECT_EQ(OverviewPixel(s, 1, 2, 1), 12);
  EXPECT_EQ(st().design.designName, "ROSE      ");
  EXPECT_FALSE(st().design.designSaved);
}

TEST_F(LoadTest, RebuildDrawsTheOtherviewPictureOnTheShownPage) {
  for (int stitch = 1; stitch <= kGridSize; ++stitch) SetCellColour(st().design, stitch, 40, stitch % 16);
  st().otherview.viewMode = 1;
  RebuildAfterLoad(s.app());
  EXPECT_EQ(OverviewPixel(s, 0, 7, 40), 7);
  EXPECT_EQ(OverviewPixel(s, 0, 7, 41), 1);
  EXPECT_EQ(OverviewPixel(s, 1, 7, 40), 7);
}

}  // namespace
}  // namespace vortan
