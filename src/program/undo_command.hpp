#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

constexpr char kUndoKey = 26;  // Ctrl+Z
constexpr char kRedoKey = 25;  // Ctrl+Y

// Ends the step in progress and starts the next from the design as it is.
void NextUndoStep(App& app);
// Takes back the last change of the design's cells and shows the design as
// it was; a beep when there is none.
void UndoCommand(App& app);
// Puts back the change taken back last.
void RedoCommand(App& app);

}  // namespace vortan
