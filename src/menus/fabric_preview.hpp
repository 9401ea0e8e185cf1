#pragma once

#include "core/app.hpp"

namespace vortan {

// "J": the knitted area as fabric over the whole screen, until Esc.
void FabricPreviewCommand(App& app);

}  // namespace vortan
