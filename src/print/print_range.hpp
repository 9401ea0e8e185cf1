#pragma once

#include "core/app.hpp"

namespace vortan {

// What a layout prints: row indices of the grid (1 is the top row) and
// stitches, always from first to last; a block or a design section.
struct PrintRange {
  int firstStitch = 1, lastStitch = kGridSize;
  int firstRow = 31, lastRow = kGridSize;
  bool printBlock = false;
  int designSection = 0;  // 1, 2 or 3 when a section is printed
};

// "Design section?" on row 25: 1, 2 or 3, or 0 for Esc.
int AskDesignSection(App& app);
// The charts' range: the block cut to 60 stitches by 150 rows, or the
// section's stitches over the shown rows 150 to 1.
PrintRange ChartRange(const DesignState& d, bool printBlock, int section);
// The drawing's range: the whole block, or the whole design below the growth area.
PrintRange DrawingRange(const DesignState& d, bool printBlock);

}  // namespace vortan
