#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

// Plays one key symbol of the running auto: its key, or "" for none.
std::string NextAutoKey(App& app);
// Ends playback; with showIndicator 1 the "Auto" menu word is restored.
void StopAuto(App& app, int showIndicator);
// Starts auto n (1 to 10) for the function key Fn.
void StartAuto(App& app, int n);

}  // namespace vortan
