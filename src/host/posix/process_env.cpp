#include "host/process_env.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace vortan {

std::string CurrentFolder() {
  for (std::size_t size = 4096; size <= (1u << 20); size *= 2) {
    std::vector<char> buffer(size);
    if (getcwd(buffer.data(), size) != nullptr) return buffer.data();
    if (errno != ERANGE) break;
  }
  return ".";
}

std::optional<std::string> EnvironmentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string SystemStateHome() {
  return "";
}

const char* HomeVariable() {
  return "HOME";
}

char UserPathSeparator() {
  return '/';
}

bool FolderNamesIgnoreCase() {
  return false;
}

bool OutputIsTerminal() {
  return isatty(STDOUT_FILENO) == 1;
}

}  // namespace vortan
