// Pictures within bounds: bombs refused before they cost, JPEGs decoded at
// the scale the cells need, and the picture shown where it came in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "files/jpeg_reader.hpp"
#include "files/picture_fixtures.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

class PictureBoundsTest : public ::testing::Test {
 protected:
  void SetUp() override { s.start(); }
  // Load, PCX method, the name typed, Enter.
  void LoadPicture(const std::string& name) {
    s.type(std::string("LP") + (!s.state().design.designSaved ? "N" : "") + name + "\\R").run();
  }
  testing::Session s;
};

TEST_F(PictureBoundsTest, BombsAreRefusedForMemoryAndChangeNothing) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* name;
  } cases[] = {
      {"a progressive JPEG repeating its last scan", testing::ScanBombJpeg(64, 64, 200), "SCANS.JPG"},
      {"a progressive JPEG of a valid scan for each coefficient",
       testing::LibJpeg(
           64, 64, [](int x, int y) { return static_cast<std::uint32_t>(x ^ y) * 0x030303u; },
           testing::Progression::kEveryCoefficient),
       "VALID.JPG"},
      {"a 16-bit RGBA PNG that decodes to more than the budget", testing::DeepPng(4100, 4100), "DEEP.PNG"},
  };
  s.state().design.designGrid.assign(kGridCells, '\x05');
  s.state().design.designSaved = true;
  for (const Case& c : cases) {
    s.folder().write(c.name, c.bytes);
    EXPECT_LT(c.bytes.size(), 1u << 20) << c.what << ": a small file";
    LoadPicture(std::string(c.name).substr(0, std::string(c.name).find('.')));
    EXPECT_NE(s.screen().text(25, 1, 80).find("Not enough memory for operation"), std::string::npos)
        << c.what;
    EXPECT_EQ(s.state().design.designGrid, std::string(kGridCells, '\x05')) << c.what;
    EXPECT_TRUE(s.state().design.designSaved) << c.what;
    s.type("\\E").run();
  }
  // The standard progression of the same size loads.
  s.folder().write("PLAIN.JPG",
                   testing::LibJpeg(
                       64, 64, [](int, int) { return 0xFFFFFFu; }, testing::Progression::kLibjpegScript));
  LoadPicture("PLAIN");
  EXPECT_EQ(CellColour(s.state().design, 64, 64), 15);
}

// Colours that change smoothly, with detail finer than a cell.
std::uint32_t Photo(int x, int y) {
  const auto channel = [](double v) { return static_cast<std::uint32_t>(std::lround(127.5 + 120 * v)); };
  return channel(std::sin(x / 37.0)) << 16 | channel(std::cos(y / 23.0)) << 8 |
         channel(std::sin((x + 2 * y) / 5.0) * 0.3 + std::cos(x / 90.0) * 0.6);
}

TEST_F(PictureBoundsTest, AScaledDecodeAveragesAsTheFullOneDoes) {
  // The smallest scale of 1/8, 1/4, 1/2 and 1 giving two pixels a cell each
  // way. A scaled pixel is shared by the cells it overlaps, so the averages
  // differ only by the detail inside the pixels at a cell's edge.
  const struct {
    int width, height, denominator;
  } sizes[] = {
      {181, 100, 1},   {400, 300, 1},   {800, 600, 2},  {1500, 1000, 4},
      {3000, 2000, 8}, {1000, 3000, 8}, {721, 2000, 4},
  };
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    s.folder().write("P.JPG",
                     testing::LibJpeg(size.width, size.height, &Photo, testing::Progression::kBaseline, 95));
    CellFitter scaled, full;
    ASSERT_TRUE(ReadJpeg(s.app().machine, "P.JPG", scaled));
    ASSERT_TRUE(ReadJpeg(s.app().machine, "P.JPG", full, JpegScale::kFull));
    EXPECT_EQ(scaled.Stored().width, (size.width + size.denominator - 1) / size.denominator);
    EXPECT_EQ(scaled.Stored().height, (size.height + size.denominator - 1) / size.denominator);
    ASSERT_EQ(scaled.Cells().width, full.Cells().width);
    ASSERT_EQ(scaled.Cells().height, full.Cells().height);
    const std::vector<std::int64_t> a = scaled.Averages(), b = full.Averages();
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      for (int shift = 0; shift <= 16; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift & 0xFF) - (b[i] >> shift & 0xFF))));
    }
    EXPECT_LE(worst, 10) << "the largest difference of a channel in any cell";
  }
}

