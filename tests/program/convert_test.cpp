#include <gtest/gtest.h>
#include <stb_image.h>

#include <string>

#include "files/design_format.hpp"
#include "files/picture_fixtures.hpp"
#include "files/picture_formats.hpp"
#include "program/convert_command.hpp"
#include "program/pattern_design.hpp"
#include "support/run_vortan.hpp"

namespace vortan {
namespace {

using testing::RunVortan;
using testing::Session;

TEST(Convert, DesignToPngAndBackGivesTheSameCells) {
  testing::TempFolder dir;
  dir.write("rose.kd", testing::PatternDesign());
  for (const char* cell : {"1", "3", "8"}) {
    SCOPED_TRACE(cell);
    ASSERT_EQ(RunVortan(dir.path(), "", std::string("--convert rose.kd rose.png --cell ") + cell).status, 0);
    ASSERT_EQ(RunVortan(dir.path(), "", "--convert rose.png back.kd").status, 0);
    EXPECT_EQ(dir.read("back.kd").substr(kDesignHeaderSize),
              testing::PatternDesign().substr(kDesignHeaderSize));
  }
  ASSERT_EQ(RunVortan(dir.path(), "", "--convert rose.kd copy.KD").status, 0);
  EXPECT_EQ(dir.read("copy.KD"), testing::PatternDesign()) << "cells and colours as Save writes them";
}

TEST(Convert, PngShowsEachCellAsABlockOfItsColourWithAnOptionalGrid) {
  testing::TempFolder dir;
  dir.write("rose.kd", testing::PatternDesign());
  ASSERT_EQ(RunVortan(dir.path(), "", "--convert rose.kd rose.png --cell 4 --grid").status, 0);
  const std::string png = dir.read("rose.png");
  int w = 0, h = 0, n = 0;
  stbi_uc* p = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                     static_cast<int>(png.size()), &w, &h, &n, 3);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(w, 720);
  ASSERT_EQ(h, 720);
  auto rgb = [&](int x, int y) {
    const stbi_uc* q = p + (static_cast<std::size_t>(y) * w + x) * 3;
    return static_cast<std::uint32_t>(q[0]) << 16 | static_cast<std::uint32_t>(q[1]) << 8 | q[2];
  };
  for (int row = 1; row <= kGridSize; row += 13) {
    for (int stitch = 1; stitch <= kGridSize; stitch += 7)
      ASSERT_EQ(rgb((stitch - 1) * 4 + 2, (row - 1) * 4 + 2), testing::kStandard[(stitch * 3 + row * 5) % 16])
          << stitch << "," << row;
  }
  // Lines after every 10 stitches from the left and every 10 rows from the bottom.
  EXPECT_EQ(rgb(40, 1), 0x808080u);
  EXPECT_EQ(rgb(41, 1), testing::kStandard[(11 * 3 + 5) % 16]);
  EXPECT_EQ(rgb(1, 170 * 4), 0x808080u);
  EXPECT_EQ(rgb(1, 170 * 4 - 1), testing::kStandard[(3 + 170 * 5) % 16]);
  stbi_image_free(p);
}

TEST(Convert, PicturesAndPcxGiveWhatLoadingAndSavingGive) {
  Session s;
  s.start();
  const std::string photo =
      testing::RgbPng(300, 200, [](int x, int y) { return 0xFF000000u | (x * 0x010203u + y * 0x030100u); });
  s.folder().write("PHOTO.PNG", photo);
  std::string pcx(128, '\0');
  pcx[0] = 10;
  pcx[3] = 8;
  pcx[8] = 2;  // 3 x 1 pixels
  pcx[66] = 3;
  s.folder().write("LEAF.PCX", pcx + "\x05\x06\x07");
  s.type("LPPHOTO\\RS\\BPHOTO\\R").run();
  ASSERT_TRUE(s.folder().exists("PHOTO.KD"));
  ASSERT_EQ(RunVortan(s.folder().path(), "", "--convert PHOTO.PNG batch.kd").status, 0);
  EXPECT_EQ(s.folder().read("batch.kd"), s.folder().read("PHOTO.KD"));

  ASSERT_EQ(RunVortan(s.folder().path(), "", "--convert LEAF.PCX leaf.kd").status, 0);
  const std::string leaf = s.folder().read("leaf.kd");
  EXPECT_EQ(leaf.substr(kDesignHeaderSize, 4), "\x05\x06\x07\x01") << "the rest keeps the start colour";
}

TEST(Convert, ABlockFileComesBackOnItsBackColourAtItsPlace) {
  testing::TempFolder dir;
  ProgramState block;
  block.design.backColour = 5;
  dir.write("block.kd", DesignHeaderBytes(block, 2, 3, 10, 20) + std::string("\x01\x02\x03\x04\x05\x06", 6));
  ASSERT_EQ(RunVortan(dir.path(), "", "--convert block.kd whole.kd").status, 0);
  std::string cells(kGridCells, '\x05');
  for (int i = 0; i < 3; ++i) {
    cells[static_cast<std::size_t>((20 + i - 1) * kGridSize + 9)] = static_cast<char>(2 * i + 1);
    cells[static_cast<std::size_t>((20 + i - 1) * kGridSize + 10)] = static_cast<char>(2 * i + 2);
  }
  EXPECT_EQ(dir.read("whole.kd"), DesignHeaderBytes(block, kGridSize, kGridSize, 1, 1) + cells);
}

TEST(Convert, APictureTakesOnlyTheListedColoursAndTheForeAndBackGiven) {
  testing::TempFolder dir;
  dir.write("grad.png", testing::RgbPng(180, 180, [](int x, int y) {
              return 0xFF000000u | (static_cast<std::uint32_t>(x * 255 / 179) * 0x010000u +
                                    static_cast<std::uint32_t>(y * 255 / 179) * 0x000101u);
            }));
  ASSERT_EQ(RunVortan(dir.path(), "", "--convert grad.png all.kd").status, 0);
  const testing::RunResult r =
      RunVortan(dir.path(), "", "--convert grad.png two.kd --colours 15,0 --fore 4 --back 15");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string all = dir.read("all.kd"), two = dir.read("two.kd");
  ProgramState defaults, given;
  given.design.foreColour = 4;
  given.design.backColour = 15;
  EXPECT_EQ(all.substr(0, kDesignHeaderSize), DesignHeaderBytes(defaults, kGridSize, kGridSize, 1, 1));
  EXPECT_EQ(two.substr(0, kDesignHeaderSize), DesignHeaderBytes(given, kGridSize, kGridSize, 1, 1));
  int black = 0, white = 0, others = 0;
  for (std::size_t i = kDesignHeaderSize; i < two.size(); ++i)
    (two[i] == 0 ? black : two[i] == 15 ? white : others)++;
  EXPECT_EQ(others, 0);
  EXPECT_GT(black, 1000);
  EXPECT_GT(white, 1000);
  EXPECT_NE(all.find('\x0C'), std::string::npos) << "without the list a gradient takes other colours too";

  // The chart printed from the picture marks the fore colour given.
  ASSERT_EQ(RunVortan(dir.path(), "", "--print two.kd mylar two.prn").status, 0);
  ASSERT_EQ(RunVortan(dir.path(), "", "--print grad.png mylar grad.prn --fore 0 --back 15").status, 0);
  EXPECT_NE(dir.read("two.prn").find("Fore-colour=E Back-colour=P"), std::string::npos);
  EXPECT_NE(dir.read("grad.prn").find("Fore-colour=A Back-colour=P"), std::string::npos);
}

TEST(Convert, APictureSmallerThanTheGridLeavesTheRestInTheBackColour) {
  testing::TempFolder dir;
  // A wide two-yarn picture: black stripes on white, 180 x 118 cells.
  dir.write("rose.png",
            testing::RgbPng(180, 118, [](int x, int) { return x % 6 < 3 ? 0xFF000000u : 0xFFFFFFFFu; }));
  const testing::RunResult r =
      RunVortan(dir.path(), "", "--convert rose.png rose.kd --colours 0,15 --fore 0 --back 15");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string cells = dir.read("rose.kd").substr(kDesignHeaderSize);
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(kGridCells));
  int black = 0, white = 0, others = 0;
  for (char c : cells) (c == 0 ? black : c == 15 ? white : others)++;
  EXPECT_EQ(others, 0) << "no cell keeps the start colour";
  EXPECT_EQ(black, 118 * 90);
  EXPECT_EQ(white, kGridCells - 118 * 90);
}

