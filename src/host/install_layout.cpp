#include "host/install_layout.hpp"

#include <unistd.h>

namespace vortan {

std::string ProgramFolder() {
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return "";
  std::string file(path.data(), static_cast<std::size_t>(length));
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? "" : file.substr(0, slash == 0 ? 1 : slash);
}

namespace {

std::vector<std::string> BesideAndUnder(const std::string& programFolder, const char* installed) {
  if (programFolder.empty()) return {};
  const std::size_t slash = programFolder.rfind('/');
  const std::string prefix = slash == std::string::npos ? "." : programFolder.substr(0, slash);
  return {programFolder, prefix + installed};
}

}  // namespace

std::vector<std::string> ModuleFolders(const std::string& programFolder) {
  return BesideAndUnder(programFolder, "/lib/vortan");
}

std::vector<std::string> DataFolders(const std::string& programFolder) {
  return BesideAndUnder(programFolder, "/share/vortan");
}

}  // namespace vortan
