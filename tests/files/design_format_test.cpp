#include "files/design_format.hpp"

#include <gtest/gtest.h>

#include <string>

#include "files/load.hpp"
#include "files/save.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

std::string Header(int width, int length, int x, int y, int window = 15, int fore = 7, int back = 1) {
  ProgramState s;
  s.design.windowColour = window;
  s.design.foreColour = fore;
  s.design.backColour = back;
  return DesignHeaderBytes(s, width, length, x, y);
}

TEST(DesignHeader, ChecksGiveTheCodeOfTheLastFailingCheck) {
  struct Case {
    const char* what;
    std::string bytes;
    int code;
  };
  auto with = [](const std::string& bytes, std::size_t at, char value) {
    return bytes.substr(0, at) + value + bytes.substr(at + 1);
  };
  const std::string block = Header(2, 3, 10, 20);
  const std::string badSignature = with(block, 0, '?');
  const Case cases[] = {
      {"a good block", block, 0},
      {"a good whole design", Header(180, 180, 1, 1), 0},
      {"a 1 x 1 block in the last cell", Header(1, 1, 180, 180), 0},
      {"any version, reserved byte and padding", with(with(with(block, 8, 'X'), 11, 99), 25, 0), 0},
      {"signature wrong", badSignature, 999},
      {"format code 7", with(block, 10, 7), 998},
      {"signature and format code wrong", with(badSignature, 10, 7), 998},
      {"signature, format and width wrong", with(with(badSignature, 10, 7), 12, 0), 997},
      {"whole design at x 2", Header(180, 180, 2, 1), 997},
      {"whole design at y 2", Header(180, 180, 1, 2), 997},
      {"width 0", Header(0, 3, 10, 20), 997},
      {"length 181", Header(1, 181, 1, 1), 997},
      {"x 0", Header(2, 3, 0, 20), 997},
      {"y 0", Header(2, 3, 10, 0), 997},
      {"window colour 16", Header(2, 3, 10, 20, 16), 997},
      {"fore colour 16", Header(2, 3, 10, 20, 15, 16), 997},
      {"back colour 255", Header(2, 3, 10, 20, 15, 7, 255), 997},
  };
  for (const Case& c : cases) {
    const Result<DesignHeader> h = CheckDesignHeader(c.bytes, "!VORTANV");
    EXPECT_EQ(h ? 0 : h.failure().number, c.code) << c.what;
  }
}

class DesignFileTest : public ::testing::Test {
 protected:
  void SetUp() override { s.start(); }
  ProgramState& st() { return s.state(); }
  void Name(const std::string& base) { st().files.fileBaseName = base + std::string(13 - base.size(), ' '); }
  void Mark(int topStitch, int topRow, int endStitch, int endRow) {
    st().design.topMarkerSet = st().design.endMarkerSet = true;
    st().design.topMarkerStitch = topStitch;
    st().design.topMarkerRow = topRow;
    st().design.endMarkerStitch = endStitch;
    st().design.endMarkerRow = endRow;
  }
  void Pattern() {
    for (std::size_t i = 0; i < st().design.designGrid.size(); ++i)
      st().design.designGrid[i] = static_cast<char>((i * 7 + i / 180) % 16);
  }
  testing::Session s;
};

TEST_F(DesignFileTest, WorkedExampleBlockIsThirtyEightBytes) {
  st().design.windowColour = 15;
  st().design.foreColour = 7;
  st().design.backColour = 1;
  const char cells[3][2] = {{3, 4}, {5, 6}, {14, 0}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 2; ++c) SetCellColour(st().design, 10 + c, 20 + r, cells[r][c]);
  }
  Mark(10, 20, 11, 22);
  Name("EXAMPLE");
  WriteDesignFile(s.app(), 'M', st().design.designName);
  ASSERT_EQ(st().errorCode, 0);
  std::string expected = "!VORTANV20";
  for (int b : {8, 0, 2, 3, 10, 20, 15, 7, 1}) expected += static_cast<char>(b);
  expected += std::string(13, ' ');
  for (const auto& row : cells) expected.append(row, 2);
  EXPECT_EQ(s.folder().read("EXAMPLE.KD"), expected);
}

