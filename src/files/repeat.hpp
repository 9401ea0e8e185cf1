#pragma once

#include "core/app.hpp"

namespace vortan {

// "R": asks for a command key and a count; the command loop repeats it.
void RepeatCommand(App& app);

}  // namespace vortan
