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

// The environment variable naming the user's home: HOME, USERPROFILE on Windows.
const char* HomeVariable();

// How the system writes a path for its user: '/' between folders, '\' on
// Windows, whose folder names also ignore case.
char UserPathSeparator();
bool FolderNamesIgnoreCase();

// True when the standard output is a terminal (a console on Windows).
bool OutputIsTerminal();

}  // namespace vortan
