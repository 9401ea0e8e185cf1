#pragma once

#include "core/app.hpp"

namespace vortan {

// "D": clears the marked block to the back colour.
void DeleteBlock(App& app);
// "I": copies the marked block so that its top-left cell lands on the needle.
void InsertBlock(App& app);

}  // namespace vortan
