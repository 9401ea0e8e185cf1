#pragma once

#include "core/app.hpp"

namespace vortan {

// "#": sets the auto values that autos read, by number, until Esc.
void SetAutoValues(App& app);

}  // namespace vortan
