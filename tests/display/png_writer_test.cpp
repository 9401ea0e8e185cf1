#include "display/png_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fake_host.hpp"
#include "support/png_file.hpp"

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
  // Windows removes no file that is still open.
  in.close();
  ASSERT_GT(file.size(), 33u + 12u);
  EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
  EXPECT_EQ(file.substr(12, 4), "IHDR");
  EXPECT_EQ(Big32(file, 16), 640u);
  EXPECT_EQ(Big32(file, 20), 200u);
  EXPECT_EQ(file.substr(24, 2), std::string("\x08\x02", 2));
  EXPECT_EQ(file.substr(file.size() - 8, 4), "IEND");

  // The pixels as a PNG decoder reads them.
  const PageImage image = testing::ReadPng(path.string());
  std::filesystem::remove(path);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 200);
  EXPECT_EQ(image.at(5, 2), 0xFF5555u);
  EXPECT_EQ(image.at(6, 2), 0xFFFF55u);  // attribute 3 shown as colour 14
  EXPECT_EQ(image.at(7, 2), 0u);
  EXPECT_EQ(image.at(5, 3), 0u);
}

}  // namespace
}  // namespace vortan::test
