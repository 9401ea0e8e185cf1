#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printer/page_output.hpp"
#include "printer/printed_page.hpp"

namespace vortan {

// One design's fabric: the colour of every stitch, needles across and rows up
// from the bottom row (row 0), as seen from the side shown.
struct FabricTile {
  std::string label;
  int needles = 0;
  int rows = 0;
  bool purlSide = false;
  std::vector<std::uint8_t> colours;  // rows x needles, row 0 first
  int At(int needle, int row) const { return colours[static_cast<std::size_t>(row * needles + needle)]; }
};

// The tiles at true size for the gauge (stitches and rows to 10 cm), each
// with its label above it and a 50 mm scale bar under it, as many to a sheet
// of the paper as fit, left to right and down; a tile too big for the paper
// has a page of its own, of its size.
bool WriteFabricPdf(const std::vector<FabricTile>& tiles, int stitchesPer10cm, int rowsPer10cm,
                    const Paper& paper, const ByteSink& out);

}  // namespace vortan
