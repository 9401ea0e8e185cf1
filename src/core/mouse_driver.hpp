#pragma once

#include "core/app.hpp"

namespace vortan {

// The pointing device as the program sees it: positions in 640 x 200
// screen pixels, buttons 0 none, 1 left, 2 right, 3 both.
bool MouseDetect(App& app);
int MouseRead(App& app, int& x, int& y);
void MouseSetRange(App& app, int xMin, int yMin, int xMax, int yMax);
void MouseSetPosition(App& app, int x, int y);
// The rectangle the mouse serves in a view, around its range: with the
// pointer outside it, MouseRead gives the last position inside and no button.
void MouseSetArea(App& app, int xMin, int yMin, int xMax, int yMax);
// A press outside the area since the last call, at x, y; false when none.
bool MouseTakeClick(App& app, int& x, int& y);

}  // namespace vortan
