#include "files/exif_orientation.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app.hpp"
#include "files/design_format.hpp"
#include "files/picture_fixtures.hpp"
#include "support/session.hpp"

namespace vortan {
namespace {

struct Entry {
  std::uint16_t tag, type;
  std::uint32_t count, value;
};

void Put(std::string& s, std::uint32_t v, int bytes, bool big) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * (big ? bytes - 1 - i : i)) & 0xFF);
}

// The body of an EXIF APP1 segment holding IFD0 with these entries.
std::string Exif(bool big, const std::vector<Entry>& entries) {
  std::string s("Exif\0\0", 6);
  s += big ? "MM" : "II";
  Put(s, 42, 2, big);
  Put(s, 8, 4, big);
  Put(s, static_cast<std::uint32_t>(entries.size()), 2, big);
  for (const Entry& e : entries) {
    Put(s, e.tag, 2, big);
    Put(s, e.type, 2, big);
    Put(s, e.count, 4, big);
    // A SHORT value sits at the start of the four value bytes.
    Put(s, e.value, 2, big);
    Put(s, 0, 2, big);
  }
  Put(s, 0, 4, big);
  return s;
}

std::string Segment(std::uint8_t marker, const std::string& body) {
  std::string s{'\xFF', static_cast<char>(marker)};
  Put(s, static_cast<std::uint32_t>(body.size() + 2), 2, true);
  return s + body;
}

const std::string kSoi("\xFF\xD8", 2);
const std::string kSos = Segment(0xDA, std::string(10, '\0'));

TEST(JpegOrientationTest, ReadsTheTagAndTakesOneForAnythingDamaged) {
  const Entry width{0x0100, 3, 1, 640}, six{0x0112, 3, 1, 6};
  const std::string le = Exif(false, {width, six}), widthOnly = Exif(false, {width});
  struct Case {
    const char* what;
    std::string bytes;
    int orientation;
  } cases[] = {
      {"little-endian", kSoi + Segment(0xE1, le) + kSos, 6},
      {"big-endian", kSoi + Segment(0xE1, Exif(true, {{0x0112, 3, 1, 8}})) + kSos, 8},
      {"after JFIF, an XMP APP1 and fill bytes",
       kSoi + Segment(0xE0, "JFIF") + Segment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0x", 30)) +
           "\xFF" + Segment(0xE1, Exif(true, {width, {0x0112, 3, 1, 3}})) + kSos,
       3},
      {"no EXIF", kSoi + Segment(0xE0, "JFIF") + kSos, 1},
      {"EXIF only after the picture data", kSoi + kSos + Segment(0xE1, le), 1},
      {"segment longer than the file", kSoi + Segment(0xE1, le).substr(0, 20), 1},
      {"cut inside the entry", kSoi + Segment(0xE1, le.substr(0, le.size() - 10)), 1},
      {"entry count beyond the segment",
       kSoi + Segment(0xE1, widthOnly.substr(0, 14) + "\xFF\x7F" + widthOnly.substr(16)), 1},
      {"IFD offset beyond the segment",
       kSoi + Segment(0xE1, le.substr(0, 10) + "\xF0\xFF\xFF\xFF" + le.substr(14)), 1},
      {"unknown byte order", kSoi + Segment(0xE1, "Exif" + std::string("\0\0IM", 4) + le.substr(8)), 1},
      {"not 42", kSoi + Segment(0xE1, le.substr(0, 8) + "\x2B" + le.substr(9)), 1},
      {"a LONG, not a SHORT", kSoi + Segment(0xE1, Exif(false, {{0x0112, 4, 1, 6}})), 1},
      {"two values", kSoi + Segment(0xE1, Exif(false, {{0x0112, 3, 2, 6}})), 1},
      {"value out of range", kSoi + Segment(0xE1, Exif(false, {{0x0112, 3, 1, 9}})), 1},
      {"length below two", kSoi + "\xFF\xE1" + std::string("\0\x01", 2) + le, 1},
      {"no JPEG", "\x89PNG" + Segment(0xE1, le), 1},
      {"empty", "", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(JpegOrientation(c.bytes), c.orientation) << c.what;
}

// Blocks of 10 x 10 pixels, 4 across and 2 down, each its own colour.
const int kBlocks[2][4] = {{1, 2, 4, 14}, {15, 5, 3, 12}};

TEST(JpegOrientationTest, EveryOrientationLoadsUpright) {
  if (std::system("command -v convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "ImageMagick's convert is missing";
  // How ImageMagick turns the upright picture into the pixels a camera stores.
  const struct {
    int orientation;
    const char* stored;
    const char* name;
  } cases[] = {
      {1, "", "TopLeft"},
      {2, "-flop", "TopRight"},
      {3, "-rotate 180", "BottomRight"},
      {4, "-flip", "BottomLeft"},
      {5, "-transpose", "LeftTop"},
      {6, "-rotate 270", "RightTop"},
      {7, "-transverse", "RightBottom"},
      {8, "-rotate 90", "LeftBottom"},
  };
  for (const auto& c : cases) {
    testing::Session s;
    s.start();
    s.state().design.designSaved = true;
    s.state().design.designGrid.assign(kGridCells, '\x06');
    s.folder().write("UP.PNG", testing::RgbPng(40, 20, [](int x, int y) {
                       return 0xFF000000u | testing::kStandard[kBlocks[y / 10][x / 10]];
                     }));
    const std::string command = std::string("convert '") + s.folder().file("UP.PNG") + "' " + c.stored +
                                " -quality 95 '" + s.folder().file("RAW.JPG") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // ImageMagick writes no EXIF for a picture without one: the segment goes in as a camera puts it.
    const std::string raw = s.folder().read("RAW.JPG");
    s.folder().write("PHOTO.JPG",
                     kSoi +
                         Segment(0xE1, Exif(c.orientation % 2 == 0,
                                            {{0x0112, 3, 1, static_cast<std::uint32_t>(c.orientation)}})) +
                         raw.substr(2));
    // ImageMagick reads the same orientation from the file.
    const std::string check =
        "test \"$(identify -format %[orientation] '" + s.folder().file("PHOTO.JPG") + "')\" = " + c.name;
    EXPECT_EQ(std::system(check.c_str()), 0) << c.orientation;
    s.type("LPPHOTO\\R").run();
    for (int by = 0; by < 2; ++by) {
      for (int bx = 0; bx < 4; ++bx) {
        EXPECT_EQ(CellColour(s.state().design, bx * 10 + 5, by * 10 + 5), kBlocks[by][bx])
            << "orientation " << c.orientation << ", block " << bx << "," << by;
      }
    }
    EXPECT_EQ(CellColour(s.state().design, 5, 35), 6)
        << "orientation " << c.orientation << ": 40 wide, 20 high";
  }
}

}  // namespace
}  // namespace vortan
