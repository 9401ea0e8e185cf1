#pragma once

#include "core/app.hpp"

namespace vortan {

// "Q": asks first (or offers to save), then leaves graphics and hands over
// to the companion program when it is there, else ends the program.
void QuitCommand(App& app);
// The end a confirmed quit makes, with nothing more asked.
[[noreturn]] void QuitWithoutAsking(App& app);

}  // namespace vortan
