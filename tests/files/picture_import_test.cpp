#include "files/picture_import.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "display/indexed_png.hpp"
#include "files/picture_fixtures.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

using testing::ExpectedNearest;
using testing::kStandard;

std::uint32_t Opaque(std::uint32_t rgb) {
  return 0xFF000000u | rgb;
}

class PictureImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.start();
    // Cells a picture does not reach keep this.
    s.state().design.designGrid.assign(kGridCells, '\x04');
  }
  int Import(const std::string& name, const std::string& bytes) {
    s.folder().write(name, bytes);
    return FailureNumber(ImportPicture(s.app(), name));
  }
  int Cell(int stitch, int row) { return CellColour(s.state().design, stitch, row); }
  testing::Session s;
};

TEST_F(PictureImportTest, APictureInTheSixteenColoursKeepsItsNumbers) {
  const std::vector<std::uint32_t> palette(std::begin(kStandard), std::end(kStandard));
  std::vector<std::uint8_t> indices;
  for (int y = 0; y < 180; ++y) {
    for (int x = 0; x < 180; ++x) indices.push_back(static_cast<std::uint8_t>((x * 7 + y * 3) % 16));
  }
  s.state().design.designSaved = true;
  s.state().design.designName = "ROSE      ";
  ASSERT_EQ(Import("PAL.PNG", EncodeIndexedPng(180, 180, palette, indices)), 0);
  for (int y = 0; y < 180; ++y) {
    for (int x = 0; x < 180; ++x) ASSERT_EQ(Cell(x + 1, y + 1), (x * 7 + y * 3) % 16) << x << "," << y;
  }
  EXPECT_FALSE(s.state().design.designSaved) << "a picture import marks the design changed";
  EXPECT_EQ(s.state().design.designName, "ROSE      ");
  EXPECT_EQ(s.screen().text(25, 71, 8), "        ") << "the row countdown is gone";
}

TEST_F(PictureImportTest, APalettePictureInOtherColoursTakesItsNearestColours) {
  // White and red as entries 0 and 1 come in white and red, not black and blue.
  ASSERT_EQ(Import("TWO.PNG", EncodeIndexedPng(4, 1, {0xFFFFFF, 0xFF0000}, {0, 1, 1, 0})), 0);
  EXPECT_EQ(Cell(1, 1), 15);
  EXPECT_EQ(Cell(2, 1), ExpectedNearest(255, 0, 0));
  EXPECT_EQ(Cell(3, 1), ExpectedNearest(255, 0, 0));
  EXPECT_EQ(Cell(4, 1), 15);
}

// 360 x 2 pixels fit as 180 x 1 cells, each a box of four pixels: three of
// entry a(k) and one of entry b(k). A picture that keeps its numbers takes
// a(k); any other the colour nearest to the box's average.
int EntryA(int k) {
  return k % 16;
}
int EntryB(int k) {
  return (k * 5 + 3) % 16;
}
int BoxPixel(int x, int y) {
  return x % 2 == 0 && y == 0 ? EntryB(x / 2) : EntryA(x / 2);
}

