#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

// Otherview mode: the whole design in page 0's frame area with the needle
// sprite on it (viewMode 1).
void EnterOtherview(App& app);
// Copies the painted picture back to page 1, centres the window on the
// needle and rebuilds the frame.
void LeaveOtherview(App& app);
// The movement and painting keys of the mode; true when the key was one of them.
bool OtherviewKey(App& app, const std::string& key);
void PollMouseInOtherview(App& app);
// Runs a command while Otherview mode is on, with the needle sprite off.
void RunFromOtherview(App& app, CommandFn command);
// The Otherview counterpart of MoveNeedle.
void OtherviewMoveTo(App& app, int stitch, int row);
// Draws the needle's cell in cellColour on page 0 and marks the design changed.
void PlotOtherviewCell(App& app);

}  // namespace vortan
