#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vortan {

// Paper size in inches.
struct Paper {
  double width;
  double height;
};

constexpr Paper kLetterPaper{8.5, 11.0};
constexpr Paper kA4Paper{210.0 / 25.4, 297.0 / 25.4};

// The paper a setting or option names: "a4", else US Letter.
constexpr Paper PaperNamed(std::string_view name) {
  return name == "a4" ? kA4Paper : kLetterPaper;
}

// Where the print head's first column and the first line stand on the paper.
constexpr double kHeadLeftInches = 0.25;
constexpr double kTopOfFormInches = 0.25;
// No line reaches into the last quarter inch of a sheet, which printers leave unprinted.
constexpr double kSheetFootInches = 0.25;
constexpr double kDotDiameterInches = 1.0 / 72.0;

// Ink laid on a page, in inches from the page's top-left corner. A dot run is
// round dots of kDotDiameterInches whose centres lie on one row from x to
// x + width; a block is a rectangle with its top-left corner at x, y.
struct Mark {
  float x;
  float y;
  float width;
  float height;  // 0 for a dot run
  std::uint8_t ribbon;
  bool block;
};

struct PrintedPage {
  std::vector<Mark> marks;
};

// The ribbon colours of ESC r: 0 black, 1 magenta, 2 cyan, 3 violet,
// 4 yellow, 5 red, 6 green, as 0xRRGGBB.
std::uint32_t RibbonRgb(int ribbon);

}  // namespace vortan
