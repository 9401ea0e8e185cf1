#pragma once

#include "core/app.hpp"

namespace vortan {

// "G": the knitting view, a screen of its own that follows the knitting row
// by row until Esc, then gives back the view it came from.
void KnittingCommand(App& app);

}  // namespace vortan
