#pragma once

#include <vector>

namespace vortan {

constexpr int kDefaultMaxFloat = 7;
constexpr int kLeastMaxFloat = 2;
constexpr int kMostMaxFloat = 24;

// The long floats shown over the frame and Otherview.
struct FloatState {
  int maxFloat = kDefaultMaxFloat;  // a float longer than this is long
  bool floatsShown = false;
  // Row 25 tells of the floats until the next key.
  bool floatNotice = false;
  // The cells that carry a mark on screen now, a flag per cell of the grid; empty for none.
  std::vector<bool> markedCells;
};

// The gauge the fabric preview draws its stitches at: stitches and rows to 10 cm.
struct GaugeState {
  int gaugeStitches = 30;
  int gaugeRows = 40;
};

}  // namespace vortan
