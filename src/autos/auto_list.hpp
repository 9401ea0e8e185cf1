#pragma once

#include "core/app.hpp"

namespace vortan {

// "A": lists the ten autos with their comments over the design frame and
// clears the autos or attaches keys to the mouse buttons.
void AutoListCommand(App& app);

}  // namespace vortan
