#pragma once

#include <string>

#include "core/app.hpp"

namespace vortan {

// The keys of the design frame view; true when the key was one of them.
bool FrameKey(App& app, const std::string& key);
// Follows the pointer with the needle; buttons paint or give attached keys.
void PollMouseInFrame(App& app);

}  // namespace vortan
