#pragma once

#include "core/app.hpp"

namespace vortan {

// Sets the marker on the needle's cell, or clears it.
void ToggleTopmarker(App& app);
void ToggleEndmarker(App& app);
// Redraws a cleared marker's cell from the grid, then the markers that remain.
void EraseMarkerCell(App& app, int stitch, int row);
// For a command that works on the marked block: when both markers are set,
// shows their words in the growth colour, puts the corners in order and
// returns true.
bool UseMarkedBlock(App& app);
// The marker words as they stand while both are set, after UseMarkedBlock.
void ReleaseMarkedBlock(App& app);
// "@" inside an auto: markers clear, hand mode on, fore colour current.
void ResetEditingState(App& app);

}  // namespace vortan