TEST_F(PictureImportTest, PalettePicturesKeepTheirNumbersOnlyInTheStandardColours) {
  std::uint32_t standard[16], near[16], mirrored[16];
  for (int i = 0; i < 16; ++i) {
    standard[i] = kStandard[i];
    near[i] = kStandard[i] ^ 0x050305u;  // each channel within 8
    mirrored[i] = kStandard[15 - i];
  }
  std::vector<std::uint32_t> wide(standard, standard + 16);
  for (std::uint32_t i = 16; i < 256; ++i) wide.push_back(i * 0x010101u);
  std::vector<std::uint8_t> indices, shifted;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 360; ++x) {
      indices.push_back(static_cast<std::uint8_t>(BoxPixel(x, y)));
      shifted.push_back(static_cast<std::uint8_t>(BoxPixel(x, y) + 16));
    }
  }
  std::vector<std::uint32_t> moved(16, 0x123456);  // standard colours at 16 to 31
  moved.insert(moved.end(), standard, standard + 16);
  auto gif = [](const std::uint32_t(&p)[16]) {
    return testing::PaletteGif(360, 2, std::vector<std::uint32_t>(p, p + 16), {&BoxPixel});
  };
  struct Case {
    const char* what;
    std::string bytes;
    const std::uint32_t* colours;  // of entries 0 to 15; null: the numbers stay
  } cases[] = {
      {"PNG in the standard colours",
       EncodeIndexedPng(360, 2, std::vector<std::uint32_t>(standard, standard + 16), indices), nullptr},
      {"PNG within 8 of them", EncodeIndexedPng(360, 2, std::vector<std::uint32_t>(near, near + 16), indices),
       nullptr},
      {"PNG of 256 entries using 16", EncodeIndexedPng(360, 2, wide, indices), nullptr},
      {"PNG using entries 16 to 31", EncodeIndexedPng(360, 2, moved, shifted), standard},
      {"PNG mirrored", EncodeIndexedPng(360, 2, std::vector<std::uint32_t>(mirrored, mirrored + 16), indices),
       mirrored},
      {"GIF in the standard colours", gif(standard), nullptr},
      {"GIF mirrored", gif(mirrored), mirrored},
      {"BMP in the standard colours", testing::PaletteBmp(360, 2, standard, &BoxPixel), nullptr},
      {"BMP mirrored", testing::PaletteBmp(360, 2, mirrored, &BoxPixel), mirrored},
  };
  for (const Case& c : cases) {
    const std::string name = std::string("BOX.") + c.what[0] + c.what[1] + c.what[2];
    ASSERT_EQ(Import(name, c.bytes), 0) << c.what;
    for (int k = 0; k < 180; ++k) {
      int expected = EntryA(k);
      if (c.colours != nullptr) {
        const std::uint32_t a = c.colours[EntryA(k)], b = c.colours[EntryB(k)];
        auto mean = [&](int shift) {
          return std::floor((3.0 * (a >> shift & 0xFF) + (b >> shift & 0xFF)) / 4 + 0.5);
        };
        expected = ExpectedNearest(mean(16), mean(8), mean(0));
      }
      ASSERT_EQ(Cell(k + 1, 1), expected) << c.what << ", cell " << k;
    }
  }
}

TEST_F(PictureImportTest, AGifOfManyFramesTakesItsFirst) {
  const std::vector<std::uint32_t> palette(std::begin(kStandard), std::end(kStandard));
  ASSERT_EQ(Import("TWO.GIF", testing::PaletteGif(
                                  8, 8, palette, {[](int, int) { return 10; }, [](int, int) { return 12; }})),
            0);
  EXPECT_EQ(Cell(1, 1), 10);
  EXPECT_EQ(Cell(8, 8), 10);
}

TEST_F(PictureImportTest, StandardColoursInAnRgbPictureMapToThemselves) {
  auto pixel = [](int x, int y) { return Opaque(kStandard[(x / 4 + y) % 16]); };
  ASSERT_EQ(Import("STD.PNG", testing::RgbPng(64, 16, pixel)), 0);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(Cell(x + 1, y + 1), (x / 4 + y) % 16) << x << "," << y;
  }
  EXPECT_EQ(Cell(65, 1), 4) << "beside a smaller picture the cells keep their colours";
  EXPECT_EQ(Cell(1, 17), 4);
}

TEST_F(PictureImportTest, GradientCellsTakeTheNearestColourByRedmean) {
  auto pixel = [](int x, int y) {
    return Opaque(static_cast<std::uint32_t>(x * 255 / 179) << 16 |
                  static_cast<std::uint32_t>(y * 255 / 179) << 8 |
                  static_cast<std::uint32_t>((x + y) * 255 / 358));
  };
  ASSERT_EQ(Import("GRAD.PNG", testing::RgbPng(180, 180, pixel)), 0);
  for (int y = 0; y < 180; ++y) {
    for (int x = 0; x < 180; ++x) {
      const std::uint32_t c = pixel(x, y);
      ASSERT_EQ(Cell(x + 1, y + 1), ExpectedNearest(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF))
          << x << "," << y;
    }
  }
}

