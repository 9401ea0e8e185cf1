#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vortan {

// Readies the process before the options are read, as the system needs it,
// and returns the words after the program's name, as UTF-8; nothing when
// the program must end at once (it has told the user why).
std::optional<std::vector<std::string>> StartProcess(int argc, char** argv);

}  // namespace vortan
