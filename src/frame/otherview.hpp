#pragma once

#include <string>

#include "core/command_loop.hpp"

namespace vortan {

bool OtherviewKey(App& app, const std::string& key);
void PollMouseInOtherview(App& app);
// Runs a command while Otherview mode is on, with the needle sprite off.
void RunFromOtherview(App& app, CommandFn command);

}  // namespace vortan
