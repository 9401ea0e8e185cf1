#pragma once

#include <string>

namespace vortan {

// A host path as the user knows it: from the home folder when it lies in it
// ("Documents/VORTAN/VORTAN-001.pdf"), else whole; a print queue as it is.
// On Windows the separators are the system's own.
std::string ShownPlace(const std::string& path, const std::string& homeFolder);

}  // namespace vortan
