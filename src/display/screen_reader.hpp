#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/console.hpp"

namespace vortan {

// Reads the text grid of a page back from its pixels through the font, so a
// check sees what the user sees.
class ScreenReader {
 public:
  ScreenReader(const Console& console, int page);

  // The code page 437 code whose glyph the cell shows: ' ' for an empty cell,
  // '?' for a cell of several colours or of no glyph's shape.
  char at(int row, int col) const;
  // len cells from (row, col), stopping at the end of the row.
  std::string text(int row, int col, int len) const;
  // The colour of the cell's lit pixels (the commonest when they differ), -1 when none is lit.
  int colourAt(int row, int col) const;
  // colourAt of len cells from (row, col) as hex digits, '.' for an empty cell: "F777".
  std::string colours(int row, int col, int len) const;
  // 25 lines of 80 characters in UTF-8.
  std::vector<std::string> TextDump() const;
  // The 25 rows as colours gives them.
  std::vector<std::string> ColourDump() const;

  using GlyphTable = std::unordered_map<std::uint64_t, unsigned char>;

 private:
  std::uint64_t Mask(int row, int col, int& colours) const;

  const std::uint8_t* pixels_;
  std::shared_ptr<const GlyphTable> glyphs_;
};

}  // namespace vortan
