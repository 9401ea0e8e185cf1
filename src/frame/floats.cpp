#include "frame/floats.hpp"

#include <algorithm>
#include <array>

namespace vortan {

std::vector<RowFloat> LongRowFloats(std::span<const int> colours, bool repeats, int limit) {
  const int width = static_cast<int>(colours.size());
  std::vector<RowFloat> floats;
  std::array<int, 16> firstAt{};
  std::array<int, 16> lastAt{};
  firstAt.fill(-1);
  lastAt.fill(-1);
  for (int i = 0; i < width; ++i) {
    const auto c = static_cast<std::size_t>(colours[static_cast<std::size_t>(i)] & 0x0F);
    const int gap = lastAt[c] < 0 ? 0 : i - lastAt[c] - 1;
    if (gap > limit) floats.push_back({static_cast<int>(c), gap, lastAt[c] + 1, i - 1});
    if (firstAt[c] < 0) firstAt[c] = i;
    lastAt[c] = i;
  }
  if (repeats) {
    for (std::size_t c = 0; c < firstAt.size(); ++c) {
      if (firstAt[c] < 0) continue;
      // From the last stitch of c on to the first one of the next repeat.
      const int gap = width - 1 - lastAt[c] + firstAt[c];
      const int first = (lastAt[c] + 1) % width;
      const int last = (firstAt[c] - 1 + width) % width;
      if (gap > limit) floats.push_back({static_cast<int>(c), gap, first, last});
    }
  }
  std::stable_sort(floats.begin(), floats.end(),
                   [](const RowFloat& a, const RowFloat& b) { return a.first < b.first; });
  return floats;
}

std::vector<LongFloat> LongFloatsOfRow(const DesignState& d, const KnitRange& range, int row, int limit) {
  std::vector<int> colours;
  colours.reserve(static_cast<std::size_t>(range.Width()));
  for (int stitch = range.firstStitch; stitch <= range.lastStitch; ++stitch)
    colours.push_back(CellColour(d, stitch, row));
  std::vector<LongFloat> floats;
  for (const RowFloat& f : LongRowFloats(colours, true, limit))
    floats.push_back({row, f.colour, f.length, range.firstStitch + f.first, range.firstStitch + f.last});
  return floats;
}

std::vector<LongFloat> LongFloats(const DesignState& d, const KnitRange& range, int limit) {
  std::vector<LongFloat> floats;
  for (int row = range.lastRow; row >= range.firstRow; --row) {
    const std::vector<LongFloat> inRow = LongFloatsOfRow(d, range, row, limit);
    floats.insert(floats.end(), inRow.begin(), inRow.end());
  }
  return floats;
}

std::vector<bool> LongFloatCells(const DesignState& d, const KnitRange& range, int limit) {
  std::vector<bool> cells(kGridCells, false);
  for (const LongFloat& f : LongFloats(d, range, limit)) {
    int stitch = f.firstStitch;
    for (int i = 0; i < f.length; ++i) {
      cells[static_cast<std::size_t>((f.row - 1) * kGridSize + stitch - 1)] = true;
      stitch = stitch == range.lastStitch ? range.firstStitch : stitch + 1;
    }
  }
  return cells;
}

int FloatMarkColour(int k) {
  return k == 7 || k > 8 ? 0 : 15;
}

int RowsWithFloats(const std::vector<LongFloat>& floats) {
  int rows = 0;
  for (std::size_t i = 0; i < floats.size(); ++i) {
    if (i == 0 || floats[i].row != floats[i - 1].row) ++rows;
  }
  return rows;
}

std::string FloatSummary(const std::vector<LongFloat>& floats, int limit) {
  const int rows = RowsWithFloats(floats);
  return std::to_string(floats.size()) + (floats.size() == 1 ? " long float in " : " long floats in ") +
         std::to_string(rows) + (rows == 1 ? " row" : " rows") + " (limit " + std::to_string(limit) + ")";
}

}  // namespace vortan
