#pragma once

#include "core/app.hpp"

namespace vortan {

// The 16 x 8 sprite of Otherview mode, one cell right of and one pixel row
// below the needle's cell, so the cell itself stays visible.
void DrawSpriteNeedle(App& app);
// Takes the sprite off and puts back exactly what it covered.
void EraseSpriteNeedle(App& app);

}  // namespace vortan
