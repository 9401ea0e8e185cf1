#pragma once

#include "core/app.hpp"

namespace vortan {

// Keeps the whole-design picture on page 1 current for one cell.
void PlotOverviewCell(App& app, int stitch, int row);
// Draws the whole design on page 1.
void DrawOverview(App& app);

}  // namespace vortan
