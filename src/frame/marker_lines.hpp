#pragma once

#include "core/app.hpp"

namespace vortan {

// Draws the marked block's edges across the whole design in Otherview mode,
// waits for a key and removes them pixel for pixel.
void ShowMarkerLines(App& app);

}  // namespace vortan
