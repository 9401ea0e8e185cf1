#pragma once

#include "core/app.hpp"

namespace vortan {

// "C" and "*": the one-line colour chooser on row 25.
void ColourMenu(App& app);
// Waits until the clock has moved on by more than 0.45 seconds.
void ShortPause(App& app);

}  // namespace vortan