TEST_F(PictureImportTest, WidePictureIsScaledToFitByTheAverageOfEachBox) {
  // 360 x 180 becomes 180 x 90: each cell is a 2 x 2 box, here half white and
  // half of a standard colour, so the average decides.
  auto pixel = [](int x, int y) {
    const int c = (x / 2 + y / 2) % 16;
    return Opaque((x + y) % 2 == 0 ? 0xFFFFFFu : kStandard[c]);
  };
  ASSERT_EQ(Import("WIDE.PNG", testing::RgbPng(360, 180, pixel)), 0);
  for (int cy = 0; cy < 90; ++cy) {
    for (int cx = 0; cx < 180; ++cx) {
      const std::uint32_t c = kStandard[(cx + cy) % 16];
      auto mean = [](std::uint32_t v) { return std::floor((v + 255.0) / 2 + 0.5); };
      ASSERT_EQ(Cell(cx + 1, cy + 1),
                ExpectedNearest(mean(c >> 16 & 0xFF), mean(c >> 8 & 0xFF), mean(c & 0xFF)))
          << cx << "," << cy;
    }
  }
  EXPECT_EQ(Cell(1, 91), 4) << "rows below the scaled picture keep their colours";
  EXPECT_EQ(Cell(180, 180), 4);
}

TEST_F(PictureImportTest, TallPictureKeepsItsShape) {
  ASSERT_EQ(Import("TALL.PNG", testing::RgbPng(100, 400, [](int, int) { return Opaque(0x00AA00); })), 0);
  EXPECT_EQ(Cell(45, 180), 2);
  EXPECT_EQ(Cell(46, 1), 4) << "400 high and 100 wide fits as 180 x 45";
}

TEST_F(PictureImportTest, FullyTransparentPixelsLeaveTheirCells) {
  auto pixel = [](int x, int) { return x % 2 == 0 ? 0x00FFFFFFu : Opaque(0xFFFF55); };
  ASSERT_EQ(Import("SEE.PNG", testing::RgbPng(20, 2, pixel, true)), 0);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(Cell(x + 1, 1), x % 2 == 0 ? 4 : 14) << x;
}

TEST_F(PictureImportTest, GifBmpAndJpegPicturesLoad) {
  // BMP with its own 16-entry palette of the standard colours: the numbers come back.
  std::uint32_t palette[16];
  for (std::uint32_t i = 0; i < 16; ++i) palette[i] = kStandard[i];
  ASSERT_EQ(Import("PAL.BMP", testing::PaletteBmp(33, 7, palette, [](int x, int y) { return (x + y) % 16; })),
            0);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 33; ++x) ASSERT_EQ(Cell(x + 1, y + 1), (x + y) % 16) << x << "," << y;
  }
  // JPEG of flat standard-colour squares: their middles keep the colour.
  auto square = [](int x, int y) { return Opaque(kStandard[(x / 16 + 4 * (y / 16)) % 16]); };
  ASSERT_EQ(Import("SQ.JPG", testing::Jpeg(64, 64, square)), 0);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(Cell(c % 4 * 16 + 9, c / 4 * 16 + 9), c) << c;
  // GIF from ImageMagick: 64 grey levels, more than 16 entries, so each
  // cell takes its nearest colour.
  if (std::system("command -v convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "ImageMagick's convert is missing";
  const std::string command = "convert -size 64x1 gradient:black-white -depth 8 -colors 64 GIF:'" +
                              s.folder().file("GREY.GIF") + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ASSERT_TRUE(ImportPicture(s.app(), "GREY.GIF"));
  EXPECT_EQ(Cell(1, 1), 0);
  EXPECT_EQ(Cell(64, 1), 15);
  int changes = 0;
  for (int x = 2; x <= 64; ++x) changes += Cell(x, 1) != Cell(x - 1, 1);
  EXPECT_EQ(changes, 3) << "black, dark grey, light grey, white";
}

TEST_F(PictureImportTest, DamagedOrHugePicturesAreRefusedAndLeaveTheGrid) {
  const std::string png = testing::RgbPng(40, 40, [](int x, int) { return Opaque(x * 0x060606u); });
  std::string huge = png;
  // IHDR says 8000 x 8000: refused before anything is decoded.
  huge.replace(16, 8, std::string("\0\0\x1F\x40\0\0\x1F\x40", 8));
  struct Case {
    const char* what;
    std::string bytes;
    int code;
  } cases[] = {
      {"truncated", png.substr(0, png.size() / 2), 996},
      {"no picture at all", "just some text", 996},
      {"a picture format not taken", "P6\n2 2\n255\n" + std::string(12, 'x'), 996},
      {"too large to decode", huge, 7},
  };
  const std::string before = s.state().design.designGrid;
  s.state().design.designSaved = true;
  for (const Case& c : cases) {
    EXPECT_EQ(Import("BAD.PNG", c.bytes), c.code) << c.what;
    EXPECT_EQ(s.state().design.designGrid, before) << c.what;
    EXPECT_TRUE(s.state().design.designSaved) << c.what;
  }
}

}  // namespace
}  // namespace vortan

