#pragma once

#include "core/app.hpp"

namespace vortan {

// Paints the cell being left when hand mode is off, redraws it, moves the
// needle to the target and draws the needle, markers and position.
void MoveNeedle(App& app);
// Drops the keys typed ahead, unless an auto is playing.
void FlushKeys(App& app);

}  // namespace vortan
