#include "files/pcx_import.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/session.hpp"

namespace vortan {
namespace {

void PutWord(std::string& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A PCX header as a paint program writes it, for a picture at (0, 0).
std::string PcxHeader(int width, int height, int bytesPerLine, int bitsPerPixel = 8, int manufacturer = 10) {
  std::string h(kPcxHeaderSize, '\0');
  h[0] = static_cast<char>(manufacturer);
  h[1] = 5;
  h[2] = 1;
  h[3] = static_cast<char>(bitsPerPixel);
  PutWord(h, 8, width - 1);
  PutWord(h, 10, height - 1);
  h[65] = 1;
  PutWord(h, 66, bytesPerLine);
  return h;
}

// One scan line: values from 192 on need a run of one.
std::string Encode(const std::vector<int>& line) {
  std::string out;
  for (int v : line) {
    if (v >= 192) out += '\xC1';
    out += static_cast<char>(v);
  }
  return out;
}

std::string Picture(int width, int height, const std::function<int(int, int)>& pixel) {
  std::string file = PcxHeader(width, height, width);
  for (int j = 0; j < height; ++j) {
    std::vector<int> line;
    for (int i = 0; i < width; ++i) line.push_back(pixel(i, j));
    file += Encode(line);
  }
  return file + '\x0C' + std::string(768, '\0');
}

class PcxImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.start();
    s.state().design.backColour = 4;
  }
  int Import(const std::string& bytes) {
    s.folder().write("PIC.PCX", bytes);
    return FailureNumber(ImportPcx(s.app(), "PIC.PCX"));
  }
  std::string& grid() { return s.state().design.designGrid; }
  testing::Session s;
};

TEST_F(PcxImportTest, PictureOf320By200FillsTheGridFromItsTopLeftCorner) {
  auto pixel = [](int i, int j) { return (i + 2 * j) % 16; };
  s.state().design.designName = "ROSE      ";
  s.state().design.designSaved = false;
  ASSERT_EQ(Import(Picture(320, 200, pixel)), 0);
  for (int j = 0; j < kGridSize; ++j) {
    for (int i = 0; i < kGridSize; ++i)
      ASSERT_EQ(CellColour(s.state().design, i + 1, j + 1), pixel(i, j)) << i << "," << j;
  }
  EXPECT_EQ(s.state().design.designName, "ROSE      ");
  EXPECT_FALSE(s.state().design.designSaved);
  EXPECT_EQ(s.screen().text(25, 71, 8), "        ") << "the row countdown is gone";
}

TEST_F(PcxImportTest, NarrowPictureFillsTheGridLineAfterLine) {
  grid().assign(kGridCells, '\0');
  auto pixel = [](int i, int j) { return 1 + (i + j) % 15; };
  ASSERT_EQ(Import(Picture(100, 50, pixel)), 0);
  for (int n = 0; n < 5000; ++n) ASSERT_EQ(grid()[static_cast<std::size_t>(n)], pixel(n % 100, n / 100)) << n;
  EXPECT_EQ(grid().find_first_not_of('\0', 5000), std::string::npos);
  EXPECT_NE(CellColour(s.state().design, 140, 28), 0);
  EXPECT_EQ(CellColour(s.state().design, 141, 28), 0);
}

TEST_F(PcxImportTest, RunsAndValuesDecodeToCells) {
  struct Case {
    const char* what;
    int width, height;
    std::string data;
    std::string cells;
  };
  const Case cases[] = {
      {"run byte 0xC5 then 3", 6, 1, "\xC5\x03\x07", "\x03\x03\x03\x03\x03\x07"},
      {"0xC0 is one pixel of 192", 2, 1, std::string("\xC0\x00", 2), std::string("\x04\x00", 2)},
      {"values above 15 are the back colour", 3, 1, "\x07\x10\xC1\xC8", "\x07\x04\x04"},
      {"a run is cut at the line's end", 4, 2, "\xC6\x02\x05\x05\x05\x05",
       "\x02\x02\x02\x02\x05\x05\x05\x05"},
      {"the file ends inside a line", 3, 3, "\x01\x02\x03\x05", "\x01\x02\x03\x09"},
      {"the file ends after a run byte", 2, 2, "\x01\x02\xC2", "\x01\x02\x09"},
  };
  for (const Case& c : cases) {
    grid().assign(kGridCells, '\x09');
    EXPECT_EQ(Import(PcxHeader(c.width, c.height, c.width) + c.data), 0) << c.what;
    EXPECT_EQ(grid().substr(0, c.cells.size()), c.cells) << c.what;
  }
}

TEST_F(PcxImportTest, RefusedFilesLeaveTheGridAlone) {
  std::filesystem::create_directory(s.folder().file("DIR.PCX"));
  const std::string picture = Picture(8, 2, [](int, int) { return 5; });
  struct Case {
    const char* what;
    std::string name;
    std::string bytes;
    int code;
  };
  const Case cases[] = {
      {"bits per pixel 4", "PIC.PCX", PcxHeader(8, 2, 8, 4) + picture.substr(kPcxHeaderSize), 996},
      {"not a PCX file", "PIC.PCX", PcxHeader(8, 2, 8, 8, 5) + picture.substr(kPcxHeaderSize), 996},
      {"a file of 100 bytes", "PIC.PCX", picture.substr(0, 100), kInputPastEnd},
      {"a header and nothing else", "PIC.PCX", picture.substr(0, kPcxHeaderSize), kInputPastEnd},
      {"an empty file", "PIC.PCX", "", kInputPastEnd},
      {"no such file", "NONE.PCX", "", kFileNotFound},
      {"a folder", "DIR.PCX", "", kFileNotFound},
  };
  grid().assign(kGridCells, '\x09');
  s.state().errorCode = 0;
  for (const Case& c : cases) {
    s.folder().write("PIC.PCX", c.bytes);
    EXPECT_EQ(FailureNumber(ImportPcx(s.app(), c.name)), c.code) << c.what;
    EXPECT_EQ(grid(), std::string(kGridCells, '\x09')) << c.what;
  }
  EXPECT_EQ(s.state().errorCode, 0) << "the import keeps its own number";
}

TEST_F(PcxImportTest, OddSizesEndWithoutHarm) {
  struct Case {
    const char* what;
    int width, height, bytesPerLine;
    std::string data;
  };
  const Case cases[] = {
      {"zero width", 0, 2, 2, "\x01\x01\x01\x01"},
      {"zero height", 4, 0, 4, "\x01\x01\x01\x01"},
      {"negative sizes", -5, -7, 4, "\x01"},
      {"no bytes per line", 4, 2, 0, "\x01"},
      {"huge sizes and a short file", 32767, 32767, 32767, std::string(1000, '\x01')},
      {"line narrower than the picture", 180, 180, 2, std::string(400, '\x02')},
  };
  for (const Case& c : cases) {
    grid().assign(kGridCells, '\x09');
    EXPECT_EQ(Import(PcxHeader(c.width, c.height, c.bytesPerLine) + c.data), 0) << c.what;
    EXPECT_EQ(grid().size(), static_cast<std::size_t>(kGridCells)) << c.what;
  }
  // Pixels of a line beyond its bytes per line were never in the file.
  EXPECT_EQ(grid().substr(0, 3), "\x02\x02\x04");
}

TEST_F(PcxImportTest, PictureWrittenByImageMagickLoads) {
  if (std::system("command -v convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "ImageMagick's convert is missing";
  const std::string file = s.folder().file("MAGICK.PCX");
  const std::string command =
      "convert -size 320x200 xc:blue -fill red -draw 'rectangle 0,0 99,49' -type Palette PCX:'" + file +
      "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The indices the writer chose for red and blue, from the palette at the end.
  const std::string bytes = s.folder().read("MAGICK.PCX");
  ASSERT_GT(bytes.size(), 769U);
  ASSERT_EQ(bytes[3], 8);
  const std::string palette = bytes.substr(bytes.size() - 768);
  auto index = [&](unsigned char r, unsigned char g, unsigned char b) {
    for (int i = 0; i < 256; ++i) {
      const std::string rgb = palette.substr(static_cast<std::size_t>(i) * 3, 3);
      if (rgb == std::string{static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)}) return i;
    }
    return -1;
  };
  const int red = index(255, 0, 0);
  const int blue = index(0, 0, 255);
  ASSERT_GE(red, 0);
  ASSERT_GE(blue, 0);
  auto colour = [&](int i) { return i <= 15 ? i : s.state().design.backColour; };
  ASSERT_TRUE(ImportPcx(s.app(), "MAGICK.PCX"));
  EXPECT_EQ(CellColour(s.state().design, 1, 1), colour(red));
  EXPECT_EQ(CellColour(s.state().design, 100, 50), colour(red));
  EXPECT_EQ(CellColour(s.state().design, 101, 50), colour(blue));
  EXPECT_EQ(CellColour(s.state().design, 100, 51), colour(blue));
  EXPECT_EQ(CellColour(s.state().design, 180, 180), colour(blue));
}

}  // namespace
}  // namespace vortan
