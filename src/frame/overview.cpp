#include "frame/overview.hpp"

namespace vortan {

void PlotOverviewCell(App& app, int stitch, int row) {
  const int colour = CellColour(app.state, stitch, row);
  const int x = (stitch - 1) * 3 + 6;
  const int y = row + 5;
  for (int i = 0; i < 3; ++i) app.console.PlotPixel(1, x + i, y, colour);
}

void DrawOverview(App& app) {
  for (int row = 1; row <= kGridSize; ++row) {
    for (int stitch = 1; stitch <= kGridSize; ++stitch) PlotOverviewCell(app, stitch, row);
  }
}

}  // namespace vortan
