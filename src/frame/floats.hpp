#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/design_state.hpp"
#include "frame/knitting_model.hpp"

namespace vortan {

// A float: the yarn of one colour carried behind `length` stitches of other
// colours, from offset `first` of its row to offset `last` (first > last when
// it runs from the row's end round into its start).
struct RowFloat {
  int colour;
  int length;
  int first;
  int last;
};

// The floats of a row longer than limit, by first offset. A float of colour c
// lies between two stitches of c; when the row repeats, the stitches after
// its last c and before its first c are one float.
std::vector<RowFloat> LongRowFloats(std::span<const int> colours, bool repeats, int limit);

// A long float of the knitted range: its row index and design stitches.
struct LongFloat {
  int row;
  int colour;
  int length;
  int firstStitch;
  int lastStitch;
};

// The long floats of every row of the range, each row repeating at the
// range's width; from the bottom row up, by stitch within a row.
std::vector<LongFloat> LongFloats(const DesignState& d, const KnitRange& range, int limit);
std::vector<LongFloat> LongFloatsOfRow(const DesignState& d, const KnitRange& range, int row, int limit);
// A flag per cell of the grid: the cell lies under a long float.
std::vector<bool> LongFloatCells(const DesignState& d, const KnitRange& range, int limit);
// The colour of a float's mark on a cell of colour k: light on dark colours, dark on light ones.
int FloatMarkColour(int k);
// How many rows the floats lie in.
int RowsWithFloats(const std::vector<LongFloat>& floats);
// "12 long floats in 5 rows (limit 7)".
std::string FloatSummary(const std::vector<LongFloat>& floats, int limit);

}  // namespace vortan
