#pragma once

#include <string>

#include "core/app.hpp"
#include "frame/mouse.hpp"

namespace vortan {

// The keys of the design frame view; true when the key was one of them.
bool FrameKey(App& app, const std::string& key);

}  // namespace vortan
