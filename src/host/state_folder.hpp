#pragma once

#include <string>

namespace vortan {

// The program's own folder of state kept between runs: $XDG_STATE_HOME/vortan,
// else ~/.local/state/vortan (%LOCALAPPDATA%\vortan on Windows); "" when the
// environment names none.
std::string StateFolder();

// A text kept in the state folder under a relative name with "/" between
// folders. Reading one that is not there throws 53; writing makes the folders
// and replaces the text in one step, so a reader never sees half of it.
std::string ReadStateText(const std::string& name);
void WriteStateText(const std::string& name, const std::string& text);

}  // namespace vortan
