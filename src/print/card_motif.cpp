#include "print/card_motif.hpp"

namespace vortan {

Motif CardMotif(const DesignState& d, int firstStitch, int width, int bottomRow, int rows, int colour) {
  Motif motif;
  for (int k = 0; k < rows; ++k) {
    std::vector<bool>& cells = motif.emplace_back();
    for (int stitch = firstStitch; stitch < firstStitch + width; ++stitch)
      cells.push_back(CellColour(d, stitch, bottomRow - k) == colour);
  }
  return motif;
}

Motif ChartCardMotif(const ProgramState& s, const PrintRange& range) {
  return CardMotif(s.design, range.firstStitch, range.lastStitch - range.firstStitch + 1, range.lastRow,
                   range.lastRow - range.firstRow + 1, s.design.foreColour);
}

}  // namespace vortan
