#pragma once

#include "core/app.hpp"
#include "print/print_range.hpp"
#include "printer/punch_card.hpp"

namespace vortan {

// The cells of width stitches from firstStitch, in rows from the row index
// bottomRow upwards, as a card punches them: a hole where a cell has the
// colour, the punch card chart's rule; row 1 is the bottom row, knitted first.
Motif CardMotif(const DesignState& d, int firstStitch, int width, int bottomRow, int rows, int colour);

// The motif of a punch card chart's range, in the fore colour.
Motif ChartCardMotif(const ProgramState& s, const PrintRange& range);

}  // namespace vortan
