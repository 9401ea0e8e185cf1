#pragma once

#include "core/app.hpp"

namespace vortan {

// Shows page 1 with the window outlined until a key comes, then the frame view again.
void ShowProgressView(App& app);

}  // namespace vortan
