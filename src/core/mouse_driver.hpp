#pragma once

#include "core/app.hpp"

namespace vortan {

// The pointing device as the program sees it: positions in 640 x 200
// screen pixels, buttons 0 none, 1 left, 2 right, 3 both.
bool MouseDetect(App& app);
int MouseRead(App& app, int& x, int& y);
void MouseSetRange(App& app, int xMin, int yMin, int xMax, int yMax);
void MouseSetPosition(App& app, int x, int y);

}  // namespace vortan
