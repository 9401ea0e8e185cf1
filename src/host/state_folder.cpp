#include "host/state_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace vortan {

std::string StateFolder(const EnvLookup& lookup) {
  if (const auto state = lookup("XDG_STATE_HOME"); state && !state->empty() && state->front() == '/')
    return *state + "/vortan";
  if (const auto home = lookup("HOME"); home && !home->empty()) return *home + "/.local/state/vortan";
  return "";
}

std::string StateFolderFromProcess() {
  return StateFolder([](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
}

bool MakeStateFolders(const std::string& folder) {
  if (folder.empty()) return false;
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace vortan
