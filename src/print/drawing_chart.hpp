#pragma once

#include <string>

#include "core/app.hpp"
#include "print/print_range.hpp"

namespace vortan {

// The two passes of one drawn row, each a whole bit-image line with its
// ribbon selection where the mode has one; a pass the mode does not print
// is empty.
struct DrawingPasses {
  std::string first, second;
};
DrawingPasses DrawingRow(const DesignState& d, const PrintRange& range, char mode, int row);

// "D": asks the mode, then draws the design or the block; false after Esc.
bool PrintDrawing(App& app, bool printBlock);
// The drawing in mode "M", "R", "F", "B" or "C".
void DrawDesign(App& app, const PrintRange& range, char mode);

}  // namespace vortan