TEST(Convert, FailuresGiveOneLineAndExitOne) {
  testing::TempFolder dir;
  dir.write("junk.png", "not a picture at all");
  dir.write("rose.kd", testing::PatternDesign());
  dir.write("bad.kd", "!VORTANV20\x07");
  const struct {
    const char* args;
    std::string message;
  } cases[] = {
      {"--convert missing.png x.kd", "vortan: missing.png: cannot be read\n"},
      {"--convert junk.png x.kd", "vortan: junk.png: not a design file, " + FormatNames() + "\n"},
      {"--convert bad.kd x.kd", "vortan: bad.kd: Corrupted file - size too small\n"},
      {"--convert rose.kd x.txt", "vortan: x.txt: the output must end in .KD or .PNG\n"},
      {"--convert rose.kd nofolder/x.kd", "vortan: nofolder/x.kd: cannot be written\n"},
  };
  const struct {
    const char* args;
    const char* message;
  } optionCases[] = {
      {"--convert rose.kd x.png --cell 0", "vortan: --cell 0: takes 1 to 32 (see vortan --help)\n"},
      {"--convert rose.kd x.png --fore 3", "vortan: --fore 3: goes with a .KD output (see vortan --help)\n"},
  };
  for (const auto& c : cases) {
    const testing::RunResult r = RunVortan(dir.path(), "", c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.output, c.message) << c.args;
  }
  // Values the options themselves refuse are option errors.
  for (const auto& c : optionCases) {
    const testing::RunResult r = RunVortan(dir.path(), "", c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.output, c.message) << c.args;
  }
  EXPECT_FALSE(dir.exists("x.kd"));
  EXPECT_EQ(RunVortan(dir.path(), "", "--convert rose.kd").status, 2) << "a usage fault";
  for (const char* list : {"16", "1,,2", "3,", "red", "-1"}) {
    EXPECT_EQ(RunVortan(dir.path(), "", std::string("--convert rose.kd x.kd --colours ") + list).status, 2)
        << list;
  }
  EXPECT_EQ(RunVortan(dir.path(), "", "--convert rose.kd x.kd --fore 16").status, 2);
}

}  // namespace
}  // namespace vortan
