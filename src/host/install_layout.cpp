#include "host/install_layout.hpp"

namespace vortan {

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
