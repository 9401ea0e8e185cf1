#pragma once

#include "core/app.hpp"

namespace vortan {

void DrawStatusLine(App& app);
void ShowNeedlePosition(App& app);
void ShowColourSwatches(App& app);
void ShowCurrentColour(App& app, int switchIt);
// Redraws row 25 after a prompt used it.
void RestoreStatusLines(App& app);

}  // namespace vortan
