#pragma once

#include <string>

#include "host/host_settings.hpp"

namespace vortan {

// The program's own folder for state it keeps between runs:
// $XDG_STATE_HOME/vortan, else ~/.local/state/vortan; "" when the
// environment names neither (a relative XDG_STATE_HOME does not count).
std::string StateFolder(const EnvLookup& lookup);
// The same from the process environment.
std::string StateFolderFromProcess();
// Makes the folder and those above it that are missing, each readable by
// the user alone; false when it cannot be made.
bool MakeStateFolders(const std::string& folder);

}  // namespace vortan
