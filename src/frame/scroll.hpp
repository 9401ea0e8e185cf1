#pragma once

#include "core/app.hpp"
#include "frame/frame_axis.hpp"

namespace vortan {

// Shift the window by one column or row with one image copy and draw only the
// 30 cells that come into view. The needle's frame position and the target
// follow the picture; the caller then calls MoveNeedle and checks the grid's
// edges itself.
// The window moves d (+1 or -1) along the axis; the picture moves the other
// way and the line that comes into view is drawn.
void ScrollWindow(App& app, const FrameAxis& a, int d);
void ScrollRight(App& app);
void ScrollLeft(App& app);
void ScrollDown(App& app);
void ScrollUp(App& app);

// Puts the needle and the target on (stitch, row) with the window around
// them, as near centred as the grid's edges allow. Draws nothing: the caller
// rebuilds the frame.
void PlaceNeedle(FrameState& f, int stitch, int row);
// PlaceNeedle at the needle's own grid position.
void CentreWindowOnNeedle(App& app);

}  // namespace vortan
