#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vortan {

// Readies the process before the options are read, as the system needs it,
// and returns the words after the program's name, as UTF-8; nothing when
// the program must end at once (it has told the user why).
std::optional<std::vector<std::string>> StartProcess(int argc, char** argv);

// Whether the system started the program as a launcher does, with no
// terminal of the user's (Windows: from Explorer or the Start menu); a
// launcher on Linux says so with --desktop instead.
bool StartedWithoutConsole();

}  // namespace vortan
