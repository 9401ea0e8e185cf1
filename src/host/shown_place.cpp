#include "host/shown_place.hpp"

#include <algorithm>

#include "host/process_env.hpp"

namespace vortan {

namespace {

std::string Separated(std::string path) {
  std::replace(path.begin(), path.end(), '/', UserPathSeparator());
  return path;
}

char Folded(char c) {
  return FolderNamesIgnoreCase() && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithFolder(const std::string& path, const std::string& folder) {
  if (path.size() <= folder.size() + 1 || path[folder.size()] != UserPathSeparator()) return false;
  for (std::size_t i = 0; i < folder.size(); ++i) {
    if (Folded(path[i]) != Folded(folder[i])) return false;
  }
  return true;
}

}  // namespace

std::string ShownPlace(const std::string& path, const std::string& homeFolder) {
  std::string shown = Separated(path);
  std::string home = Separated(homeFolder);
  while (home.size() > 1 && home.back() == UserPathSeparator()) home.pop_back();
  if (home.empty() || home == std::string(1, UserPathSeparator())) return shown;
  if (shown.starts_with("lp:")) return path;
  return StartsWithFolder(shown, home) ? shown.substr(home.size() + 1) : shown;
}

}  // namespace vortan