TEST_F(DesignFileTest, BlocksAndWholeDesignsComeBackAsTheyWere) {
  struct Case {
    int topStitch, topRow, endStitch, endRow;
    std::size_t size;
  };
  const Case cases[] = {
      {1, 1, 180, 180, 32432}, {10, 20, 11, 22, 38}, {180, 180, 180, 180, 33},
      {1, 90, 180, 90, 212},   {5, 1, 5, 180, 212},
  };
  for (const Case& c : cases) {
    Pattern();
    const std::string saved = st().design.designGrid;
    Mark(c.topStitch, c.topRow, c.endStitch, c.endRow);
    Name("ROUND");
    const bool whole = c.size == 32432;
    WriteDesignFile(s.app(), whole ? 'S' : 'M', st().design.designName);
    ASSERT_EQ(st().errorCode, 0);
    EXPECT_EQ(s.folder().read("ROUND.KD").size(), c.size);

    st().design.designGrid.assign(kGridCells, '\x02');
    st().design.backColour = 9;
    st().files.loadMethod = "D";
    EXPECT_EQ(LoadDesignFile(s.app()), DesignLoad::kRebuilt);
    ASSERT_EQ(st().errorCode, 0);
    EXPECT_EQ(st().design.backColour, 1) << "Design takes the colours of the file";
    for (int row = 1; row <= kGridSize; ++row) {
      for (int stitch = 1; stitch <= kGridSize; ++stitch) {
        const bool inside =
            stitch >= c.topStitch && stitch <= c.endStitch && row >= c.topRow && row <= c.endRow;
        const std::size_t i = static_cast<std::size_t>((row - 1) * kGridSize + stitch - 1);
        ASSERT_EQ(st().design.designGrid[i], inside ? saved[i] : '\x01')
            << c.size << " at " << stitch << "," << row;
      }
    }
  }
}

TEST_F(DesignFileTest, BytesAfterTheCellsAreIgnoredAndCellBytesAreTakenAsTheyStand) {
  std::string file = Header(2, 1, 1, 1) + "\x05\xC8" + "trailing bytes";
  s.folder().write("EXTRA.KD", file);
  Name("EXTRA");
  st().files.loadMethod = "D";
  EXPECT_EQ(LoadDesignFile(s.app()), DesignLoad::kRebuilt);
  EXPECT_EQ(st().errorCode, 0);
  EXPECT_EQ(st().design.designGrid.substr(0, 3), std::string("\x05\xC8\x01"));
}

TEST_F(DesignFileTest, ShortFilesFailWithEndOfFileAndChangeNothing) {
  Pattern();
  const std::string before = st().design.designGrid;
  st().design.backColour = 3;
  const std::string block = Header(2, 3, 10, 20, 15, 7, 1) + std::string(6, '\x04');
  const std::pair<const char*, std::string> cases[] = {
      {"empty file", ""},
      {"half a header", block.substr(0, 20)},
      {"one cell byte short", block.substr(0, block.size() - 1)},
      {"whole design one byte short", Header(180, 180, 1, 1) + std::string(32399, '\x04')},
  };
  for (const auto& [what, bytes] : cases) {
    for (const char* method : {"D", "M"}) {
      s.folder().write("SHORT.KD", bytes);
      Name("SHORT");
      st().files.loadMethod = method;
      st().design.designSaved = false;
      EXPECT_EQ(LoadDesignFile(s.app()), DesignLoad::kNotRead) << what << method;
      EXPECT_EQ(st().errorCode, kInputPastEnd) << what << method;
      EXPECT_EQ(st().design.designGrid, before) << what << method;
      EXPECT_FALSE(st().design.designSaved) << what << method;
      EXPECT_EQ(st().design.backColour, 3) << what << method;
    }
  }
}

}  // namespace
}  // namespace vortan
