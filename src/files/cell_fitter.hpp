#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "files/colour_match.hpp"

namespace vortan {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The picture's cells as they go into the grid, top-left at row index 1,
// stitch 1: a colour, or -1 where the cell keeps its own.
struct PictureCells {
  int width = 0;
  int height = 0;
  std::vector<int> cells;
};

// The cells an upright picture fills: one a pixel when it fits the grid,
// else scaled down to fit, keeping its shape.
PictureSize FittedCells(PictureSize upright);

// Gathers a picture's pixels, row by row as a reader decodes them, into the
// cells they fall in, so that no reader keeps a whole picture. A cell takes
// the average of its pixels, each weighted by how opaque it is; a palette
// picture drawn in the standard colours keeps its numbers instead, each cell
// its most frequent one.
class CellFitter {
 public:
  CellFitter() = default;
  // stored: the size of the pixels as decoded; orientation: how they turn
  // upright (EXIF 1 to 8); cells: what the upright picture fills.
  CellFitter(PictureSize stored, int orientation, PictureSize cells);
  // The colours (0xRRGGBB) of a palette picture's entries, before its rows.
  void UsePalette(const std::vector<std::uint32_t>& palette);
  // Row y of the stored pixels, 1 (grey), 2 (grey, alpha), 3 (RGB) or
  // 4 (RGBA) bytes a pixel.
  void AddRow(int y, const std::uint8_t* pixels, int channels);

  PictureSize Stored() const { return stored_; }
  PictureSize Cells() const { return cells_; }
  // True when the pixels keep their palette numbers.
  bool KeepsNumbers() const;
  // Each cell's average colour as 0xRRGGBB; -1 where no pixel shows.
  std::vector<std::int64_t> Averages() const;
  // Each cell's colour, matched among the given colours.
  PictureCells Colours(ColourSet colours) const;

 private:
  struct Sum {
    std::uint64_t r = 0, g = 0, b = 0, weight = 0;
  };
  // How the cells along one side share a stored pixel: what each of the two
  // adds to the cell's number, and its share (the two make the side's cells).
  struct Share {
    int part[2];
    std::uint32_t weight[2];
  };
  static std::vector<Share> Shares(int pixels, int cells, bool flip, int stride);
  int EntryOf(std::uint32_t rgb) const;  // -1 outside the palette

  PictureSize stored_, cells_;
  std::vector<Share> across_, down_;
  std::vector<Sum> sums_;
  // The colours of the palette entries that keep their numbers.
  std::unordered_map<std::uint32_t, int> entryOf_;
  bool counting_ = false;              // every pixel so far is of such an entry
  std::vector<std::uint32_t> counts_;  // 16 a cell, by palette number
};

}  // namespace vortan
