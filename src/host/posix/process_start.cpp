#include "host/process_start.hpp"

namespace vortan {

std::optional<std::vector<std::string>> StartProcess(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

bool StartedWithoutConsole() {
  return false;
}

}  // namespace vortan
