#pragma once

#include "core/app.hpp"

namespace vortan {

// Exchanges the fore and back colours in every cell, after a preview.
void SwapColours(App& app);

}  // namespace vortan
