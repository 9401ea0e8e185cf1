#pragma once

#include <optional>
#include <string>

namespace vortan {

// The working folder of the process, absolute, with '/' between folders;
// "." when it cannot be told.
std::string CurrentFolder();

// A variable of the process environment, as UTF-8.
std::optional<std::string> EnvironmentValue(const std::string& name);

// True when the standard output is a terminal (a console on Windows).
bool OutputIsTerminal();

}  // namespace vortan
