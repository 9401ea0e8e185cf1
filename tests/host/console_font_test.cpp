#include "host/console_font.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "display/fake_host.hpp"

namespace vortan::test {
namespace {

using Rows = std::array<std::uint8_t, 8>;

TEST(FontTest, GlyphsOfCodePage437) {
  const Glyphs& font = TestFont();
  EXPECT_EQ(font.rows['A'], (Rows{0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}));
  EXPECT_EQ(font.rows[219], (Rows{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(font.rows[' '], Rows{});
  // Cent, yen and right guillemet replace the Danish-Norwegian letters of code page 865.
  EXPECT_EQ(font.rows[155], (Rows{0x18, 0x18, 0x7E, 0xC0, 0xC0, 0x7E, 0x18, 0x18}));
  EXPECT_EQ(font.rows[157], (Rows{0x66, 0x66, 0x3C, 0x7E, 0x18, 0x7E, 0x18, 0x18}));
  EXPECT_EQ(font.rows[175], (Rows{0x00, 0xCC, 0x66, 0x33, 0x66, 0xCC, 0x00, 0x00}));
}

TEST(FontTest, MissingOrBadFileNamesThePackage) {
  const auto folder = std::filesystem::temp_directory_path() / "vortan_font_test";
  std::filesystem::create_directories(folder);
  for (const bool present : {false, true}) {
    if (present) std::ofstream(folder / "cp865-8x8.psf.gz") << "not a font";
    const Result<Glyphs> font = LoadFont(folder.string());
    ASSERT_FALSE(font) << "no error";
    const std::string& message = font.failure().text;
    EXPECT_NE(message.find((folder / "cp865-8x8.psf.gz").string()), std::string::npos) << message;
    EXPECT_NE(message.find("\"apt-get install console-data\""), std::string::npos) << message;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vortan::test
