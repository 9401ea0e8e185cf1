#pragma once

#include "core/app.hpp"

namespace vortan {

// The whole design at 3 x 1 pixels per cell on page 1: the cell of stitch s
// and row index r covers x (s - 1) * 3 + 6 .. + 2 on pixel row r + 5.
constexpr int OverviewX(int stitch) {
  return (stitch - 1) * 3 + 6;
}
constexpr int OverviewY(int row) {
  return row + 5;
}

// Draws the needle's cell in cellColour on page 1; page 0 is active afterwards.
void PlotOverviewCell(App& app);
// Draws the whole grid on page 1, whatever page is active; the active and
// visible pages stay as they are.
void DrawOverview(App& app);
// Copies page 1's frame area into the frame area of page 0 (Otherview mode's
// picture); page 0 is active and shown afterwards. Uses frameBuffer.
void ShowOverviewInFrame(App& app);

}  // namespace vortan