namespace vortan {
namespace {

class PictureLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { s.start(); }
  // Load, PCX method (not saving first), the name typed, Enter.
  void LoadPicture(const std::string& name) {
    s.type(std::string("LP") + (!s.state().design.designSaved ? "N" : "") + name + "\\R").run();
  }
  std::string Green() {
    return testing::RgbPng(3, 1, [](int, int) { return 0xFF00AA00u; });
  }
  testing::Session s;
};

TEST_F(PictureLoadTest, ThePcxMethodFindsPicturesByTheirBaseName) {
  s.folder().write("rose.png", Green());
  s.state().design.designSaved = true;
  LoadPicture("ROSE");
  EXPECT_EQ(CellColour(s.state().design, 3, 1), 2);
  EXPECT_EQ(s.console().Pixel(1, 6 + 2 * 3, 6), 2) << "the whole-design page is redrawn";
  EXPECT_FALSE(s.state().design.designSaved);
  EXPECT_EQ(s.screen().colourAt(4, 71), 15) << "the menu word is back";
}

TEST_F(PictureLoadTest, APcxFileComesFirstAndContentChoosesTheReader) {
  std::string pcx(128, '\0');
  pcx[0] = 10;
  pcx[3] = 8;
  pcx[66] = 1;  // 1 x 1 pixel
  s.folder().write("ROSE.PCX", pcx + "\x0B");
  s.folder().write("ROSE.PNG", Green());
  LoadPicture("ROSE");
  EXPECT_EQ(CellColour(s.state().design, 1, 1), 11) << "ROSE.PCX, not ROSE.PNG";
  EXPECT_TRUE(s.state().design.designSaved) << "the classic PCX import keeps the flag";

  s.folder().write("LEAF.PCX", Green());
  s.folder().write("Leaf.Jpeg", "");
  LoadPicture("LEAF");
  EXPECT_EQ(CellColour(s.state().design, 1, 1), 2) << "a PNG named .PCX is read as a PNG";

  s.folder().write("STEM.JPEG", testing::Jpeg(8, 8, [](int, int) { return 0xFFFFFFFFu; }));
  LoadPicture("STEM");
  EXPECT_EQ(CellColour(s.state().design, 8, 8), 15) << "a four-letter extension is found too";
}

TEST_F(PictureLoadTest, AFileThatIsNoPictureGetsThePcxMessage) {
  s.folder().write("JUNK.GIF", std::string("GIF89a\x02\0\x02\0\x80\0\0", 13));
  const std::string before = s.state().design.designGrid;
  LoadPicture("JUNK");
  EXPECT_EQ(s.screen().text(25, 5, 45), "Invalid PCX MCGA 320 x 200, 256 colour format");
  EXPECT_EQ(s.state().design.designGrid, before);
  LoadPicture("NONE");
  EXPECT_EQ(s.screen().text(25, 21, 14), "File not found");
}

}  // namespace
}  // namespace vortan
