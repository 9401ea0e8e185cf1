#include "support/pictures.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace vortan::testing {
namespace {

TEST(ExpectSamePixels, NamesTheDifferenceAndWritesBothPictures) {
  const Picture expected{3, 2, {0, 1, 2, 3, 0, 0}};
  Picture actual = expected;
  actual.pixels[4] = 5;
  actual.pixels[5] = 6;
  const std::filesystem::path stem =
      "failed-pictures/ExpectSamePixels.NamesTheDifferenceAndWritesBothPictures-two";
  std::filesystem::remove(stem.string() + "-actual.png");
  std::filesystem::remove(stem.string() + "-expected.png");
  EXPECT_NONFATAL_FAILURE(ExpectSamePixels(actual, expected, "two"),
                          "two: 2 pixels differ, the first at 1,1: 5 where 0 was expected");
  EXPECT_TRUE(std::filesystem::exists(stem.string() + "-actual.png"));
  EXPECT_TRUE(std::filesystem::exists(stem.string() + "-expected.png"));
  std::filesystem::remove(stem.string() + "-actual.png");
  std::filesystem::remove(stem.string() + "-expected.png");
  EXPECT_NONFATAL_FAILURE(ExpectSamePixels(Picture{2, 3, expected.pixels}, expected, "shape"),
                          "shape: the pictures are 2x3 and 3x2");
  const std::string shape = "failed-pictures/ExpectSamePixels.NamesTheDifferenceAndWritesBothPictures-shape";
  EXPECT_TRUE(std::filesystem::remove(shape + "-actual.png"));
  std::filesystem::remove(shape + "-expected.png");
  ExpectSamePixels(expected, Picture{3, 2, {0, 1, 2, 3, 0, 0}}, "same");
}

}  // namespace
}  // namespace vortan::testing
