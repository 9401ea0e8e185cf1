#pragma once

#include "core/app.hpp"

namespace vortan {

// Follows the pointer with the needle in the frame view; buttons paint or
// give the attached keys.
void PollMouseInFrame(App& app);
// "M": switches the use of the mouse off and on.
void ToggleMouse(App& app);
// Puts the pointer on the needle: at its Otherview position in Otherview
// mode, else on its frame cell, which becomes the mouse's cell.
void PutPointerOnNeedle(App& app);
// Keeps the pointer on the design: the whole frame area in Otherview mode,
// else over the frame cells; the mouse serves the frame area only.
void SetFrameMouseRange(App& app);

}  // namespace vortan
