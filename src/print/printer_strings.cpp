#include "print/printer_strings.hpp"

#include <array>

namespace vortan {

namespace {

struct Ribbon {
  char code;  // 0 black, 1 magenta, 2 cyan, 3 violet, 4 yellow, 5 red, 6 green
  const std::string* pattern;
};

// clang-format off
const std::array<Ribbon, 16> kRibbons = {{
    {0, &kDrawSolid},   // black
    {2, &kDrawSolid},   // blue
    {6, &kDrawSolid},   // green
    {6, &kDrawLight},   // cyan
    {1, &kDrawSolid},   // red
    {3, &kDrawSolid},   // magenta
    {5, &kDrawSolid},   // brown
    {0, &kDrawLight},   // light grey
    {0, &kDrawMedium},  // dark grey
    {2, &kDrawMedium},  // light blue
    {6, &kDrawMedium},  // light green
    {2, &kDrawLight},   // light cyan
    {1, &kDrawMedium},  // light red
    {3, &kDrawMedium},  // light magenta
    {4, &kDrawSolid},   // yellow
    {0, &kDrawBlank},   // white
}};
// clang-format on

}  // namespace

std::string BitImageLine(std::string_view command, std::string_view columns) {
  std::string line(command);
  line += static_cast<char>(columns.size() % 256);
  line += static_cast<char>(columns.size() / 256);
  line += columns;
  return line;
}

std::string ColourSelect(int colour) {
  return kPrSelectColour + kRibbons[static_cast<std::size_t>(colour & 0x0F)].code;
}

const std::string& ColourPattern(int colour) {
  return *kRibbons[static_cast<std::size_t>(colour & 0x0F)].pattern;
}

}  // namespace vortan