TEST_F(PictureBoundsTest, AScaledPortraitStandsUprightAsTheSamePictureStoredUpright) {
  // 1000 x 1500 upright; a camera stores it as 1500 x 1000 pixels turned a
  // quarter left and says so with orientation 6.
  const int w = 1000, h = 1500;
  s.folder().write("UP.JPG", testing::LibJpeg(w, h, &Photo, testing::Progression::kBaseline, 95));
  const std::string turned = testing::LibJpeg(
      h, w, [&](int x, int y) { return Photo(w - 1 - y, x); }, testing::Progression::kBaseline, 95);
  const std::string exif("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
  std::string app1 = "\xFF\xE1";
  app1 += static_cast<char>(0);
  app1 += static_cast<char>(exif.size() + 2);
  s.folder().write("SIDE.JPG", turned.substr(0, 2) + app1 + exif + turned.substr(2));
  CellFitter upright, side;
  ASSERT_TRUE(ReadJpeg(s.app().machine, "UP.JPG", upright));
  ASSERT_TRUE(ReadJpeg(s.app().machine, "SIDE.JPG", side));
  EXPECT_EQ(side.Stored().width, 1500 / 4) << "decoded at a quarter";
  ASSERT_EQ(side.Cells().width, upright.Cells().width);
  ASSERT_EQ(side.Cells().height, upright.Cells().height);
  const std::vector<std::int64_t> a = upright.Averages(), b = side.Averages();
  int worst = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int shift = 0; shift <= 16; shift += 8)
      worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift & 0xFF) - (b[i] >> shift & 0xFF))));
  }
  EXPECT_LE(worst, 10);
}

TEST_F(PictureBoundsTest, TheFrameShowsTheBottomLeftCornerOfASmallPicture) {
  // 40 x 20 pixels, yellow with a red bottom row, at the top of the design.
  s.folder().write("SMALL.PNG",
                   testing::RgbPng(40, 20, [](int, int y) { return y == 19 ? 0xFFAA0000u : 0xFFFFFF55u; }));
  s.state().design.designSaved = true;
  LoadPicture("SMALL");
  const FrameState& f = s.state().frame;
  EXPECT_EQ(f.needleStitch, 1);
  EXPECT_EQ(f.needleRow, 20) << "the needle on the picture's bottom-left cell";
  ASSERT_EQ(f.frameFirstStitch, 1);
  ASSERT_LE(f.frameFirstRow, 20);
  ASSERT_GE(f.frameLastRow, 20);
  // What the frame shows beside the needle: the bottom row red, the row above yellow.
  const auto shown = [&](int stitch, int row) {
    return s.console().Pixel(0, 6 + (stitch - f.frameFirstStitch) * 18 + 9,
                             6 + (row - f.frameFirstRow) * 6 + 3);
  };
  EXPECT_EQ(shown(2, 20), 4);
  EXPECT_EQ(shown(2, 19), 14);

  // A PCX import ends as it always did: the needle stays.
  std::string pcx(128, '\0');
  pcx[0] = 10;
  pcx[3] = 8;
  pcx[66] = 1;
  s.folder().write("LEAF.PCX", pcx + "\x0B");
  LoadPicture("LEAF");
  EXPECT_EQ(s.state().frame.needleRow, 20);
  EXPECT_EQ(CellColour(s.state().design, 1, 1), 11);
}

}  // namespace
}  // namespace vortan
