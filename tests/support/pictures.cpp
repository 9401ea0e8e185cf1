#include "support/pictures.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "display/png_writer.hpp"

namespace vortan::testing {

Picture TakePicture(const Console& con, int page, int x1, int y1, int x2, int y2) {
  Picture p{x2 - x1 + 1, y2 - y1 + 1, {}};
  p.pixels.reserve(static_cast<std::size_t>(p.width * p.height));
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) p.pixels.push_back(static_cast<std::uint8_t>(con.Pixel(page, x, y)));
  }
  return p;
}

Picture WholePage(const Console& con, int page) {
  return TakePicture(con, page, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
}

void ExpectSamePixels(const Picture& actual, const Picture& expected, const std::string& name) {
  if (actual == expected) return;
  std::string what = name + ": ";
  if (actual.width != expected.width || actual.height != expected.height) {
    what += "the pictures are " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
            " and " + std::to_string(expected.width) + "x" + std::to_string(expected.height);
  } else {
    int differ = 0;
    std::size_t first = 0;
    for (std::size_t i = actual.pixels.size(); i-- > 0;) {
      if (actual.pixels[i] == expected.pixels[i]) continue;
      ++differ;
      first = i;
    }
    const int x = static_cast<int>(first) % actual.width;
    const int y = static_cast<int>(first) / actual.width;
    what += std::to_string(differ) + " pixels differ, the first at " + std::to_string(x) + "," +
            std::to_string(y) + ": " + std::to_string(actual.at(x, y)) + " where " +
            std::to_string(expected.at(x, y)) + " was expected";
  }
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder = "failed-pictures";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string stem =
      (folder / (std::string(test->test_suite_name()) + "." + test->name() + "-" + name)).string();
  const bool written =
      WritePng(stem + "-actual.png", actual.pixels.data(), actual.width, actual.height) &&
      WritePng(stem + "-expected.png", expected.pixels.data(), expected.width, expected.height);
  ADD_FAILURE() << what
                << (written ? "; pictures in " + stem + "-*.png" : "; the pictures could not be written");
}

}  // namespace vortan::testing
