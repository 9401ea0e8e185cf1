#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/console.hpp"

namespace vortan::testing {

// A rectangle of a page's colour numbers, row by row.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  // The colour at (x, y) inside the picture.
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const Picture&) const = default;
};

Picture TakePicture(const Console& con, int page, int x1, int y1, int x2, int y2);
Picture WholePage(const Console& con, int page);

// Exact comparison of indexed pixels. A failure names how many pixels differ
// and the first, and writes both pictures as failed-pictures/<test>-<name>-actual.png
// and -expected.png in the working folder.
void ExpectSamePixels(const Picture& actual, const Picture& expected, const std::string& name);

}  // namespace vortan::testing
