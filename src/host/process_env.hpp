#pragma once

#include <optional>
#include <string>

namespace vortan {

// The working folder of the process, absolute, with '/' between folders;
// "." when it cannot be told.
std::string CurrentFolder();

// A variable of the process environment, as UTF-8.
std::optional<std::string> EnvironmentValue(const std::string& name);

// The system's own folder for the state programs keep, tried before the XDG
// default: %LOCALAPPDATA% on Windows; "" on Linux.
std::string SystemStateHome();

// True when the standard output is a terminal (a console on Windows).
bool OutputIsTerminal();

}  // namespace vortan
