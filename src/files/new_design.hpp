#pragma once

#include "core/app.hpp"

namespace vortan {

// With ask 1 the "N" command: asks, erases the grid and resets. Any other
// value only resets, as ResetDesign does.
void NewDesign(App& app, int ask);
// An untitled, saved design whose Otherview page is cleared to the back
// colour and whose frame is rebuilt; the grid itself is left alone.
void ResetDesign(App& app);

}  // namespace vortan
