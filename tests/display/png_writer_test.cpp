#include "display/png_writer.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fake_host.hpp"

namespace vortan::test {
namespace {

std::uint32_t Big32(const std::string& data, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(data.at(at + i));
  return value;
}

TEST(PngWriterTest, WritesThePageThroughThePalette) {
  ConsoleOnFakeHost screen;
  screen.console.SetPages(0, 0);
  screen.console.PlotPixel(1, 5, 2, 12);
  screen.console.PlotPixel(1, 6, 2, 3);
  screen.console.SetPalette(3, 14);
  const auto path = std::filesystem::temp_directory_path() / "vortan_png_test.png";
  ASSERT_TRUE(WritePng(path.string(), screen.console, 1));

  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  ASSERT_GT(file.size(), 33u + 12u);
  EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
  EXPECT_EQ(file.substr(12, 4), "IHDR");
  EXPECT_EQ(Big32(file, 16), 640u);
  EXPECT_EQ(Big32(file, 20), 200u);
  EXPECT_EQ(file.substr(24, 2), std::string("\x08\x02", 2));
  EXPECT_EQ(file.substr(file.size() - 8, 4), "IEND");

  const std::size_t idat = 33;
  ASSERT_EQ(file.substr(idat + 4, 4), "IDAT");
  const std::uint32_t length = Big32(file, idat);
  const auto* packed = reinterpret_cast<const Bytef*>(file.data() + idat + 8);
  EXPECT_EQ(Big32(file, idat + 8 + length), crc32(crc32(0L, Z_NULL, 0), packed - 4, length + 4));
  std::string raw(200 * (1 + 640 * 3), '\xEE');
  uLongf rawSize = static_cast<uLongf>(raw.size());
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize, packed, length), Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  const auto pixel = [&](int x, int y) {
    return raw.substr(static_cast<std::size_t>(y) * (1 + 640 * 3) + 1 + static_cast<std::size_t>(x) * 3, 3);
  };
  EXPECT_EQ(pixel(5, 2), "\xFF\x55\x55");
  EXPECT_EQ(pixel(6, 2), "\xFF\xFF\x55");  // attribute 3 shown as colour 14
  EXPECT_EQ(pixel(7, 2), std::string(3, '\0'));
  EXPECT_EQ(raw[0], '\0');
}

}  // namespace
}  // namespace vortan::test
