#pragma once

#include "core/app.hpp"

namespace vortan {

// One stitch or row, scrolling at the window's edge as far as the grid goes.
void StepEast(App& app);
void StepWest(App& app);
void StepNorth(App& app);
void StepSouth(App& app);
// dStitch and dRow are -1 or +1; at a window edge the window scrolls both
// ways or, when it cannot, nothing happens.
void StepDiagonal(App& app, int dStitch, int dRow);

// To the top, bottom, left or right edge of the window.
void MoveToWindowTop(App& app);
void MoveToWindowBottom(App& app);
void MoveToWindowLeft(App& app);
void MoveToWindowRight(App& app);
// To frame column and row 16; the window does not change.
void MoveToMidFrame(App& app);

// n stitches or rows inside the window, stopping at its edge; never scroll.
void TabRight(App& app, int n);
void TabLeft(App& app, int n);
void TabUp(App& app, int n);
void TabDown(App& app, int n);

}  // namespace vortan
