#pragma once

#include <string>
#include <vector>

namespace vortan {

// The folder the running program's file lies in; "" when it cannot be told.
std::string ProgramFolder();

// Where the program's own files are looked for, in order: beside the program
// (a build folder), then where an install under any prefix puts them
// (PREFIX/bin/vortan with PREFIX/lib/vortan and PREFIX/share/vortan).
std::vector<std::string> ModuleFolders(const std::string& programFolder);
std::vector<std::string> DataFolders(const std::string& programFolder);

}  // namespace vortan
