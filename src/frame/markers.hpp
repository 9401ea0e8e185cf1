#pragma once

#include "core/app.hpp"

namespace vortan {

// Sets the marker on the needle's cell, or clears it.
void ToggleTopmarker(App& app);
void ToggleEndmarker(App& app);
// Redraws a cleared marker's cell from the grid, then the markers that remain.
void EraseMarkerCell(App& app, int stitch, int row);
// "@" inside an auto: markers clear, hand mode on, fore colour current.
void ResetEditingState(App& app);

}  // namespace vortan
